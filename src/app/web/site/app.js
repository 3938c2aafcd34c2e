// Capeworks in the browser: loads the game's code and content with a
// progress bar (and a Retry when a file does not arrive), starts the game
// when its code, content, font and saves are in, runs the frame loop on
// animation frames, and passes on touches, the mouse, keys and the page
// going to the background. A new version that the offline cache takes in
// while the page is open starts at once, with a short notice.
//
// The browser tests' page (they set window.capeworksTestPage before it
// loads; no address can) takes the desktop's test options in its address:
// ?seed=N&now=TIME&platform=android|ios|other&offline. With ?script=FILE
// (a .cwscript on this site, and ini=FILE for the save it starts from) it
// plays that script in the scripted mode instead, as `--headless --script`
// does, and shows the outcome; ?scripted opens the scripted mode for a test
// that hands scripts over through capeworks.runScript(). A player's page
// ignores them all: they would act on the player's own agency.
'use strict';

// The game's code and content: size and hash of each (written by the build).
var GAME_FILES = @GAME_FILES@;

var Module = {
  noInitialRun: false,
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onRuntimeInitialized: function () { performance.mark('capeworks-runtime'); capeworks.boot(); },
};

var capeworks = (function () {
  var testPage = window.capeworksTestPage === true;
  var params = new URLSearchParams(testPage ? location.search : '');
  var canvas = document.getElementById('game');
  var field = document.getElementById('field');
  var statusBox = document.getElementById('status');
  var statusLine = document.getElementById('message');
  var bar = document.getElementById('bar');
  var fill = document.getElementById('fill');
  var retry = document.getElementById('retry');
  var scripted = params.has('script') || params.has('scripted');
  var api = {
    scripted: scripted,
    testPage: testPage,
    started: false,
    error: '',
    loadError: '',
    firstFrameMs: 0,         // navigation to the first frame drawn
    firstCompleteFrameMs: 0, // ... to the first frame with every picture in
    tickMs: [],              // main-thread time of the recent animation frames
  };
  var call = function (name, ret, types, args) { return Module.ccall(name, ret, types, args); };

  function show(text) {
    statusLine.textContent = text;
    statusBox.style.display = text ? 'block' : 'none';
    bar.hidden = true;
    retry.hidden = true;
  }

  // Text handed to the game through its own memory: a string argument of
  // ccall goes on the stack, which a long text (a pasted page, a big
  // script) overflows.
  function withText(text, f) {
    var bytes = new TextEncoder().encode(text);
    var ptr = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, ptr);
    Module.HEAPU8[ptr + bytes.length] = 0;
    try {
      return f(ptr);
    } finally {
      Module._free(ptr);
    }
  }

  function options(from) {
    var lines = [];
    if (from.seed !== undefined && from.seed !== null) lines.push('--seed', String(from.seed));
    if (from.now) lines.push('--now', String(from.now));
    if (from.platform) lines.push('--platform', String(from.platform));
    if (from.offline) lines.push('--offline');
    return lines.join('\n');
  }
  function addressOptions() {
    return {
      seed: params.get('seed'),
      now: params.get('now'),
      platform: params.get('platform'),
      offline: params.has('offline'),
    };
  }

  function seedFile(name, bytes) {
    if (typeof bytes === 'string') bytes = new TextEncoder().encode(bytes);
    var ptr = Module._malloc(bytes.length + 1);
    Module.HEAPU8.set(bytes, ptr);
    call('cw_seed_file', null, ['string', 'number', 'number'], [name, ptr, bytes.length]);
    Module._free(ptr);
  }

  function setupCanvas() {
    CW.canvas = canvas;
    CW.screen = canvas.getContext('2d');
    CW.screen.save();
    CW.ctx = CW.screen;
    CW.measure = document.createElement('canvas').getContext('2d');
    CW.textField = field;
    CW.makerUrl = 'capeworks_synth.js?v=' + GAME_FILES['capeworks_synth.js'].hash;
  }

  function fontReady() {
    return document.fonts ? document.fonts.load('bold 17px "Comic Neue"').catch(function () {}) : Promise.resolve();
  }

  // ---- Play.
  var LONGEST_NAME = 12;  // characters of a hero's name (and of a code)

  // The canvas holds at most two device pixels to a CSS pixel: the game's
  // bold outlines and lettering stay sharp at that, and a phone of three
  // has less than half the pixels to fill each frame.
  // A phone too slow to fill that many each frame (it keeps missing the
  // display's refresh) gets fewer: the cap steps down to one pixel a pixel.
  var MAX_RATIO = 2, MIN_RATIO = 1;
  var ratioCap = MAX_RATIO;
  var refresh = { last: 0, missed: 0, frames: 0 };
  function watchRefresh(now) {
    var gap = refresh.last ? now - refresh.last : 0;
    refresh.last = now;
    // Gaps over 100 ms are stalls (a new screen's pictures, the page
    // hidden), not the steady cost of drawing.
    if (gap <= 0 || gap > 100) return;
    var missed = Math.max(0, Math.round(gap / (1000 / 60)) - 1);
    refresh.missed += missed;
    refresh.frames += 1 + missed;
    if (refresh.frames < 180) return;
    if (refresh.missed > 9 && ratioCap > MIN_RATIO && (window.devicePixelRatio || 1) > MIN_RATIO) {
      ratioCap = Math.max(MIN_RATIO, ratioCap - 0.25);
      resize();
    }
    refresh.missed = refresh.frames = 0;
  }
  function resize() {
    var ratio = CW.ratio = Math.min(ratioCap, window.devicePixelRatio || 1);
    var w = window.innerWidth, h = window.innerHeight;
    canvas.style.width = w + 'px';
    canvas.style.height = h + 'px';
    Module._cw_resize(Math.round(w * ratio), Math.round(h * ratio));
  }

  function point(kind, e) {
    var r = canvas.getBoundingClientRect();
    Module._cw_touch(kind, (e.clientX - r.left) * canvas.width / r.width, (e.clientY - r.top) * canvas.height / r.height);
  }

  function unlockAudio() {
    var a = CW.audio;
    if (a && a.state !== 'running' && !document.hidden) a.resume().catch(function () {});
  }

  function listen() {
    var finger = null;
    canvas.addEventListener('pointerdown', function (e) {
      if (finger !== null || (e.pointerType === 'mouse' && e.button !== 0)) return;
      finger = e.pointerId;
      try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
      point(0, e);
      unlockAudio();
      e.preventDefault();
    });
    canvas.addEventListener('pointermove', function (e) { if (e.pointerId === finger) point(1, e); });
    var up = function (e) {
      if (e.pointerId !== finger) return;
      finger = null;
      point(2, e);
      unlockAudio();
    };
    canvas.addEventListener('pointerup', up);
    canvas.addEventListener('pointercancel', up);
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    // A canvas the browser dropped and gave back is blank: paint it whole.
    canvas.addEventListener('contextrestored', function () { Module._cw_redraw(); });
    // The field holds at most a name's 12 characters. Input that would make
    // it longer (a 13th letter, a long paste) is refused whole: the field
    // keeps what it had and the game gets the overlong name, which it
    // refuses with its own message, as it does on the desktop.
    var held = '';
    field.addEventListener('focus', function () { held = field.value; });
    field.addEventListener('input', function () {
      var letters = Array.from(field.value);
      if (letters.length > LONGEST_NAME) {
        field.value = held;
        withText(letters.slice(0, LONGEST_NAME + 1).join(''), function (p) { Module._cw_text_set(p); });
        Module._cw_key(1);
        return;
      }
      held = field.value;
      withText(field.value, function (p) { Module._cw_text_set(p); });
    });
    window.addEventListener('keydown', function (e) {
      unlockAudio();
      if (e.key === 'Enter') Module._cw_key(1);
      else if (e.key === 'Escape') Module._cw_key(2);
      else return;
      e.preventDefault();
    });
    window.addEventListener('resize', resize);
    // Hiding the page is the app going to the background: the pause save;
    // showing it again is the resume, which replays the time away.
    var hide = function () {
      for (var v in CW.voices) { try { CW.voices[v].source.stop(); } catch (err) {} }
      CW.voices = {};
      if (CW.audio) CW.audio.suspend().catch(function () {});
      Module._cw_hidden();
    };
    var showAgain = function () {
      Module._cw_shown();
      if (CW.audio) CW.audio.resume().catch(function () {});
    };
    document.addEventListener('visibilitychange', function () { if (document.hidden) hide(); else showAgain(); });
    window.addEventListener('pagehide', hide);
    window.addEventListener('pageshow', function (e) { if (e.persisted && !document.hidden) showAgain(); });
  }

  function loop(now) {
    requestAnimationFrame(loop);
    watchRefresh(now);
    var t0 = performance.now();
    Module._cw_tick(now);
    var t1 = performance.now();
    api.tickMs.push(t1 - t0);
    if (api.tickMs.length > 600) api.tickMs.shift();
    if (!api.firstFrameMs && Module._cw_frames() > 0) api.firstFrameMs = t1;
    if (!api.firstCompleteFrameMs && Module._cw_frames() > 0 && !Module._cw_pictures_pending()) {
      api.firstCompleteFrameMs = t1;
    }
  }

  // Pictures are decoded when a screen first asks for them. A decoded SVG
  // is a whole document the browser keeps and walks at every full garbage
  // collection (all of the game's together cost 150 ms a collection on a
  // mid-range phone); one that no picture was drawn from for a minute is
  // let go, and decoded again if a screen asks for it later.
  // (The scripted mode decodes them all before it starts and keeps them.)
  if (!scripted) setInterval(function () { if (typeof CW !== 'undefined' && CW.forget) CW.forget(60000); }, 10000);

  // One game at a time (saves.js): a page that finds the game playing in
  // another tab or window shows that, and plays once the player takes it
  // over.
  async function play() {
    capeworksSaves.onTakeOver = moved;
    if (!(await capeworksSaves.hold())) {
      show('');
      await capeworksSaves.notice('elsewhere.open');
      await capeworksSaves.takeOver();
    }
    await startGame();
  }

  var listening = false;
  async function startGame() {
    var db = null;
    try {
      var opened = await capeworksSaves.open();
      db = opened.db;
      for (var name in opened.files) seedFile(name, new Uint8Array(opened.files[name]));
      CW.storeClosed = '';
    } catch (e) {
      // Never a new player over a game that may be stored: the game says
      // that it cannot read it and writes nothing.
      var why = capeworksSaves.reason(e);
      console.warn('capeworks: the saved game cannot be read:', why);
      call('cw_storage_unreadable', null, ['string'], [why]);
      CW.storeClosed = why;
    }
    CW.db = db;
    if (!CW.audio) {
      try {
        CW.audio = new (window.AudioContext || window.webkitAudioContext)();
        CW.audio.onstatechange = function () { if (CW.audio.state === 'running') Module._cw_audio_started(); };
      } catch (e) {
        CW.audio = null;
      }
    }
    performance.mark('capeworks-saves');
    var error = call('cw_start', 'string', ['string', 'number'], [options(addressOptions()), 0]);
    if (error) throw new Error(error);
    performance.mark('capeworks-started');
    resize();
    if (!listening) {
      listening = true;
      listen();
      requestAnimationFrame(loop);
    }
    api.started = true;
    show('');
    registerWorker();
  }

  // Another page takes the game: the last state saved and committed (not
  // when the lock was broken: that page has read the storage already),
  // then this page stops and says where the game went.
  var stopping = false;
  async function moved(broken) {
    var db = CW.db;
    if (broken) CW.db = null;
    // Asked twice (the request and the broken lock): it stops once.
    if (stopping) return;
    stopping = true;
    Module._cw_stop();
    await CW.flushed();
    CW.db = null;
    if (db) db.close();
    for (var v in CW.voices) { try { CW.voices[v].source.stop(); } catch (err) {} }
    CW.voices = {};
    capeworksSaves.letGo();
    await capeworksSaves.notice('elsewhere.moved');
    await capeworksSaves.takeOver();
    stopping = false;
    await startGame();
  }

  // ---- The scripted mode.
  function svgFiles(folder, prefix, out) {
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var path = folder + '/' + name;
      if (FS.isDir(FS.stat(path).mode)) svgFiles(path, prefix + name + '/', out);
      else if (/\.svg$/.test(name)) out.push(prefix + name);
    });
    return out;
  }

  // A file of the run's storage, or null when there is none.
  function readStorage(name) {
    var ptr = call('cw_storage_read', 'number', ['string'], [name]);
    return ptr ? Module.UTF8ToString(ptr) : null;
  }

  function base64(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }

  var runs = 0;
  // Plays a script from a fresh start, as `capeworks --headless --script`
  // does with --seed, --now, --platform and --offline, starting from the
  // save file `ini` when given. Resolves to the outcome, the saved state,
  // the journal and the files the script wrote (texts, screenshots...).
  // A script that takes screenshots waits for every picture to be decoded
  // first (given.pictures says otherwise).
  api.runScript = async function (text, given) {
    given = given || {};
    var pictures = given.pictures !== undefined ? given.pictures : /^\s*screenshot\b/m.test(text);
    if (pictures) await CW.preload(svgFiles('/content/pictures', '', []));
    var folder = '/run' + ++runs;
    FS.mkdir(folder);
    FS.chdir(folder);
    if (given.ini) seedFile('CapeworksSaveFile.ini', given.ini);
    var error = call('cw_start', 'string', ['string', 'number'], [options(given), 1]);
    var message = error || withText(text, function (p) {
      return call('cw_run_script', 'string', ['number', 'string'], [p, given.name || 'script']);
    });
    var outputs = {};
    FS.readdir(folder).forEach(function (name) {
      if (name === '.' || name === '..') return;
      var bytes = FS.readFile(folder + '/' + name);
      outputs[name] = /\.png$/.test(name) ? 'data:image/png;base64,' + base64(bytes) : new TextDecoder().decode(bytes);
    });
    return {
      ok: !message,
      message: message,
      save: readStorage('CapeworksSaveFile.ini'),
      journal: call('cw_journal', 'string', [], []),
      outputs: outputs,
    };
  };

  async function scriptFromAddress() {
    var fetchHere = async function (name) {
      // Only files of this site: the address must not fetch from elsewhere.
      var url = new URL(name, location.href);
      if (url.origin !== location.origin) throw new Error('not a file of this site: ' + name);
      var response = await fetch(url);
      if (!response.ok) throw new Error('cannot read ' + name + ' (' + response.status + ')');
      return response.text();
    };
    var given = addressOptions();
    given.name = params.get('script');
    if (params.has('ini')) given.ini = await fetchHere(params.get('ini'));
    var outcome = await api.runScript(await fetchHere(given.name), given);
    api.outcome = outcome;
    document.title = outcome.ok ? 'script passed' : 'script failed';
    show(outcome.ok ? '' : outcome.message);
  }

  api.boot = async function () {
    try {
      setupCanvas();
      await fontReady();
      if (scripted) {
        document.body.classList.add('scripted');
        show('');
        api.started = true;
        if (params.has('script')) await scriptFromAddress();
      } else {
        await play();
      }
    } catch (e) {
      api.error = String(e && e.message || e);
      show('Capeworks cannot start: ' + api.error);
      document.title = 'Capeworks: error';
    }
  };

  // What the player sees, for tests: the last frame's texts and buttons in
  // the form of the scripted mode's `texts` and `buttons`, and the state.
  api.texts = function () { return call('cw_texts', 'string', [], []); };
  api.buttons = function () { return call('cw_buttons', 'string', [], []); };
  api.state = function () { return call('cw_save_text', 'string', [], []); };
  api.picturesPending = function () { return Module._cw_pictures_pending(); };
  api.ratio = function () { return CW.ratio; };
  // How the frames were painted: whole, in part (only what changed) and not
  // at all, with the paints and pixels that cost.
  api.drawCounts = function () {
    var v = call('cw_draw_counts', 'string', [], []).split(' ').map(Number);
    return { whole: v[0], part: v[1], none: v[2], paints: v[3], pixels: v[4] };
  };
  // The tests' page only: the next frame painted in part is painted whole
  // as well and the two compared; api.checks() gives the outcomes.
  if (testPage) {
    api.checkNextFrame = function () { Module._cw_check_next_frame(); };
    api.checks = function () { return CW.checks || []; };
  }

  // ---- Loading: the code, its compiled part and the content, fetched
  // here so that the bar shows the bytes in against the whole; a file that
  // fails (the network gone on a first visit) leaves a message and Retry,
  // which fetches only what is still missing.
  var LOADED = ['capeworks.js', 'capeworks.wasm', 'capeworks.data'];
  var got = {}, received = {};
  var total = LOADED.reduce(function (n, f) { return n + GAME_FILES[f].size; }, 0);

  function progress() {
    var n = 0;
    for (var f in received) n += received[f];
    var share = Math.min(1, n / total);
    fill.style.width = (100 * share).toFixed(1) + '%';
    bar.setAttribute('aria-valuenow', String(Math.round(100 * share)));
  }

  async function fetchGameFile(name) {
    var expected = GAME_FILES[name].size;
    var response = await fetch(name + '?v=' + GAME_FILES[name].hash);
    if (!response.ok) throw new Error(name + ' (' + response.status + ')');
    var bytes = new Uint8Array(expected), at = 0;
    var reader = response.body.getReader();
    for (;;) {
      var part = await reader.read();
      if (part.done) break;
      if (at + part.value.length > expected) throw new Error(name + ' is larger than it should be');
      bytes.set(part.value, at);
      at += part.value.length;
      received[name] = at;
      progress();
    }
    if (at !== expected) throw new Error(name + ' arrived cut short');
    got[name] = bytes;
  }

  async function load() {
    statusLine.textContent = 'Loading the agency…';
    statusBox.style.display = 'block';
    bar.hidden = false;
    retry.hidden = true;
    api.loadError = '';
    LOADED.forEach(function (f) { if (!got[f]) received[f] = 0; });
    progress();
    try {
      await Promise.all(LOADED.filter(function (f) { return !got[f]; }).map(fetchGameFile));
    } catch (e) {
      api.loadError = String(e && e.message || e);
      console.warn('capeworks: loading stopped:', api.loadError);
      statusLine.textContent = 'The agency could not load. Check the connection and try again.';
      bar.hidden = true;
      retry.hidden = false;
      retry.focus();
      return;
    }
    performance.mark('capeworks-fetched');
    Module.wasmBinary = got['capeworks.wasm'];
    var data = got['capeworks.data'];
    Module.getPreloadedPackage = function () { return data.buffer; };
    // Run from its bytes as a script of its own, which the browser compiles
    // away from the main thread.
    var code = document.createElement('script');
    code.src = URL.createObjectURL(new Blob([got['capeworks.js']], { type: 'text/javascript' }));
    got = {};
    document.body.appendChild(code);
  }
  retry.addEventListener('click', load);
  api.retry = load;
  // The page's font and its first paint with "Loading the agency…" come
  // first, so that a slow network shows it at once; then the rest.
  var loading = false;
  var startLoad = function () {
    if (loading) return;
    loading = true;
    load();
  };
  fontReady().then(function () {
    try {
      new PerformanceObserver(function (list) {
        if (list.getEntries().some(function (e) { return e.name === 'first-contentful-paint'; })) startLoad();
      }).observe({ type: 'paint', buffered: true });
    } catch (e) {}
    setTimeout(startLoad, 500);  // no paint timing, or a page opened in the background
  });

  // ---- The offline cache. A new version that takes over an open page
  // (found at this launch) starts at once: the game pauses as for the
  // background, its saves are written, and the page starts again with a
  // short notice.
  if ('serviceWorker' in navigator && !scripted) {
    var controlled = !!navigator.serviceWorker.controller;
    navigator.serviceWorker.addEventListener('controllerchange', function () {
      if (!controlled) { controlled = true; return; }  // the first visit's cache: this same version
      var restart = function () {
        try { sessionStorage.setItem('capeworks-updated', '1'); } catch (e) {}
        location.reload();
      };
      if (!api.started) return restart();
      Module._cw_hidden();
      // Once the writes the pause made are in the store.
      Promise.resolve(CW.flushed ? CW.flushed() : null).then(restart, restart);
    });
  }
  // Once the game runs: a first visit's offline cache then takes the files
  // the page has just fetched (the same addresses, checked, not sent again).
  function registerWorker() {
    if (!('serviceWorker' in navigator) || scripted) return;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' })
      .catch(function (e) { console.warn('capeworks: no offline play:', e); });
  }
  var notice = document.getElementById('notice');
  try {
    if (sessionStorage.getItem('capeworks-updated')) {
      sessionStorage.removeItem('capeworks-updated');
      api.updated = true;
      notice.hidden = false;
      setTimeout(function () { notice.hidden = true; }, 4000);
    }
  } catch (e) {}
  return api;
})();
