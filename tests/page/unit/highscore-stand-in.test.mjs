import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createConnection } from 'node:net';
import { startStandIn, HUGE_LIST_ROWS } from '../../../tools/page/highscore-stand-in.mjs';

const SEED = {
  200: [
    { firstname: 'Resi', lastname: 'Huber', throws: 14 },
    { firstname: 'Sepp', lastname: 'Maier', throws: 9 },
  ],
  600: [{ firstname: 'Vroni', lastname: 'Gruber', throws: 40 }],
};

const entry = (over = {}) => ({
  firstname: 'Anna', lastname: 'Berger', address: '', contest: false,
  throws: 11, credits: 200, tier: 200, ...over,
});

const post = (service, body) =>
  fetch(service.url, { method: 'POST', headers: { 'Content-Type': 'application/json' }, body: JSON.stringify(body) });

const connect = (port) =>
  new Promise((resolve, reject) => {
    const socket = createConnection({ host: '127.0.0.1', port }, () => { socket.end(); resolve(); });
    socket.on('error', reject);
  });

const names = (entries) => entries.map((row) => `${row.rank}. ${row.firstname} ${row.throws}`);

test('lists, marks and a new entry come back as a real service sends them', async () => {
  const service = await startStandIn({ seed: SEED });
  try {
    assert.match(service.url, /^http:\/\/127\.0\.0\.1:\d+\/humpenflug\/highscore\.php$/);

    const list = await (await fetch(`${service.url}?action=list&tier=200`)).json();
    assert.equal(list.ok, true);
    assert.equal(list.tier, 200);
    assert.deepEqual(names(list.entries), ['1. Sepp 9', '2. Resi 14']);
    assert.deepEqual(Object.keys(list.entries[0]).sort(), ['firstname', 'id', 'lastname', 'rank', 'throws']);

    assert.deepEqual(await (await fetch(`${service.url}?action=list&tier=400`)).json(),
      { ok: true, tier: 400, entries: [] });
    assert.deepEqual(await (await fetch(`${service.url}?action=tiers`)).json(), { ok: true, tiers: [200, 600] });

    // Between the two, after the earlier of equal throws; the address is never published.
    const first = await (await post(service, entry({ address: 'Hauptstr. 1' }))).json();
    const second = await (await post(service, entry({ firstname: 'Bert', throws: 9, tier: 400 }))).json();
    assert.equal(first.ok, true);
    assert.equal(first.tier, 200);
    assert.equal(first.rank, 2);
    assert.deepEqual(names(first.entries), ['1. Sepp 9', '2. Anna 11', '3. Resi 14']);
    assert.equal(first.entries[1].id, first.id);
    assert.ok(!JSON.stringify(first).includes('Hauptstr'));
    assert.notEqual(second.id, first.id);
    assert.deepEqual(await (await fetch(`${service.url}?action=tiers`)).json(), { ok: true, tiers: [200, 400, 600] });

    // Every answer allows any origin; the preflight allows the JSON POST and a private address.
    const preflight = await fetch(service.url, {
      method: 'OPTIONS',
      headers: {
        Origin: 'https://game.test',
        'Access-Control-Request-Method': 'POST',
        'Access-Control-Request-Headers': 'content-type',
        'Access-Control-Request-Private-Network': 'true',
      },
    });
    assert.equal(preflight.status, 204);
    assert.equal(preflight.headers.get('access-control-allow-origin'), '*');
    assert.match(preflight.headers.get('access-control-allow-methods'), /\bPOST\b/);
    assert.match(preflight.headers.get('access-control-allow-headers'), /^Content-Type$/i);
    assert.equal(preflight.headers.get('access-control-allow-private-network'), 'true');

    const seen = service.requests.map((r) => `${r.method} ${r.path}`);
    assert.equal(seen.at(-1), 'OPTIONS /humpenflug/highscore.php');
    assert.deepEqual(JSON.parse(service.requests.find((r) => r.method === 'POST').body), entry({ address: 'Hauptstr. 1' }));
  } finally {
    await service.close();
  }
});

test('entries that are not whole are refused with ok false', async () => {
  const service = await startStandIn();
  try {
    for (const bad of [entry({ firstname: ' ' }), entry({ throws: 0 }), entry({ tier: 'x' }), { firstname: 'A' }]) {
      const answer = await (await post(service, bad)).json();
      assert.equal(answer.ok, false, JSON.stringify(bad));
      assert.equal(typeof answer.error, 'string');
    }
    assert.deepEqual(await (await fetch(`${service.url}?action=tiers`)).json(), { ok: true, tiers: [] });
  } finally {
    await service.close();
  }
});

