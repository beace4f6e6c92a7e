// Address of the high-score service endpoint.
export const HIGHSCORE_API = 'https://www.tolviksoft.de/humpenflug/highscore.php';
