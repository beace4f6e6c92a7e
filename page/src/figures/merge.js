// Merges small static parts that share one material into one geometry, so a
// group of boxes costs one draw call instead of one each.

// parts: [{ geometry, x, y, z, rotZ }], indexed geometries with position,
// normal and uv attributes (the built-in shapes).
export function mergeParts(parts) {
  const placed = parts.map((p) => {
    const g = p.geometry.clone();
    if (p.rotZ) g.rotateZ(p.rotZ);
    g.translate(p.x || 0, p.y || 0, p.z || 0);
    return g;
  });
  let vertices = 0;
  let indices = 0;
  for (const g of placed) {
    vertices += g.attributes.position.count;
    indices += g.index.count;
  }
  const position = new Float32Array(vertices * 3);
  const normal = new Float32Array(vertices * 3);
  const uv = new Float32Array(vertices * 2);
  const index = vertices > 65535 ? new Uint32Array(indices) : new Uint16Array(indices);
  let v = 0;
  let i = 0;
  for (const g of placed) {
    position.set(g.attributes.position.array, v * 3);
    normal.set(g.attributes.normal.array, v * 3);
    uv.set(g.attributes.uv.array, v * 2);
    const src = g.index.array;
    for (let k = 0; k < src.length; k++) index[i + k] = src[k] + v;
    v += g.attributes.position.count;
    i += src.length;
    g.dispose();
  }
  const merged = new THREE.BufferGeometry();
  merged.setAttribute('position', new THREE.BufferAttribute(position, 3));
  merged.setAttribute('normal', new THREE.BufferAttribute(normal, 3));
  merged.setAttribute('uv', new THREE.BufferAttribute(uv, 2));
  merged.setIndex(new THREE.BufferAttribute(index, 1));
  merged.computeBoundingSphere();
  return merged;
}
