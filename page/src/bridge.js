// Host bridge: the page's first script. It runs before three.js and the game
// script, so the game always finds window.humpenflugHost, with or without a host.
// Events go out through the web view's page bridge (window.__JUCE__.backend);
// without one they are dropped silently.
(function () {
  'use strict';

  var SAVE_INTERVAL_MS = 1000;

  var api = null;     // game API handed to attach
  var lastJson = '';  // last state text sent

  function backend() {
    var juce = window.__JUCE__;
    return juce ? juce.backend : undefined;
  }

  function emit(id, payload) {
    var b = backend();
    if (!b || typeof b.emitEvent !== 'function') return;
    try {
      b.emitEvent(id, payload);
    } catch (err) {
      // fire and forget: a failing bridge must not stop the game
    }
  }

  function save() {
    if (!api) return;
    var text;
    try {
      text = JSON.stringify(api.getState());
    } catch (err) {
      return; // the next periodic save tries again
    }
    if (typeof text !== 'string' || text === lastJson) return;
    lastJson = text;
    emit('state', { json: text });
  }

  function savedStateText() {
    var juce = window.__JUCE__;
    var data = juce && juce.initialisationData;
    var saved = data && data.savedState;
    return saved ? saved[0] : undefined;
  }

  function attach(gameApi) {
    api = gameApi;
    var saved = savedStateText();
    if (typeof saved === 'string' && saved !== '') {
      try {
        api.setState(JSON.parse(saved));
      } catch (err) {
        // unreadable saved state: keep the fresh game
      }
    }
    lastJson = '';
    save(); // the first state always goes out, after the restore
    setInterval(save, SAVE_INTERVAL_MS);
  }

  window.humpenflugHost = {
    music: function (on, vol) {
      emit('music', { on: !!on, vol: +vol || 0 });
    },
    sfx: function (key, vol) {
      emit('sfx', { key: String(key), vol: +vol || 0 });
    },
    attach: attach,
  };

  window.humpenflugRestart = function () {
    if (!api) return;
    api.restart();
    save();
  };

  window.addEventListener('pagehide', save);
})();
