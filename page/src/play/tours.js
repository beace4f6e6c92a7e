// Camera tours of the two scenes: keyframes {t, pos, look}, starting and ending at home.

const HOME_POS = [0.9, 2.9, 21];
const HOME_LOOK = [0.9, 1.05, -1.5];

export const VICTORY_TOUR = [
  { t: 0.0, pos: HOME_POS, look: HOME_LOOK },
  { t: 0.28, pos: [4.2, 4.4, 11.5], look: [6.4, 0.8, 0.4] },
  { t: 0.62, pos: [5.6, 1.75, 1.9], look: [6.5, 0.55, 0.15] },
  { t: 2.62, pos: [5.6, 1.75, 1.9], look: [6.5, 0.55, 0.15] },
  { t: 3.15, pos: [-7.5, 6.6, 12], look: [-7, 1.1, 6.5] },
  { t: 4.05, pos: [7.5, 6.6, 11.5], look: [7, 1.1, 6.5] },
  { t: 4.65, pos: [0.9, 5.6, 15], look: [0.9, 1.3, 4.0] },
  { t: 5.25, pos: HOME_POS, look: HOME_LOOK },
];

// Follows a guest who drinks the glass standing at x = tx.
export function buildRescueTour(tx) {
  return [
    { t: 0.0, pos: HOME_POS, look: HOME_LOOK },
    { t: 0.75, pos: [tx + 2.9, 3.4, 8.6], look: [tx + 0.4, 1.2, 3.6] },
    { t: 1.95, pos: [tx + 2.0, 2.5, 6.0], look: [tx + 0.2, 1.2, 1.7] },
    { t: 2.75, pos: [tx - 0.7, 2.0, 4.5], look: [tx, 1.35, 1.5] },
    { t: 3.35, pos: [tx - 2.0, 2.1, 3.3], look: [tx, 1.45, 1.62] },
    { t: 5.3, pos: [tx - 2.0, 2.1, 3.3], look: [tx, 1.45, 1.62] },
    { t: 5.9, pos: [tx - 1.5, 2.4, 5.4], look: [tx, 1.3, 1.5] },
    { t: 6.9, pos: HOME_POS, look: HOME_LOOK },
  ];
}
