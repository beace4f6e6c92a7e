// Script-wide game state. Modules share these objects and change their fields;
// ES module bindings cannot be reassigned from outside, fields can.
// Every helper module may append fields; keep the names used across the game.

// 3D view: scene graph, camera, renderer and the camera tour that is running.
export const view = {
  scene: null,            // THREE.Scene, the one scene every model is added to
  camera: null,           // THREE.PerspectiveCamera
  renderer: null,         // THREE.WebGLRenderer
  clock: null,            // THREE.Clock, source of the frame step
  isDark: false,          // colour scheme matched once at start, never re-read
  tentColor: 0x4f3620,    // background and fog colour
  contextLost: false,     // WebGL context lost: no step, no drawing
  cameraTouring: false,   // a tour runs; no throw may begin
  cameraTourStart: 0,     // performance.now() at the tour's start, ms
  cameraTourKF: null,     // keyframes of the running tour
};

// Round, score and scene state of the game.
export const game = {
  // round
  state: 'idle',          // 'idle' | 'rolling' | 'result'
  glass: null,            // the glass the thrower shoves next
  glassPool: [],          // every glass ever made, in creation order
  caughtGlass: null,

  // throw gesture
  dragging: false,
  samples: [],
  pendingThrowV0: null,
  armAnimActive: false,
  armAnimStart: 0,
  armAnimFrom: 0,

  // score, marks, game over
  credits: 0,
  throwCount: 0,
  nextTier: 200,
  pendingTier: 200,
  throwsAtWin: 0,
  hsPending: false,
  gameOver: false,
  hsIdentity: null,       // board identity: first successful entry or the saved state

  // celebration, drinking and rescue
  celebrateUntil: 0,
  drinkAnimActive: false,
  drinkAnimStart: 0,
  drinkGlass: null,
  drinkFromPos: null,
  drinkFromRotZ: 0,
  catcherGulpPlayed: -1,
  rescue: null,

  // Counters captured by one-shot timers: a timer of an earlier round or
  // celebration leaves a later one alone.
  roundSerial: 0,          // +1 at every launch
  celebrationSerial: 0,    // +1 at every celebration
};

// The high-score board. Marks and identity live in `game`; this is what the
// board shows and whether the service answered at start.
export const board = {
  shownTier: 200,         // the mark whose list is shown
  hsEntries: [],          // rows of the shown list, in the service's order
  hsTierList: [],         // marks with entries, as last reported
  hsAvailable: false,     // the start-up request was answered; no entry without it
};

// The two main figures.
export const cast = {
  thrower: null,          // group; .armRef is the throwing arm
  catcher: null,          // group with the named face, hand and throat parts
};

// The guests.
export const crowd = {
  crowdFigures: [],       // back row 1, back row 2, front row; left to right
  crowdCelebrateUntil: 0, // hype mode until this performance.now() time
  energyBarsVisible: false,
};

// Page sound requests.
export const sound = {
  musicMuted: false,
  musicStarted: false,
};
