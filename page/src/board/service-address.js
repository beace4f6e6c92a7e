// Where the high-score service lives. A build can point the page elsewhere (a test service, a
// mirror) without editing code: tools/page/build-page.mjs replaces HUMPENFLUG_HIGHSCORE_API_SETTING
// with the address it was given; without one, this default on the maker's host holds.

/* global HUMPENFLUG_HIGHSCORE_API_SETTING */
export const DEFAULT_HIGHSCORE_API = 'https://www.tolviksoft.de/humpenflug/highscore.php';

export const HIGHSCORE_API =
  typeof HUMPENFLUG_HIGHSCORE_API_SETTING === 'string'
    ? HUMPENFLUG_HIGHSCORE_API_SETTING
    : DEFAULT_HIGHSCORE_API;
