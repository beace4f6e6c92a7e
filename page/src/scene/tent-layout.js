// Pure geometry of the tent set.

const SAG = 0.9; // the wire sags this much in the middle

// count + 1 points from xStart to xEnd at depth z, sagging below height y.
export function stringLightPoints(xStart, xEnd, y, z, count) {
  const points = [];
  for (let i = 0; i <= count; i++) {
    const f = i / count;
    points.push([xStart + (xEnd - xStart) * f, y - Math.sin(Math.PI * f) * SAG, z]);
  }
  return points;
}
