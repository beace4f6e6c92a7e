// Screenshot series of one hit and one rescue, for looking at the scenes.
//
//   node tools/page/shoot-play.mjs OUT_DIR [hit,rescue]
//
// Drives real mouse drags under a paused clock and writes numbered PNGs whose
// names give the scene and the time since release in milliseconds.

import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, openGame } from './browser.mjs';

const outDir = process.argv[2] || 'play-shots';
const scenes = process.argv[3] ? process.argv[3].split(',') : ['hit', 'rescue'];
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
  return pageNow(page);
}

// Regions worth a closer look, in CSS pixels of the 940 x 588 view.
const THROWER = { x: 20, y: 190, width: 240, height: 180 };
const CATCHER = { x: 600, y: 250, width: 300, height: 140 };

const pageNow = (page) => page.evaluate(() => performance.now());

// Frames every 33 ms of page time (one per clock jump); shots at the given
// times after `origin` (the release).
async function series(page, name, origin, times, crop) {
  for (const t of times) {
    for (let now = (await pageNow(page)) - origin; now < t; now += 33) {
      await page.clock.fastForward(Math.min(33, t - now));
    }
    const stem = join(outDir, `${name}-${String(t).padStart(5, '0')}`);
    await page.screenshot({ path: `${stem}.png` });
    if (crop && crop.until >= t) await page.screenshot({ path: `${stem}-zoom.png`, clip: crop.region });
    console.log(stem);
  }
}

async function shootHit(browser) {
  // Twice the pixels, so the zoomed crops show the arm and the face.
  const game = await openGame(browser, { deviceScaleFactor: 2 });
  await game.page.clock.runFor(500);
  // 24 px per 10 ms = 7.92 units/s: caught.
  const released = await drag(game.page, 24, 10);
  await series(game.page, 'hit', released, [10, 40, 70, 100, 200, 400, 1000, 2000], { region: THROWER, until: 400 });
  await series(game.page, 'hit', released, [2400, 2600, 2700, 2800, 3000, 3300, 3800, 4400, 5000, 5700, 6600, 8400],
    { region: CATCHER, until: 2800 });
  for (const err of game.pageErrors) console.error('page error:', err.message);
  await game.close();
}

async function shootRescue(browser) {
  const game = await openGame(browser);
  await game.page.clock.runFor(500);
  // 20 px per 10 ms = 6.6 units/s: too weak, a guest drinks it.
  const released = await drag(game.page, 20, 10);
  await series(game.page, 'rescue', released,
    [2600, 3300, 4000, 4700, 5300, 5900, 6400, 6900, 7200, 7500, 8200, 8900, 9500, 10000, 10600, 11000]);
  for (const err of game.pageErrors) console.error('page error:', err.message);
  await game.close();
}

const browser = await launchBrowser();
try {
  if (scenes.includes('hit')) await shootHit(browser);
  if (scenes.includes('rescue')) await shootRescue(browser);
} finally {
  await browser.close();
}
