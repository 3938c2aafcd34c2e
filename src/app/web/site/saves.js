// The page's side of the saves: IndexedDB opened and read before the game
// starts (and opened again when the browser closes it under the game),
// one game at a time across tabs and windows, and the notice shown in
// place of the game when it plays elsewhere.
//
// One game at a time: the page that plays holds the Web Lock
// "capeworks-game". Another page of the game finds it held and shows the
// notice with "Play here"; a tap asks the holder over a BroadcastChannel
// to hand over. The holder saves its last state, waits for that save to
// commit, stops and lets the lock go, and the new page reads the storage
// only then. A holder that does not answer within three seconds (a tab
// frozen in the background) has its lock broken, and stops without
// saving when it wakes.
'use strict';

var capeworksSaves = (function () {
  var LOCK = 'capeworks-game';
  var STEAL_MS = 3000;  // how long a page waits for the one that plays to let go
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('capeworks') : null;
  var release = null;  // lets this page's hold on the game go
  var api = {
    shown: '',          // the notice shown, by its key in messages.txt
    onTakeOver: null,   // function (broken): another page takes the game
  };

  api.reason = function (e) {
    var words = e && e.message && e.message.length <= 60 ? ': ' + e.message : '';
    return 'IndexedDB ' + (e && e.name || 'Error') + words;
  };

  function openDb() {
    return new Promise(function (done, fail) {
      if (!window.indexedDB) return fail(new Error('no IndexedDB in this browser'));
      var r = indexedDB.open('capeworks', 1);
      r.onupgradeneeded = function () { r.result.createObjectStore('files'); };
      r.onsuccess = function () { done(r.result); };
      r.onerror = function () { fail(r.error); };
      r.onblocked = function () { fail(new Error('the storage is held by an older page of the game')); };
    });
  }

  // The browser may close the database under the game (its data cleared,
  // the disk gone): saving fails, is told, and lands again once it opens.
  function watch(db) {
    db.onclose = function () {
      if (CW.db !== db) return;
      CW.db = null;
      CW.storeClosed = 'IndexedDB was closed by the browser';
      openDb().then(function (again) {
        if (CW.storeClosed && !CW.db) {
          watch(again);
          CW.db = again;
          CW.storeClosed = '';
        } else {
          again.close();
        }
      }, function () {});
    };
    db.onversionchange = function () { db.close(); };
    return db;
  }

  function readFiles(db) {
    return new Promise(function (done, fail) {
      var files = {};
      var cursor = db.transaction('files', 'readonly').objectStore('files').openCursor();
      cursor.onsuccess = function () {
        var c = cursor.result;
        if (!c) return done(files);
        files[c.key] = c.value;
        c.continue();
      };
      cursor.onerror = function () { fail(cursor.error); };
    });
  }

  // The database and every file in it; rejects with the browser's error.
  api.open = async function () {
    var db = await openDb();
    try {
      return { db: watch(db), files: await readFiles(db) };
    } catch (e) {
      db.close();
      throw e;
    }
  };

  function held(lock) {
    return new Promise(function (done) { release = done; });
  }
  function broken(e) {
    // The lock was broken by a page that took over: this one stops.
    if (e && e.name === 'AbortError' && api.onTakeOver) api.onTakeOver(true);
  }

  // Holds the game for this page: true, or false when another page plays.
  api.hold = function () {
    if (!navigator.locks) return Promise.resolve(true);
    return new Promise(function (done) {
      navigator.locks.request(LOCK, { ifAvailable: true }, function (lock) {
        done(!!lock);
        return lock ? held(lock) : undefined;
      }).catch(broken);
    });
  };

  // Takes the game over from the page that plays: resolves once it has
  // saved, stopped and let go.
  api.takeOver = function () {
    if (!navigator.locks) return Promise.resolve();
    return new Promise(function (done) {
      var got = false;
      var grant = function (lock) {
        if (got) return undefined;
        got = true;
        done();
        return held(lock);
      };
      navigator.locks.request(LOCK, grant).catch(broken);
      if (channel) channel.postMessage({ type: 'take-over', at: Date.now() });
      setTimeout(function () {
        if (!got) navigator.locks.request(LOCK, { steal: true }, grant).catch(broken);
      }, STEAL_MS);
    });
  };

  // Lets the game go: the page has saved and stopped.
  api.letGo = function () {
    if (release) release();
    release = null;
  };

  // A request that waited longer than the other page waits for an answer
  // (this page was frozen) finds its lock broken already: this page stops
  // without saving over the game the other one plays.
  if (channel) {
    channel.onmessage = function (e) {
      if (!e.data || e.data.type !== 'take-over' || !release || !api.onTakeOver) return;
      api.onTakeOver(Date.now() - e.data.at > STEAL_MS - 500);
    };
  }

  // The notice of messages.txt's `key`, drawn in place of the game until
  // its button is tapped.
  api.notice = function (key) {
    var canvas = CW.canvas;
    api.shown = key;
    Module.ccall('cw_notice', null, ['string'], [key]);
    return new Promise(function (done) {
      var draw = function () {
        if (api.shown !== key) return;
        var ratio = window.devicePixelRatio || 1;
        canvas.style.width = window.innerWidth + 'px';
        canvas.style.height = window.innerHeight + 'px';
        Module._cw_notice_draw(Math.round(window.innerWidth * ratio), Math.round(window.innerHeight * ratio));
        requestAnimationFrame(draw);
      };
      var tap = function (e) {
        var r = canvas.getBoundingClientRect();
        var x = (e.clientX - r.left) * canvas.width / r.width, y = (e.clientY - r.top) * canvas.height / r.height;
        if (!Module._cw_notice_tap(x, y)) return;
        canvas.removeEventListener('pointerup', tap);
        api.shown = '';
        Module.ccall('cw_notice', null, ['string'], ['']);
        done();
      };
      canvas.addEventListener('pointerup', tap);
      requestAnimationFrame(draw);
    });
  };

  // Installed on the home screen, the game asks again to keep its storage.
  window.addEventListener('appinstalled', function () {
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});
  });

  return api;
})();
