// Checks over a whole three.js scene graph, for Node tests and, passed to
// page.evaluate as source, for browser tests: so it uses nothing from outside.

// Paths of the objects under root (root included) with a transform value that
// is not a finite number: position, rotation, quaternion, scale or world matrix.
export function nonFiniteTransforms(root) {
  const bad = [];
  const walk = (o, path) => {
    const parts = {
      position: o.position.toArray(),
      rotation: [o.rotation.x, o.rotation.y, o.rotation.z],
      quaternion: o.quaternion.toArray(),
      scale: o.scale.toArray(),
      matrixWorld: o.matrixWorld.elements,
    };
    for (const [name, values] of Object.entries(parts)) {
      if (!Array.from(values).every(Number.isFinite)) bad.push(`${path}.${name}`);
    }
    o.children.forEach((child, i) => walk(child, `${path}/${child.type}${i}`));
  };
  walk(root, root.type);
  return bad;
}
