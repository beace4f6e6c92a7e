// Builds the one served game page: the markup template with the style sheets,
// the bridge script and the bundled game script inlined. three.min.js stays a
// separate resource the page loads by its relative name.
//
//   node tools/page/build-page.mjs [--highscore-api=URL] OUT_FILE
//
// --highscore-api (buildPage's highscoreApi) points the page at another high-score service than
// the default in page/src/board/service-address.js, e.g. a test service on the loopback address.
// Output is deterministic (same sources, same bytes): UTF-8 with a byte-order mark, CR LF line ends.

import { readFileSync, readdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { buildSync } from 'esbuild';

const ROOT = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const PAGE_DIR = join(ROOT, 'page');

function readText(path) {
  return readFileSync(path, 'utf8');
}

// Inline content must not close its own element early.
function assertNoClosingTag(text, tag, what) {
  if (new RegExp(`</${tag}`, 'i').test(text)) {
    throw new Error(`${what} contains "</${tag}" and cannot be inlined`);
  }
}

// Style sheets in file-name order: the base sheet first, the plug-in layout after it.
function styleElements() {
  const dir = join(PAGE_DIR, 'styles');
  return readdirSync(dir)
    .filter((name) => name.endsWith('.css'))
    .sort()
    .map((name) => {
      const css = readText(join(dir, name)).trim();
      assertNoClosingTag(css, 'style', name);
      return `<style>\n${css}\n</style>`;
    })
    .join('\n');
}

function bridgeScript() {
  const js = readText(join(PAGE_DIR, 'src', 'bridge.js')).trim();
  assertNoClosingTag(js, 'script', 'bridge.js');
  return `<script>\n${js}\n</script>`;
}

// The service address is checked here, where a typo still fails the build rather than every
// request of the built page.
export function checkedServiceAddress(address) {
  let url;
  try {
    url = new URL(address);
  } catch {
    throw new Error(`high-score service address "${address}" is not an absolute address`);
  }
  if (url.protocol !== 'https:' && url.protocol !== 'http:') {
    throw new Error(`high-score service address "${address}" is neither https nor http`);
  }
  return address;
}

function gameScript({ highscoreApi }) {
  const define = {};
  if (highscoreApi !== undefined) {
    define.HUMPENFLUG_HIGHSCORE_API_SETTING = JSON.stringify(checkedServiceAddress(highscoreApi));
  }
  const result = buildSync({
    entryPoints: [join(PAGE_DIR, 'src', 'main.js')],
    absWorkingDir: ROOT,
    bundle: true,
    format: 'iife',
    platform: 'browser',
    target: 'es2020',
    charset: 'utf8',
    legalComments: 'none',
    // The whole game runs as one strict-mode function scope.
    banner: { js: '"use strict";' },
    define,
    write: false,
    logLevel: 'silent',
  });
  const js = result.outputFiles[0].text.trim();
  assertNoClosingTag(js, 'script', 'game script');
  return `<script>\n${js}\n</script>`;
}

function fill(template, placeholder, content) {
  const parts = template.split(placeholder);
  if (parts.length !== 2) {
    throw new Error(`template must hold ${placeholder} exactly once`);
  }
  // split/join, not replace: '$' in the content must stay literal.
  return parts.join(content);
}

// options.highscoreApi: the high-score service address; absent keeps the page's default.
export function buildPage({ highscoreApi } = {}) {
  let html = readText(join(PAGE_DIR, 'index.template.html'));
  html = fill(html, '<!--@STYLES-->', styleElements());
  html = fill(html, '<!--@BRIDGE-->', bridgeScript());
  html = fill(html, '<!--@GAME-->', gameScript({ highscoreApi }));
  // The byte-order mark makes the encoding unmistakable: the Linux web view gets the page from
  // the resource provider without a charset and would otherwise read it as windows-1252,
  // ignoring the meta tag.
  return '\uFEFF' + html.replace(/\r\n?/g, '\n').replace(/\n/g, '\r\n');
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  let args;
  try {
    args = parseArgs({ options: { 'highscore-api': { type: 'string' } }, allowPositionals: true });
  } catch {
    args = { positionals: [] };
  }
  const { values, positionals } = args;
  if (positionals.length !== 1) {
    console.error('usage: node tools/page/build-page.mjs [--highscore-api=URL] OUT_FILE');
    process.exit(2);
  }
  const out = positionals[0];
  try {
    writeFileSync(out, buildPage({ highscoreApi: values['highscore-api'] }));
  } catch (err) {
    console.error(err.message);
    process.exit(1);
  }
}
