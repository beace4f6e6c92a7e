// Screenshots of the game page in headless Chromium, for looking at the scene.
//
//   node tools/page/shoot-page.mjs OUT_DIR [WIDTHxHEIGHT ...]
//
// Writes light and dark shots per size after one second of stepped time.

import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, openGame } from '../../tests/page/support/browser.mjs';

const [outDir = 'page-shots', ...sizes] = process.argv.slice(2);
const shapes = (sizes.length ? sizes : ['940x588']).map((s) => s.split('x').map(Number));
mkdirSync(outDir, { recursive: true });

const browser = await launchBrowser();
try {
  for (const [width, height] of shapes) {
    for (const colorScheme of ['light', 'dark']) {
      const game = await openGame(browser, { viewport: { width, height }, colorScheme });
      await game.page.clock.runFor(1000);
      const file = join(outDir, `page-${width}x${height}-${colorScheme}.png`);
      await game.page.screenshot({ path: file });
      for (const err of game.pageErrors) console.error('page error:', err.message);
      console.log(file);
      await game.close();
    }
  }
} finally {
  await browser.close();
}
