// Play hooks the start-up sequence and the frame loop call.
// Placeholder until the throw, physics, scoring and scene modules land here:
// every export keeps its name; the bodies do nothing yet.

// Start-up step 10: round state, physics constants and swing-meter band,
// pointer handlers, game-over panel.
export function setupPlay() {}

// Game API restart (and the game-over button).
export function restartGame() {}

// Frame steps, in the order the loop calls them.
export function stepGlasses(dt) {}      // 1. physics and round outcome, only while rolling
export function stepCatcherDrink() {}   // 2. catcher's drink
export function updateRescue() {}       // 3. rescue scene
export function stepThrowArm() {}       // 4. throwing swing; may launch the glass
export function stepCatcherMood() {}    // 6. head bob while celebrating, hand tap while idle
