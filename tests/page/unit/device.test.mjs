import { test } from 'node:test';
import assert from 'node:assert/strict';
import { isTouchDevice } from '../../../page/src/shell/device.js';

const DESKTOP_UA = 'Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Safari/537.36';

test('touch device by user agent or by touch points on a small window', () => {
  const cases = [
    // [userAgent, maxTouchPoints, width, height, expected]
    [DESKTOP_UA, 0, 1280, 800, false],
    [DESKTOP_UA, 10, 1280, 899, true],
    [DESKTOP_UA, 10, 1280, 900, false],
    [DESKTOP_UA, 1, 600, 400, false],
    [DESKTOP_UA, 2, 899, 1400, true],
    ['Mozilla/5.0 (Linux; Android 14; Pixel 8)', 0, 1920, 1080, true],
    ['Mozilla/5.0 (iPad; CPU OS 17_0 like Mac OS X)', 5, 1366, 1024, true],
    ['something MOBILE something', 0, 2000, 2000, true],
    ['', undefined, 500, 500, false],
  ];
  for (const [userAgent, maxTouchPoints, width, height, expected] of cases) {
    assert.equal(isTouchDevice({ userAgent, maxTouchPoints, width, height }), expected,
      `${userAgent} ${maxTouchPoints} ${width}x${height}`);
  }
});
