// A high-score service for the tests, on the loopback address only: keeps the lists of the marks
// in memory and answers the page's three requests as a real service would, cross-origin preflight
// included; on request it fails in each way the page has to survive.
//
//   import { startStandIn } from '../../../tools/page/highscore-stand-in.mjs';
//   const service = await startStandIn({ seed: { 200: [{ firstname: 'Resi', lastname: 'Huber', throws: 9 }] } });
//   service.url          // http://127.0.0.1:PORT/humpenflug/highscore.php: build the page with it
//   service.requests     // every request seen: { method, path, headers, body }
//   service.failWith('status', { status: 503, action: 'entry' });
//   service.failWith(null);  // answer properly again
//   service.hold('tiers');   // keep answers of one kind back ...
//   service.release();       // ... and send them now, in arrival order
//   await service.close();
//
// Failure modes (failWith's first argument):
//   'hang'      never answer (the page's own time-out has to end the request)
//   'status'    an error status, 500 unless options.status says otherwise
//   'not-json'  status 200 with a body that is not JSON
//   'not-ok'    { ok: false }, with options.error as its `error` text when given
//   'bad-rows'  the proper answer with items that are no rows mixed into its list of rows (null, a
//               number, a text, an array, true)
//   'unprintable-fields'
//               the proper answer with values that cannot be turned into text ({ "toString": 1 }): as
//               the mark of a list or entry and the rank of an entry, one more mark among the marks,
//               and rows holding it in one shown field each (rank, a name, throws) mixed into the list
//               of rows as 'bad-rows' mixes its items
//   'huge-list' the proper answer with its list of rows lengthened to HUGE_LIST_ROWS rows
//   'refused'   the port is closed: connections are refused until failWith(null)
// options.action ('list', 'tiers' or 'entry') limits a failure to that kind of request. Preflights
// (OPTIONS) always answer, so that the failure the page sees is the one asked for.
//
// As a program it prints its address on one line and runs until killed or until the process that
// started it ends:
//
//   node tools/page/highscore-stand-in.mjs [--seed=JSON] [--log=FILE]
//
// --seed takes the same object as the seed option; --log appends every request seen to FILE as
// one JSON line (for tests that cannot reach into this process).

import { appendFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';

export const SERVICE_PATH = '/humpenflug/highscore.php';
const HOST = '127.0.0.1';
const MAX_BODY_BYTES = 64 * 1024;
const FAILURE_MODES = ['hang', 'status', 'not-json', 'not-ok', 'bad-rows', 'unprintable-fields', 'huge-list', 'refused'];
const NOT_ROWS = [null, 5, 'x', [], true];
// In a browser, String() of this object throws: its toString is no function.
const UNPRINTABLE = { toString: 1 };
const UNPRINTABLE_ROWS = ['rank', 'firstname', 'lastname', 'throws'].map((field) => ({
  id: 0, rank: 0, firstname: 'Kein', lastname: 'Text', throws: 1, [field]: UNPRINTABLE,
}));
// Well past the arguments one call takes in Chromium (some 130,000), yet quick enough to lay out.
export const HUGE_LIST_ROWS = 30000;

// The lists of all marks. Rows keep the order they were entered in among equal throws; a list is
// shown fewest throws first with its rank as the place in that order.
class Boards {
  constructor(seed) {
    this.nextId = 1;
    this.byTier = new Map();
    for (const [tier, rows] of Object.entries(seed)) {
      for (const row of rows) this.add(Number(tier), row);
    }
  }

  add(tier, { firstname, lastname, throws }) {
    const row = { id: this.nextId++, firstname, lastname, throws };
    const rows = this.byTier.get(tier) || [];
    const at = rows.findIndex((other) => other.throws > throws);
    rows.splice(at < 0 ? rows.length : at, 0, row);
    this.byTier.set(tier, rows);
    return row;
  }

  list(tier) {
    return (this.byTier.get(tier) || []).map(({ id, firstname, lastname, throws }, i) => ({
      id, rank: i + 1, firstname, lastname, throws,
    }));
  }

  tiers() {
    return [...this.byTier.keys()].sort((a, b) => a - b);
  }
}

function isMark(value) {
  return Number.isInteger(value) && value > 0;
}

function isName(value) {
  return typeof value === 'string' && value.trim().length > 0 && value.length <= 60;
}

// A new entry as the page sends it, or null when it is not one.
function parseEntry(body) {
  let entry;
  try {
    entry = JSON.parse(body);
  } catch {
    return null;
  }
  const valid =
    entry !== null && typeof entry === 'object' &&
    isName(entry.firstname) && isName(entry.lastname) &&
    typeof entry.address === 'string' && typeof entry.contest === 'boolean' &&
    isMark(entry.throws) && Number.isInteger(entry.credits) && isMark(entry.tier);
  return valid ? entry : null;
}

function actionOf(method, url) {
  if (method === 'POST') return 'entry';
  return url.searchParams.get('action');
}

const CORS_HEADERS = { 'Access-Control-Allow-Origin': '*' };

function send(res, status, body, contentType = 'application/json') {
  res.writeHead(status, { ...CORS_HEADERS, 'Content-Type': contentType });
  res.end(typeof body === 'string' ? body : JSON.stringify(body));
}

// The preflight of the JSON POST. Chromium also asks whether a public page may reach this
// private address; saying yes is harmless for a service that only tests talk to.
function answerPreflight(req, res) {
  const headers = {
    ...CORS_HEADERS,
    'Access-Control-Allow-Methods': 'GET, POST, OPTIONS',
    'Access-Control-Allow-Headers': 'Content-Type',
  };
  if (req.headers['access-control-request-private-network'] === 'true') {
    headers['Access-Control-Allow-Private-Network'] = 'true';
  }
  res.writeHead(204, headers);
  res.end();
}

function answer(boards, action, url, body) {
  if (action === 'list') {
    const tier = Number(url.searchParams.get('tier'));
    if (!isMark(tier)) return [400, { ok: false, error: 'unknown mark' }];
    return [200, { ok: true, tier, entries: boards.list(tier) }];
  }
  if (action === 'tiers') return [200, { ok: true, tiers: boards.tiers() }];
  if (action === 'entry') {
    const entry = parseEntry(body);
    if (!entry) return [200, { ok: false, error: 'invalid entry' }];
    const row = boards.add(entry.tier, entry);
    const entries = boards.list(entry.tier);
    const rank = entries.find((other) => other.id === row.id).rank;
    return [200, { ok: true, tier: entry.tier, entries, rank, id: row.id }];
  }
  return [400, { ok: false, error: 'unknown action' }];
}

// One bad item before each good one, and one at the end.
function mixedWith(bad, good) {
  return [...good.flatMap((item, i) => [bad[i % bad.length], item]), bad[good.length % bad.length]];
}

function withBadRows(json) {
  return Array.isArray(json.entries) ? { ...json, entries: mixedWith(NOT_ROWS, json.entries) } : json;
}

function withUnprintableFields(json) {
  const out = { ...json };
  if ('tier' in json) out.tier = UNPRINTABLE;
  if ('rank' in json) out.rank = UNPRINTABLE;
  if (Array.isArray(json.tiers)) out.tiers = [...json.tiers, UNPRINTABLE];
  if (Array.isArray(json.entries)) out.entries = mixedWith(UNPRINTABLE_ROWS, json.entries);
  return out;
}

// The rows after the proper ones continue their ranks.
function withHugeList(json) {
  if (!Array.isArray(json.entries)) return json;
  const entries = json.entries.slice();
  for (let rank = entries.length + 1; rank <= HUGE_LIST_ROWS; rank++) {
    entries.push({ id: 1e6 + rank, rank, firstname: 'Gast', lastname: `Nr. ${rank}`, throws: 1000 });
  }
  return { ...json, entries };
}

const ALTERED_ANSWERS = {
  'bad-rows': withBadRows,
  'unprintable-fields': withUnprintableFields,
  'huge-list': withHugeList,
};

function readBody(req) {
  return new Promise((resolveBody, reject) => {
    const chunks = [];
    let size = 0;
    req.on('data', (chunk) => {
      size += chunk.length;
      if (size > MAX_BODY_BYTES) {
        reject(new Error('body too large'));
        req.destroy();
        return;
      }
      chunks.push(chunk);
    });
    req.on('end', () => resolveBody(Buffer.concat(chunks).toString('utf8')));
    req.on('error', reject);
  });
}

export async function startStandIn({ seed = {}, onRequest } = {}) {
  const boards = new Boards(seed);
  const requests = [];
  let failure = null;
  let held = null; // { action, answers: [send thunks] } while answers of one kind are kept back

  const server = createServer(async (req, res) => {
    let body;
    try {
      body = await readBody(req);
    } catch {
      return;
    }
    const url = new URL(req.url, `http://${HOST}`);
    const seen = { method: req.method, path: req.url, headers: { ...req.headers }, body };
    requests.push(seen);
    if (onRequest) onRequest(seen);

    if (url.pathname !== SERVICE_PATH) return send(res, 404, { ok: false, error: 'not found' });
    if (req.method === 'OPTIONS') return answerPreflight(req, res);
    if (req.method !== 'GET' && req.method !== 'POST') {
      return send(res, 405, { ok: false, error: 'method not allowed' });
    }

    const action = actionOf(req.method, url);
    const failing = failure && (!failure.action || failure.action === action);
    if (failing) {
      if (failure.mode === 'hang') return undefined;
      if (failure.mode === 'status') return send(res, failure.status, 'Internal Server Error', 'text/plain');
      if (failure.mode === 'not-json') return send(res, 200, '<html>Wartungsarbeiten</html>', 'text/html');
      if (failure.mode === 'not-ok') {
        return send(res, 200, failure.error === undefined ? { ok: false } : { ok: false, error: failure.error });
      }
    }
    const [status, proper] = answer(boards, action, url, body);
    const alter = failing && ALTERED_ANSWERS[failure.mode];
    const json = alter ? alter(proper) : proper;
    if (held && held.action === action) {
      held.answers.push(() => send(res, status, json));
      return undefined;
    }
    return send(res, status, json);
  });

  const listen = (port) =>
    new Promise((resolveListen, reject) => {
      server.once('error', reject);
      server.listen(port, HOST, () => {
        server.off('error', reject);
        resolveListen(server.address().port);
      });
    });
  // Keep-alive connections would outlive a closed port; closing ends them too.
  const stopListening = () =>
    new Promise((resolveClose) => {
      server.close(() => resolveClose());
      server.closeAllConnections();
    });

  const port = await listen(0);

  return {
    port,
    url: `http://${HOST}:${port}${SERVICE_PATH}`,
    requests,
    async failWith(mode, { status = 500, error, action } = {}) {
      if (mode !== null && !FAILURE_MODES.includes(mode)) throw new Error(`unknown failure mode ${mode}`);
      const wasRefusing = failure && failure.mode === 'refused';
      failure = mode === null ? null : { mode, status, error, action };
      if (mode === 'refused' && !wasRefusing) await stopListening();
      if (mode !== 'refused' && wasRefusing) await listen(port);
    },
    hold(action) {
      if (held) throw new Error(`answers of ${held.action} are already held`);
      held = { action, answers: [] };
    },
    release() {
      const answers = held ? held.answers : [];
      held = null;
      for (const sendHeld of answers) sendHeld();
      return answers.length;
    },
    async close() {
      if (server.listening) await stopListening();
    },
  };
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const { values } = parseArgs({ options: { seed: { type: 'string' }, log: { type: 'string' } } });
  const service = await startStandIn({
    seed: values.seed ? JSON.parse(values.seed) : {},
    onRequest: values.log ? (seen) => appendFileSync(values.log, JSON.stringify(seen) + '\n') : undefined,
  });
  console.log(service.url);
  const stop = () => service.close().then(() => process.exit(0));
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
  // A test that dies without stopping it leaves no service behind.
  const starter = process.ppid;
  setInterval(() => {
    if (process.ppid !== starter) stop();
  }, 1000);
}
