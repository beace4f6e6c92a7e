// Figure palette shared by the thrower, the catcher and the crowd.
// Made on first use, so importing this module needs no THREE.

const SPEC = {
  skinMat: [0xe8b48a, 0.8],
  skinDarkMat: [0xd89b73, 0.8],
  shirtMat: [0xf7f2e4, 0.9],
  lederhosenMat: [0x5a3a22, 0.75],
  leatherDarkMat: [0x3e2715, 0.7],
  hatMat: [0x3c6b3e, 0.8],
  hatBandMat: [0x24402a, 0.8],
  shoeMat: [0x2a1a10, 0.7],
  soleMat: [0x5e4a33, 0.9],
  sockMat: [0xf0ead8, 0.9],
  hairBrownMat: [0x5b3a1e, 0.95],
  darkEyeMat: [0x241408],
  browMat: [0x2a1c10],
  mouthDarkMat: [0x7a3226],
  buckleMat: [0xc9a227, 0.4, 0.6],
  moustacheMat: [0x4a3120, 0.95],
  featherMat: [0xd8d0b0],
};

let palette = null;

export function figurePalette() {
  if (palette) return palette;
  palette = {};
  for (const [name, [color, roughness, metalness]] of Object.entries(SPEC)) {
    const params = { color };
    if (roughness !== undefined) params.roughness = roughness;
    if (metalness !== undefined) params.metalness = metalness;
    palette[name] = new THREE.MeshStandardMaterial(params);
  }
  return palette;
}

export function standard(color, roughness, extra) {
  return new THREE.MeshStandardMaterial(Object.assign({ color, roughness }, extra));
}
