// The strip of the board layer that an on-screen keyboard leaves visible, and
// how the panel fits into it. Pure: rectangles in, numbers out.

const NARROWED_BY = 40;       // px the strip must lose before the panel moves
const MIN_PANEL_HEIGHT = 110;
const PANEL_GAP = 5;          // px between the panel and the strip's edges

// layer: { top, height } of the board layer; vv: the visual viewport
// ({ offsetTop, height }) or nothing when the engine has none.
export function visibleStrip(layer, vv) {
  if (!vv) return { top: 0, height: layer.height, narrowed: false };
  const top = Math.max(0, vv.offsetTop - layer.top);
  const height = Math.max(0, Math.min(vv.height, layer.height - top));
  return { top, height, narrowed: height < layer.height - NARROWED_BY };
}

// Panel placement for a narrowed strip, whole pixels.
export function panelFit(strip) {
  return {
    maxHeight: Math.round(Math.max(MIN_PANEL_HEIGHT, strip.height - 2 * PANEL_GAP)),
    marginTop: Math.round(strip.top + PANEL_GAP),
  };
}
