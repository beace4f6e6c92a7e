// Page benchmark (not a test): loads the game page in headless Chromium with
// the clock running for real and prints, per window size, the time from
// navigation to the first rendered frame, the median and 95th-percentile
// frame time, the script time spent inside each frame's callback (with
// SwiftShader the GPU side dominates the frame time, the script time is what a
// real GPU leaves) and the draw calls per frame.
//
//   node tools/page/bench-page.mjs [SECONDS] [WIDTHxHEIGHT ...]
//
// Defaults: 5 s of frames at 940x588 and 1920x1200.

import { launchBrowser, serveGame, PAGE_URL } from './browser.mjs';

const args = process.argv.slice(2);
const seconds = args.length && /^\d+(\.\d+)?$/.test(args[0]) ? Number(args.shift()) : 5;
const sizes = (args.length ? args : ['940x588', '1920x1200']).map((s) => s.split('x').map(Number));

// Wraps animation frames and WebGL draws: for every frame its timestamp and
// the draw calls made in it; the end of the first frame that drew anything.
function instrument() {
  const rec = { frames: [], firstFrameMs: null, draws: 0 };
  window.__bench = rec;
  for (const proto of [WebGLRenderingContext.prototype, WebGL2RenderingContext.prototype]) {
    for (const name of ['drawArrays', 'drawElements', 'drawArraysInstanced', 'drawElementsInstanced']) {
      const draw = proto[name];
      if (!draw) continue;
      proto[name] = function (...a) {
        rec.draws++;
        return draw.apply(this, a);
      };
    }
  }
  const raf = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (cb) => raf((ts) => {
    const before = rec.draws;
    const start = performance.now();
    cb(ts);
    const scriptMs = performance.now() - start;
    const drawn = rec.draws - before;
    if (drawn > 0) {
      rec.frames.push({ ts, draws: drawn, scriptMs });
      if (rec.firstFrameMs === null) rec.firstFrameMs = performance.now();
    }
  });
}

function percentile(sorted, p) {
  if (!sorted.length) return NaN;
  const i = Math.min(sorted.length - 1, Math.max(0, Math.ceil(p * sorted.length) - 1));
  return sorted[i];
}

async function measure(browser, width, height) {
  const context = await browser.newContext({ viewport: { width, height } });
  await serveGame(context);
  await context.addInitScript(instrument);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  await page.goto(PAGE_URL, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.__bench && window.__bench.firstFrameMs !== null, null, { timeout: 60000 });
  const firstFrameMs = await page.evaluate(() => window.__bench.firstFrameMs);
  // Skip the warm-up frames (shader compiles, texture uploads).
  await page.waitForTimeout(1000);
  const from = await page.evaluate(() => window.__bench.frames.length);
  await page.waitForTimeout(seconds * 1000);
  const frames = await page.evaluate((n) => window.__bench.frames.slice(n), from);
  await context.close();

  const deltas = [];
  for (let i = 1; i < frames.length; i++) deltas.push(frames[i].ts - frames[i - 1].ts);
  deltas.sort((a, b) => a - b);
  const draws = frames.map((f) => f.draws).sort((a, b) => a - b);
  const script = frames.map((f) => f.scriptMs).sort((a, b) => a - b);
  return {
    size: `${width}x${height}`,
    firstFrameMs,
    frames: frames.length,
    medianMs: percentile(deltas, 0.5),
    p95Ms: percentile(deltas, 0.95),
    scriptMedianMs: percentile(script, 0.5),
    scriptP95Ms: percentile(script, 0.95),
    drawCalls: percentile(draws, 0.5),
    drawCallsMax: draws[draws.length - 1],
    errors,
  };
}

const browser = await launchBrowser();
try {
  console.log(`headless Chromium (SwiftShader WebGL), ${seconds} s of frames per size`);
  for (const [w, h] of sizes) {
    const r = await measure(browser, w, h);
    console.log(
      `${r.size.padEnd(10)} first frame ${r.firstFrameMs.toFixed(0)} ms after navigation | `
      + `frame time median ${r.medianMs.toFixed(1)} ms, p95 ${r.p95Ms.toFixed(1)} ms (${r.frames} frames) | `
      + `script per frame median ${r.scriptMedianMs.toFixed(1)} ms, p95 ${r.scriptP95Ms.toFixed(1)} ms | `
      + `draw calls per frame ${r.drawCalls} (max ${r.drawCallsMax})`,
    );
    for (const e of r.errors) console.log(`  page error: ${e}`);
  }
} finally {
  await browser.close();
}
