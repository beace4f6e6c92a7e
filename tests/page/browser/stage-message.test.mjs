// The message panel on its own: the module bundled alone into a bare page.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { fileURLToPath } from 'node:url';
import { buildSync } from 'esbuild';
import { launchBrowser } from '../../../tools/page/browser.mjs';

const moduleScript = buildSync({
  entryPoints: [fileURLToPath(new URL('../../../page/src/shell/stage-message.js', import.meta.url))],
  bundle: true,
  format: 'iife',
  globalName: 'stageMessage',
  write: false,
}).outputFiles[0].text;

let browser;
let page;
before(async () => {
  browser = await launchBrowser();
  page = await browser.newPage();
  await page.setContent('<div id="viewport"><div class="hud"></div></div>');
  await page.addScriptTag({ content: moduleScript });
});
after(async () => { await browser.close(); });

const panelState = () => page.evaluate(() => {
  const panels = document.querySelectorAll('#stageMsg');
  const el = panels[0];
  return el && {
    count: panels.length,
    className: el.className,
    lastChild: el === document.getElementById('viewport').lastElementChild,
    hidden: el.hidden,
    html: el.innerHTML,
  };
});

test('hiding before any message does nothing', async () => {
  await page.evaluate(() => stageMessage.hideStageMessage());
  assert.equal(await panelState(), undefined);
});

test('one panel, reused: the second message replaces the first', async () => {
  const returned = await page.evaluate(() => stageMessage.showStageMessage('Erste', ['a', 'b']).id);
  assert.equal(returned, 'stageMsg');
  await page.evaluate(() => stageMessage.showStageMessage('Einen Moment', ['<i>nicht fett</i>']));
  assert.deepEqual(await panelState(), {
    count: 1,
    className: 'stage-msg',
    lastChild: true,
    hidden: false,
    html: '<b>Einen Moment</b><div>&lt;i&gt;nicht fett&lt;/i&gt;</div>',
  });
  await page.evaluate(() => stageMessage.hideStageMessage());
  assert.equal((await panelState()).hidden, true);
  await page.evaluate(() => stageMessage.showStageMessage('Wieder da', []));
  assert.deepEqual(await panelState().then((s) => [s.count, s.hidden, s.html]), [1, false, '<b>Wieder da</b>']);
});
