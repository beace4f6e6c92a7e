// The board's own texts. Pure: no DOM, so Node tests can import them.

export const BOARD_TITLE = 'Bestenliste';
export const FOOT_START = 'Klick zum Starten';
export const FOOT_CONTINUE = 'Klick zum Weiterspielen';
export const FOOT_FORM = 'Angezeigt werden nur Vor- und Nachname';
export const EMPTY_LIST = 'Noch kein Eintrag - sei der Erste!';
export const NAMES_MISSING = 'Bitte Vor- und Nachnamen eintragen.';
export const ENTRY_FAILED = 'Eintrag fehlgeschlagen.';
export const SERVICE_SAID_NO = 'Fehler';
export const SUBMIT_LABEL = 'Eintragen';
export const SUBMIT_BUSY = 'Wird gesendet...';

export function tierLabel(tier) {
  return tier + ' Credits';
}

// Dative, as it follows "Geschafft in " and " - mit ".
export function throwWord(n) {
  return n === 1 ? ' Wurf' : ' Würfen';
}

// The throws column of a row.
export function rowThrowsText(throws) {
  return throws + (throws === 1 ? ' Wurf' : ' Würfe');
}

export function rowName(entry) {
  return (entry.firstname || '') + ' ' + (entry.lastname || '');
}

export function listSubtitle(tier) {
  return 'Bestenliste ' + tierLabel(tier) + ' - wer sie mit den wenigsten Würfen schafft, steht oben.';
}

export function formTitle(tier) {
  return tierLabel(tier) + '!';
}

export function formSubtitle(throws) {
  return 'Geschafft in ' + throws + throwWord(throws) + ' - trag dich in die Bestenliste ein.';
}

export function placeSubtitle(rank, throws) {
  return 'Du stehst auf Platz ' + rank + ' - mit ' + throws + throwWord(throws) + '.';
}
