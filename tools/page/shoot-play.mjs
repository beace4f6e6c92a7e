// Screenshot series of one hit and one rescue, for looking at the scenes.
//
//   node tools/page/shoot-play.mjs OUT_DIR
//
// Drives real mouse drags under a paused clock and writes numbered PNGs whose
// names give the scene and the time since release in milliseconds.

import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, openGame } from '../../tests/page/support/browser.mjs';

const outDir = process.argv[2] || 'play-shots';
mkdirSync(outDir, { recursive: true });

// A drag of `moves` steps of `px` pixels every `ms` milliseconds; the launch
// speed is px / ms * 3.3 units per second.
async function drag(page, px, ms, moves = 8) {
  const y = 300;
  let x = 150;
  await page.mouse.move(x, y);
  await page.mouse.down();
  for (let i = 0; i < moves; i++) {
    await page.clock.runFor(ms);
    x += px;
    await page.mouse.move(x, y);
  }
  await page.mouse.up();
}

async function series(page, name, times) {
  let now = 0;
  for (const t of times) {
    // Step in small chunks: every frame renders.
    while (now < t) {
      const step = Math.min(100, t - now);
      await page.clock.runFor(step);
      now += step;
    }
    const file = join(outDir, `${name}-${String(t).padStart(5, '0')}.png`);
    await page.screenshot({ path: file });
    console.log(file);
  }
}

const browser = await launchBrowser();
browser.on('disconnected', () => console.error('browser disconnected'));
try {
  const game = await openGame(browser);
  await game.page.clock.runFor(500);
  // Hit: 24 px per 10 ms = 7.92 units/s.
  await drag(game.page, 24, 10);
  await series(game.page, 'hit', [40, 80, 140, 1000, 2000, 2600, 2750, 3000, 3300, 3800, 4400, 5000, 5700, 6600, 8400]);
  for (const err of game.pageErrors) console.error('page error:', err.message);
  await game.close();

  const game2 = await openGame(browser);
  await game2.page.clock.runFor(500);
  // Too weak: 20 px per 10 ms = 6.6 units/s; a guest drinks it.
  await drag(game2.page, 20, 10);
  await series(game2.page, 'rescue', [2600, 3300, 4000, 4700, 5300, 5900, 6400, 6900, 7500, 8200, 8900, 9500, 10000]);
  for (const err of game2.pageErrors) console.error('page error:', err.message);
  await game2.close();
} finally {
  await browser.close();
}
