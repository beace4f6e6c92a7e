// Screenshots of the built page in headless Chromium, light and dark.
//
//   node tools/page/screenshot.mjs OUT_DIR [WIDTHxHEIGHT]
//
// Writes OUT_DIR/page-light.png and OUT_DIR/page-dark.png. The size defaults
// to 940x588, the editor's game area. Web-font requests are aborted, so the
// text shows in its fallback faces, as without the font service.

import { mkdirSync, readFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { buildPage } from './build-page.mjs';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const ORIGIN = 'https://game.test';

const [outDir, size = '940x588'] = process.argv.slice(2);
if (!outDir || !/^\d+x\d+$/.test(size)) {
  console.error('usage: node tools/page/screenshot.mjs OUT_DIR [WIDTHxHEIGHT]');
  process.exit(2);
}
const [width, height] = size.split('x').map(Number);
mkdirSync(outDir, { recursive: true });

const html = Buffer.from(buildPage(), 'utf8');
const three = readFileSync(join(ROOT, 'node_modules/three/build/three.min.js'));

const browser = await chromium.launch({
  executablePath: '/usr/bin/chromium',
  args: ['--headless', '--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync'],
});
try {
  for (const colorScheme of ['light', 'dark']) {
    const context = await browser.newContext({ viewport: { width, height }, colorScheme });
    await context.route('**/*', (route) => route.abort());
    await context.route(`${ORIGIN}/**`, (route) => {
      const path = new URL(route.request().url()).pathname;
      if (path === '/') return route.fulfill({ contentType: 'text/html', body: html });
      if (path === '/three.min.js') return route.fulfill({ contentType: 'text/javascript', body: three });
      return route.fulfill({ status: 404, body: '' });
    });
    const page = await context.newPage();
    await page.clock.pauseAt(new Date('2026-01-05T12:00:00Z'));
    await page.goto(`${ORIGIN}/`, { waitUntil: 'load' });
    await page.clock.runFor(500); // a few frames drawn
    const file = join(outDir, `page-${colorScheme}.png`);
    await page.screenshot({ path: file });
    console.log(file);
    await context.close();
  }
} finally {
  await browser.close();
}
