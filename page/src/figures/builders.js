// Small mesh builders shared by the figures.

// A hair shell: a sphere a little larger than the head, pushed along backDir so
// it shows only around the back and sides. The caller adds the head centre.
export function hairCap(radius, backDir, mat) {
  const m = new THREE.Mesh(new THREE.SphereGeometry(radius, 12, 9), mat);
  m.position.set(backDir[0] * 0.035, backDir[1] * 0.035, backDir[2] * 0.035);
  return m;
}

// A capsule lying along x: a cylinder and a sphere at each end.
export function pillMesh(radius, length, mat) {
  const g = new THREE.Group();
  const body = new THREE.Mesh(new THREE.CylinderGeometry(radius, radius, length, 12), mat);
  body.rotation.z = Math.PI / 2;
  g.add(body);
  const cap = new THREE.SphereGeometry(radius, 12, 9);
  for (const sx of [-1, 1]) {
    const end = new THREE.Mesh(cap, mat);
    end.position.x = sx * length / 2;
    g.add(end);
  }
  return g;
}

let UP = null;
let tmpDir = null;

// A cylinder of the given radius from point a to point b.
export function boneMesh(a, b, radius, mat) {
  const va = new THREE.Vector3(a[0], a[1], a[2]);
  const vb = new THREE.Vector3(b[0], b[1], b[2]);
  const len = va.distanceTo(vb);
  const m = new THREE.Mesh(new THREE.CylinderGeometry(radius, radius, len, 8), mat);
  aimAlong(m, va, vb);
  return m;
}

// Centre mesh m between a and b with its y axis along b - a.
// Allocates nothing, so per-frame callers may use it.
export function aimAlong(m, va, vb) {
  if (!UP) {
    UP = new THREE.Vector3(0, 1, 0);
    tmpDir = new THREE.Vector3();
  }
  m.position.copy(va).add(vb).multiplyScalar(0.5);
  tmpDir.subVectors(vb, va).normalize();
  m.quaternion.setFromUnitVectors(UP, tmpDir);
}

export function mesh(geo, mat, x = 0, y = 0, z = 0) {
  const m = new THREE.Mesh(geo, mat);
  m.position.set(x, y, z);
  return m;
}

// A half torus whose arc lies in the y-z plane and bulges towards +z; its ends
// sit at ±radius in y. Used for mug and glass handles.
export function halfTorusYZ(radius, tube, radialSegments, tubularSegments) {
  const geo = new THREE.TorusGeometry(radius, tube, radialSegments, tubularSegments, Math.PI);
  geo.rotateZ(-Math.PI / 2); // arc from -y through +x to +y
  geo.rotateY(-Math.PI / 2); // +x becomes +z
  return geo;
}
