// Fill level of a glass. Pure: works on any object with beerRef/foamRef meshes.

const BEER_SLIVER = 0.02;

// f is the fill level, 1 full; drinking = the glass is tipped to the mouth, so
// what is left stays at the rim end.
export function setBeerLevel(g, f, drinking) {
  f = Math.min(1, Math.max(0, +f || 0));
  const beer = g.beerRef;
  const foam = g.foamRef;
  beer.scale.y = Math.max(BEER_SLIVER, f);
  if (drinking) {
    beer.position.y = 0.48 - 0.23 * f;
    foam.visible = f > 0.1;
    foam.position.y = 0.505;
  } else {
    beer.position.y = 0.02 + 0.23 * f;
    foam.visible = f > 0.12;
    foam.position.y = 0.02 + 0.46 * f + 0.03;
  }
}
