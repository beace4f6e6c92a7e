// The beer-tent tune: sections of chords (one per bar) and melody bars ("note:eighths", r = rest).
// Form: intro, A, B, A again with harmony and cymbals, a trio in the subdominant, a short coda
// whose last bar leads straight back into the intro.

export const CHORDS = {
  Bb: { root: 10, tones: [0, 4, 7] },
  Bb7: { root: 10, tones: [0, 4, 7, 10] },
  Eb: { root: 3, tones: [0, 4, 7] },
  F7: { root: 5, tones: [0, 4, 7, 10] },
  C7: { root: 0, tones: [0, 4, 7, 10] },
  Ab: { root: 8, tones: [0, 4, 7] },
};

const intro = {
  name: 'intro',
  chords: ['Bb', 'Bb', 'F7', 'F7'],
  melody: [
    'F4:1 F4:1 Bb4:2 D5:2 F5:2',
    'Bb5:4 F5:2 D5:2',
    'C5:2 Eb5:2 A4:2 C5:2',
    'F5:4 Eb5:2 C5:2',
  ],
  key: 'Bb', lead: 'trumpet', harmony: 'all', horns: 'backbeat', cymbals: false, level: 0.95,
};

const sectionA = {
  name: 'A',
  chords: ['Bb', 'Bb', 'F7', 'F7', 'F7', 'F7', 'Bb', 'Bb', 'Bb', 'Bb', 'Eb', 'Eb', 'Bb', 'F7', 'Bb', 'Bb'],
  melody: [
    'F4:2 Bb4:2 D5:2 F5:2',
    'F5:3 Eb5:1 D5:2 Bb4:2',
    'C5:2 A4:2 C5:2 Eb5:2',
    'Eb5:3 D5:1 C5:4',
    'A4:2 C5:2 F5:2 Eb5:2',
    'Eb5:3 D5:1 C5:2 A4:2',
    'Bb4:2 D5:2 C5:2 A4:2',
    'Bb4:4 r:2 F4:2',
    'Bb4:2 D5:2 F5:2 D5:2',
    'G5:3 F5:1 D5:4',
    'Eb5:2 G5:2 Bb5:2 G5:2',
    'G5:3 F5:1 Eb5:4',
    'D5:2 F5:2 Bb4:2 D5:2',
    'C5:3 D5:1 Eb5:2 A4:2',
    'Bb4:2 F5:2 D5:2 C5:2',
    'Bb4:4 r:4',
  ],
  key: 'Bb', lead: 'trumpet', harmony: 'second-half', horns: 'backbeat', cymbals: false, level: 0.9,
};

const sectionB = {
  name: 'B',
  chords: ['F7', 'F7', 'Bb', 'Bb', 'F7', 'F7', 'Bb', 'Bb', 'Eb', 'Eb', 'Bb', 'Bb', 'C7', 'C7', 'F7', 'F7'],
  melody: [
    'A4:1 Bb4:1 C5:2 F5:2 C5:2',
    'Eb5:2 D5:2 C5:4',
    'Bb4:1 C5:1 D5:2 F5:2 D5:2',
    'F5:2 Eb5:2 D5:4',
    'C5:1 D5:1 Eb5:2 G5:2 F5:2',
    'Eb5:2 C5:2 A4:2 C5:2',
    'Bb4:2 D5:2 F5:2 Bb5:2',
    'Bb5:4 r:2 D5:2',
    'Eb5:2 G5:2 Bb5:2 G5:2',
    'G5:3 F5:1 Eb5:4',
    'D5:2 F5:2 Bb5:2 F5:2',
    'D5:3 Eb5:1 F5:4',
    'E5:2 G5:2 Bb5:2 G5:2',
    'E5:3 F5:1 G5:2 E5:2',
    'F5:2 Eb5:2 C5:2 A4:2',
    'C5:2 Eb5:2 C5:2 A4:2',
  ],
  key: 'Bb', lead: 'flugelhorn', harmony: 'second-half', horns: 'offbeats', cymbals: true, level: 0.88,
  counterLine: true,
};

const sectionA2 = { ...sectionA, name: "A'", harmony: 'all', cymbals: true, level: 1.0 };

const trio = {
  name: 'trio',
  chords: ['Eb', 'Eb', 'Bb7', 'Bb7', 'Bb7', 'Bb7', 'Eb', 'Eb', 'Eb', 'Eb', 'Ab', 'Ab', 'Eb', 'Bb7', 'Eb', 'Eb'],
  melody: [
    'G4:2 Bb4:2 Eb5:4',
    'G5:3 F5:1 Eb5:2 Bb4:2',
    'Ab4:2 Bb4:2 D5:2 F5:2',
    'F5:6 Eb5:1 D5:1',
    'D5:2 F5:2 Ab5:2 F5:2',
    'Ab5:3 G5:1 F5:2 D5:2',
    'Eb5:2 G5:2 F5:2 D5:2',
    'Eb5:6 r:2',
    'Bb4:2 Eb5:2 G5:2 Bb5:2',
    'Bb5:3 Ab5:1 G5:4',
    'Ab5:2 C5:2 Eb5:2 Ab5:2',
    'Ab5:3 G5:1 F5:4',
    'G5:2 Eb5:2 Bb4:2 G5:2',
    'F5:3 G5:1 Ab5:2 D5:2',
    'Eb5:2 Bb4:2 G4:2 Bb4:2',
    'Eb5:4 r:4',
  ],
  key: 'Eb', lead: 'flugelhorn', harmony: 'all', horns: 'backbeat', cymbals: false, level: 0.82,
  counterLine: true,
};

const coda = {
  name: 'coda',
  chords: ['F7', 'F7', 'Bb', 'Bb'],
  melody: [
    'C5:1 C5:1 F5:2 A5:2 F5:2',
    'Eb5:2 C5:2 A4:2 F4:2',
    'Bb4:2 D5:2 F5:2 Bb5:2',
    'Bb5:1 r:7',
  ],
  key: 'Bb', lead: 'trumpet', harmony: 'all', horns: 'backbeat', cymbals: true, level: 1.0, finalStinger: true,
};

export const SECTIONS = [intro, sectionA, sectionB, sectionA2, trio, coda];

const NOTE_CLASSES = { C: 0, D: 2, E: 4, F: 5, G: 7, A: 9, B: 11 };

export function noteToMidi(name) {
  const m = /^([A-G])(b|#)?(\d)$/.exec(name);
  if (!m) throw new Error(`bad note ${name}`);
  const shift = m[2] === 'b' ? -1 : m[2] === '#' ? 1 : 0;
  return 12 * (Number(m[3]) + 1) + NOTE_CLASSES[m[1]] + shift;
}

// One melody bar into [{midi|null, start, length}] in eighths; every bar must fill 8 eighths.
export function parseBar(text) {
  let pos = 0;
  const notes = text.trim().split(/\s+/).map((token) => {
    const [name, len] = token.split(':');
    const note = { midi: name === 'r' ? null : noteToMidi(name), start: pos, length: Number(len) };
    pos += note.length;
    return note;
  });
  if (pos !== 8) throw new Error(`bar "${text}" holds ${pos} eighths`);
  return notes;
}
