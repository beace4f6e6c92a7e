// Screenshots of the high-score board against the stand-in service, for looking at by eye: the
// start-up list, the entry form (fresh, then with its error line) and the list with the own row,
// in both palettes, at the editor's game area and in a small window.
//
//   node tools/page/shoot-board.mjs [OUT_DIR]
//
// Writes OUT_DIR/board-SIZE-PALETTE-SCENE.png (OUT_DIR defaults to board-shots). Web-font
// requests are aborted, so the text shows in its fallback faces, as without the font service.

import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, openGame } from './browser.mjs';
import { startStandIn } from './highscore-stand-in.mjs';

const outDir = process.argv[2] || 'board-shots';
mkdirSync(outDir, { recursive: true });

const SIZES = { editor: { width: 940, height: 588 }, small: { width: 560, height: 380 } };

// Enough rows to crawl, names with umlauts, one too long for its column, and a single throw.
const row = (firstname, lastname, throws) => ({ firstname, lastname, throws });
const SEED = {
  200: [
    row('Flo', 'Glück', 1), row('Sepp', 'Maier', 9), row('Resi', 'Huber', 14), row('Xaver', 'Müller', 15),
    row('Zenzi', 'Weißgerber', 17), row('Maximiliane', 'Oberhuber-Schwarzenegger-Lindenthaler', 18),
    row('Kathi', 'Öttl', 21), row('Loisl', 'Brandstätter', 23), row('Burgi', 'Ries', 26),
    row('Hias', 'Zöttl', 29), row('Vevi', 'Gruber', 31), row('Wastl', 'Kern', 35), row('Toni', 'Fürst', 40),
  ],
  400: [row('Sepp', 'Maier', 30), row('Resi', 'Huber', 41)],
  600: [row('Sepp', 'Maier', 52)],
};
// 20 credits short of the first mark: the next hit reaches it with the 25th throw.
const SAVED_STATE = '{"credits": 180, "throwCount": 24, "nextTier": 200, "muted": true}';

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// Waits in real time (the service answers over the network while the page's clock is paused).
async function until(page, condition, what) {
  const end = Date.now() + 15000;
  while (!(await page.evaluate(condition))) {
    if (Date.now() > end) throw new Error(`${what}: not reached`);
    await sleep(20);
  }
}

// Conditions run in the page, so each stands on its own.
const formShows = () =>
  document.getElementById('hsLayer').classList.contains('show') && !document.getElementById('hsForm').hidden;
const ownRowShows = () =>
  document.getElementById('hsLayer').classList.contains('show') && !!document.querySelector('#hsScroll .hs-row.me');

// The press that closes the board begins the drag: 24 px per 10 ms, a hit.
async function throwAHit(page) {
  await page.mouse.move(150, 300);
  await page.mouse.down();
  for (let i = 1; i <= 8; i++) {
    await page.clock.runFor(10);
    await page.mouse.move(150 + 24 * i, 300);
  }
  await page.mouse.up();
  // The swing and the flight, the celebration, then the reset that opens the form.
  for (let t = 0; t < 7000; t += 50) await page.clock.fastForward(50);
}

async function typeInto(page, selector, text) {
  await page.click(selector);
  await page.keyboard.type(text);
}

async function shootOne(browser, sizeName, colorScheme) {
  const service = await startStandIn({ seed: SEED });
  const game = await openGame(browser, {
    viewport: SIZES[sizeName],
    colorScheme,
    highscoreApi: service.url,
    savedState: SAVED_STATE,
  });
  const { page } = game;
  const shot = async (scene) => {
    await page.clock.runFor(100); // a few frames, and the list measured after its rows
    const file = join(outDir, `board-${sizeName}-${colorScheme}-${scene}.png`);
    // CSS animations run on the real clock, not the paused one: the crawl is shown at its start.
    await page.screenshot({ path: file, animations: 'disabled' });
    console.log(file);
  };
  try {
    await page.clock.runFor(200);
    await until(page, () => document.querySelectorAll('#hsTiers .hs-tier-btn').length > 1, 'start-up list');
    await shot('start');

    await throwAHit(page);
    await until(page, formShows, 'entry form');
    await shot('form');

    await typeInto(page, '#hsFirst', 'J');
    await typeInto(page, '#hsLast', 'Brandl');
    await page.click('#hsSubmit');
    await shot('form-error');

    await typeInto(page, '#hsFirst', 'ürgen');
    await typeInto(page, '#hsAddr', 'Hauptstraße 12, 83646 Bad Tölz');
    await page.click('#hsContest');
    await page.click('#hsSubmit');
    await until(page, ownRowShows, 'list with the own row');
    await shot('own-row');
  } finally {
    await game.close();
    await service.close();
  }
}

const browser = await launchBrowser();
try {
  for (const sizeName of Object.keys(SIZES)) {
    for (const colorScheme of ['light', 'dark']) await shootOne(browser, sizeName, colorScheme);
  }
} finally {
  await browser.close();
}
