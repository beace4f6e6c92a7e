// Camera tour keyframe interpolation. Pure: no THREE, no DOM.
// A keyframe is { t: seconds since the tour's start, pos: [x,y,z], look: [x,y,z] }.

export function smoothstep(x) {
  return x * x * (3 - 2 * x);
}

export function tourLength(kf) {
  return kf[kf.length - 1].t;
}

// Interpolated 3-vector of field `key` ('pos' or 'look') at time t. Every
// segment eases in and out, so two equal keyframes in a row hold the shot.
// Writes into `out` when given (no allocation per frame).
export function lerpKeyframes(kf, t, key, out = [0, 0, 0]) {
  const first = kf[0];
  const last = kf[kf.length - 1];
  let a;
  let b;
  let f = 0;
  if (t <= first.t) {
    a = b = first[key];
  } else if (t >= last.t) {
    a = b = last[key];
  } else {
    let i = 0;
    while (!(kf[i].t <= t && t <= kf[i + 1].t)) i++;
    a = kf[i][key];
    b = kf[i + 1][key];
    f = smoothstep((t - kf[i].t) / (kf[i + 1].t - kf[i].t));
  }
  out[0] = a[0] + (b[0] - a[0]) * f;
  out[1] = a[1] + (b[1] - a[1]) * f;
  out[2] = a[2] + (b[2] - a[2]) * f;
  return out;
}
