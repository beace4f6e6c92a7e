import { test } from 'node:test';
import assert from 'node:assert/strict';
import { buildPage } from '../../../tools/page/build-page.mjs';

const html = buildPage();

test('the page builds to the same bytes every time', () => {
  assert.equal(buildPage(), html);
});

test('every line ends in CR LF', () => {
  assert.equal(/[^\r]\n/.test(html), false, 'bare LF');
  assert.equal(/\r(?!\n)/.test(html), false, 'bare CR');
  assert.ok(html.endsWith('</html>\r\n'));
});

test('no placeholder is left', () => {
  assert.equal(/<!--@[A-Z]+-->/.test(html), false);
});

test('scripts in order: bridge inline, then three.min.js by relative name, then the game', () => {
  const scripts = [...html.matchAll(/<script([^>]*)>/g)].map((m) => m[1].trim());
  assert.deepEqual(scripts, ['', 'src="three.min.js"', '']);
  const bridgeAt = html.indexOf('window.humpenflugHost =');
  const threeAt = html.indexOf('<script src="three.min.js">');
  const gameAt = html.indexOf('"use strict";', threeAt);
  assert.ok(bridgeAt > 0 && bridgeAt < threeAt && threeAt < gameAt);
  // the game bundle is one function scope after its strict-mode directive
  assert.match(html.slice(gameAt), /^"use strict";\r\n\(\(\) => \{/);
});

test('base style sheet first, plug-in layout after it, both in the head', () => {
  const head = html.slice(0, html.indexOf('</head>'));
  const sheets = [...head.matchAll(/<style>([\s\S]*?)<\/style>/g)].map((m) => m[1]);
  assert.equal(sheets.length, 2);
  assert.match(sheets[0], /--surface: #fffdf7/);
  assert.match(sheets[1], /position: fixed/);
});

test('German texts stay UTF-8, marked as such by a leading byte-order mark', () => {
  assert.ok(html.startsWith('\uFEFF<!DOCTYPE html>'));
  assert.ok(html.includes('0 Würfe'));
  assert.ok(html.includes('zügig nach rechts'));
  assert.ok(html.includes('🔊'));
});

test('the high-score service address: the default unless the build names another, which must be http(s)', () => {
  assert.ok(html.includes('"https://www.tolviksoft.de/humpenflug/highscore.php"'));

  const elsewhere = buildPage({ highscoreApi: 'http://127.0.0.1:9/humpenflug/highscore.php' });
  assert.ok(elsewhere.includes('"http://127.0.0.1:9/humpenflug/highscore.php"'));
  assert.ok(!elsewhere.includes('tolviksoft.de/humpenflug'));

  for (const bad of ['highscore.php', 'ftp://example.org/highscore.php', 'javascript:alert(1)']) {
    assert.throws(() => buildPage({ highscoreApi: bad }), /high-score service address/, bad);
  }
});
