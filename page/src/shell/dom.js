// HUD elements, looked up once at start-up (the markup is static).
// Exported as live bindings: read them after lookUpHudElements() has run.

export let frameEl = null;
export let viewportEl = null;
export let instructionsEl = null;
export let creditsEl = null;
export let throwCountEl = null;
export let resultBannerEl = null;
export let resultCreditsEl = null;
export let prostBannerEl = null;
export let swingMeterEl = null;
export let swingFillEl = null;
export let sweetspotEl = null;
export let overLayerEl = null;
export let overSubEl = null;
export let overRestartBtn = null;
export let hsLayerEl = null;
export let muteBtn = null;
export let bgMusic = null;

export function lookUpHudElements(doc = document) {
  const byId = (id) => doc.getElementById(id);
  frameEl = byId('frame');
  viewportEl = byId('viewport');
  instructionsEl = doc.querySelector('.instructions');
  creditsEl = byId('credits');
  throwCountEl = byId('throwCount');
  resultBannerEl = byId('resultBanner');
  resultCreditsEl = byId('resultCredits');
  prostBannerEl = byId('prostBanner');
  swingMeterEl = byId('swingMeter');
  swingFillEl = byId('swingFill');
  sweetspotEl = byId('sweetspot');
  overLayerEl = byId('overLayer');
  overSubEl = byId('overSub');
  overRestartBtn = byId('overRestart');
  hsLayerEl = byId('hsLayer');
  muteBtn = byId('muteBtn');
  bgMusic = byId('bgMusic');
}
