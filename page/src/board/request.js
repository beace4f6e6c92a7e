// Requests to the high-score service. Every answer is a JSON object; anything
// else is a failure with a message the entry form can show.

import { HIGHSCORE_API } from './service-address.js';

export const REQUEST_LIMIT_MS = 6000;

// One request; resolves with the parsed answer. The abort timer is never
// cancelled: an abort after the answer has no effect.
export function hsFetch({ query = '', method = 'GET', body } = {}) {
  if (typeof fetch !== 'function') return Promise.reject(new Error('no fetch'));
  const init = { method };
  if (body !== undefined) {
    init.headers = { 'Content-Type': 'application/json' };
    init.body = JSON.stringify(body);
  }
  if (typeof AbortController === 'function') {
    const controller = new AbortController();
    init.signal = controller.signal;
    setTimeout(() => controller.abort(), REQUEST_LIMIT_MS);
  }
  return fetch(HIGHSCORE_API + query, init).then((res) => {
    if (res.status < 200 || res.status > 299) throw new Error('HTTP ' + res.status);
    return res.json();
  });
}

export function isOk(answer) {
  return !!(answer && answer.ok);
}

export function requestList(tier) {
  return hsFetch({ query: '?action=list&tier=' + tier });
}

export function requestTiers() {
  return hsFetch({ query: '?action=tiers' });
}

// The entry's fields in the order the service expects them.
export function entryBody(person, throws, credits, tier) {
  return {
    firstname: person.firstname,
    lastname: person.lastname,
    address: person.address,
    contest: !!person.contest,
    throws,
    credits,
    tier,
  };
}

export function requestEntry(body) {
  return hsFetch({ method: 'POST', body });
}

// Whether a value from an answer can be turned into text. An object from JSON
// whose own `toString` is no function (or an array holding one) makes String()
// and every text built from it throw.
export function isPrintable(value) {
  try {
    String(value);
    return true;
  } catch (err) {
    return false;
  }
}

// The fields a row shows.
const ROW_FIELDS = ['rank', 'firstname', 'lastname', 'throws'];

function isRow(item) {
  return item !== null && typeof item === 'object' && !Array.isArray(item)
    && ROW_FIELDS.every((field) => isPrintable(item[field]));
}

// A list answer's mark and rows, with the fallbacks for missing fields. Items
// that are no rows, or rows with a field that cannot be shown, are dropped:
// they could not be drawn, and the crawl counts the rows drawn.
export function listOf(answer, requestedTier) {
  return {
    tier: (isPrintable(answer.tier) && answer.tier) || requestedTier,
    entries: Array.isArray(answer.entries) ? answer.entries.filter(isRow) : [],
  };
}

// The marks of a tiers answer that can be shown on a button.
export function tiersOf(answer) {
  return Array.isArray(answer.tiers) ? answer.tiers.filter(isPrintable) : [];
}