test('each failure on request, limited to one kind of request when asked, and back to normal', async () => {
  const service = await startStandIn({ seed: SEED });
  const listUrl = `${service.url}?action=list&tier=200`;
  try {
    const cases = [
      ['status', {}, async (res) => assert.equal(res.status, 500)],
      ['status', { status: 503 }, async (res) => assert.equal(res.status, 503)],
      ['not-json', {}, async (res) => { assert.equal(res.status, 200); await assert.rejects(res.json()); }],
      ['not-ok', {}, async (res) => assert.deepEqual(await res.json(), { ok: false })],
      ['not-ok', { error: 'Gesperrt' }, async (res) => assert.deepEqual(await res.json(), { ok: false, error: 'Gesperrt' })],
    ];
    for (const [mode, options, check] of cases) {
      await service.failWith(mode, options);
      const res = await fetch(listUrl);
      assert.equal(res.headers.get('access-control-allow-origin'), '*', mode);
      await check(res);
    }

    // Bad items before, between and after the proper rows, in every answer with rows.
    await service.failWith('bad-rows');
    assert.deepEqual((await (await fetch(listUrl)).json()).entries.map((row) => (row && row.rank) || row),
      [null, 1, 5, 2, 'x']);
    assert.deepEqual((await (await fetch(`${service.url}?action=tiers`)).json()).tiers, [200, 600], 'marks untouched');
    const entered = await (await post(service, entry({ tier: 600 }))).json();
    assert.deepEqual([entered.ok, entered.rank, entered.entries.map((row) => (row && row.rank) || row)],
      [true, 1, [null, 1, 5, 2, 'x']]);

    // Values that cannot be made text: as marks and the entry's rank, and in one shown field of mixed-in rows.
    const unprintable = (v) => v !== null && typeof v === 'object' && !Array.isArray(v) && v.toString === 1;
    const shownFields = (row) => ['rank', 'firstname', 'lastname', 'throws'].filter((f) => unprintable(row[f]));
    await service.failWith('unprintable-fields');
    const odd = await (await fetch(listUrl)).json();
    assert.ok(unprintable(odd.tier));
    assert.deepEqual(odd.entries.map((row) => shownFields(row).join() || row.rank), ['rank', 1, 'firstname', 2, 'lastname']);
    assert.deepEqual((await (await fetch(`${service.url}?action=tiers`)).json()).tiers.map((t) => unprintable(t) || t),
      [200, 600, true]);
    const oddEntry = await (await post(service, entry({ tier: 600 }))).json();
    assert.deepEqual([oddEntry.ok, unprintable(oddEntry.tier), unprintable(oddEntry.rank)], [true, true, true]);

    // A list lengthened to HUGE_LIST_ROWS rows after the proper ones, ranks going on; the marks untouched.
    await service.failWith('huge-list');
    const huge = (await (await fetch(listUrl)).json()).entries;
    assert.equal(huge.length, HUGE_LIST_ROWS);
    assert.deepEqual(names(huge.slice(0, 3)), ['1. Sepp 9', '2. Resi 14', '3. Gast 1000']);
    assert.deepEqual(huge.map((row) => row.rank).filter((rank, i) => rank !== i + 1), []);
    assert.deepEqual((await (await fetch(`${service.url}?action=tiers`)).json()).tiers, [200, 600]);

    await service.failWith('hang');
    await assert.rejects(fetch(listUrl, { signal: AbortSignal.timeout(300) }), { name: 'TimeoutError' });

    await service.failWith('status', { action: 'entry' });
    assert.equal((await fetch(listUrl)).status, 200);
    assert.equal((await post(service, entry())).status, 500);

    await service.failWith('refused');
    // A fresh connection, not one the client may still hold in its pool.
    await assert.rejects(connect(service.port), { code: 'ECONNREFUSED' });

    await service.failWith(null);
    assert.equal((await (await fetch(listUrl)).json()).ok, true);
  } finally {
    await service.close();
  }
});

test('held answers of one kind wait for the release while others come at once', async () => {
  const service = await startStandIn({ seed: SEED });
  try {
    service.hold('tiers');
    let tiersCame = false;
    const tiers = fetch(`${service.url}?action=tiers`).then((res) => { tiersCame = true; return res.json(); });
    assert.equal((await (await fetch(`${service.url}?action=list&tier=200`)).json()).ok, true);
    while (!service.requests.some((r) => r.path.endsWith('action=tiers'))) await new Promise((r) => setTimeout(r, 5));
    assert.equal(tiersCame, false);
    assert.equal(service.release(), 1);
    assert.deepEqual(await tiers, { ok: true, tiers: [200, 600] });
    assert.equal(service.release(), 0);
  } finally {
    await service.close();
  }
});
