// Texts of the stage messages shown when the 3D view cannot run.

// Public content-delivery host that also offers the 3D library; blockers often
// block it by name, so the message names it.
export const LIBRARY_CDN_HOST = 'cdnjs.cloudflare.com';

export const LIBRARY_MISSING = {
  title: '3D-Bibliothek nicht geladen',
  lines: [
    'Die Datei three.min.js konnte nicht geladen werden.',
    'Meist blockiert ein Werbe- oder Skriptblocker den Zugriff auf ' + LIBRARY_CDN_HOST + '.',
    'Seite ohne Blocker neu laden.',
  ],
};

export const WEBGL_MISSING = {
  title: '3D-Darstellung nicht möglich',
  lines: [
    'Der Browser konnte kein WebGL-Fenster öffnen.',
    'Meist hilft: Tab neu laden, andere 3D-Seiten schließen,',
    'oder in den Browsereinstellungen die Hardwarebeschleunigung einschalten.',
  ],
};

export const CONTEXT_LOST = {
  title: 'Einen Moment',
  lines: ['Die 3D-Anzeige wird neu aufgebaut.'],
};
