// Device checks for the fullscreen handling. Pure: callers pass what the
// browser reports.

const MOBILE_UA = /Android|iPhone|iPad|iPod|Mobile/i;
const TOUCH_MAX_SHORT_SIDE = 900;

export function isTouchDevice({ userAgent, maxTouchPoints, width, height }) {
  if (MOBILE_UA.test(userAgent || '')) return true;
  return (maxTouchPoints || 0) > 1 && Math.min(width, height) < TOUCH_MAX_SHORT_SIDE;
}
