// Capeworks in the browser: starts the game when its code, content, font
// and saves are in, runs the frame loop on animation frames, and passes on
// touches, the mouse, keys and the page going to the background.
//
// The page's address takes the desktop's test options: ?seed=N&now=TIME
// &platform=android|ios|other&offline. With ?script=FILE (a .cwscript on
// this site, and ini=FILE for the save it starts from) the page plays that
// script in the scripted mode instead, as `--headless --script` does, and
// shows the outcome; ?scripted opens the scripted mode for a test that
// hands scripts over through capeworks.runScript().
'use strict';

var Module = {
  noInitialRun: false,
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onRuntimeInitialized: function () { capeworks.boot(); },
};

var capeworks = (function () {
  var params = new URLSearchParams(location.search);
  var canvas = document.getElementById('game');
  var field = document.getElementById('field');
  var statusLine = document.getElementById('status');
  var scripted = params.has('script') || params.has('scripted');
  var api = {
    scripted: scripted,
    started: false,
    error: '',
    firstFrameMs: 0,         // navigation to the first frame drawn
    firstCompleteFrameMs: 0, // ... to the first frame with every picture in
    tickMs: [],              // main-thread time of the recent animation frames
  };
  var call = function (name, ret, types, args) { return Module.ccall(name, ret, types, args); };

  function show(text) {
    statusLine.textContent = text;
    statusLine.style.display = text ? 'block' : 'none';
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
  }

  function fontReady() {
    return document.fonts ? document.fonts.load('bold 17px "Comic Neue"').catch(function () {}) : Promise.resolve();
  }

  // ---- Play.
  function resize() {
    var ratio = window.devicePixelRatio || 1;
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
    field.addEventListener('input', function () { call('cw_text_set', null, ['string'], [field.value]); });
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
    var t0 = performance.now();
    Module._cw_tick(now);
    var t1 = performance.now();
    api.tickMs.push(t1 - t0);
    if (api.tickMs.length > 600) api.tickMs.shift();
    if (!api.firstFrameMs && Module._cw_frames() > 0) api.firstFrameMs = t1;
    if (!api.firstCompleteFrameMs && Module._cw_frames() > 0 && !Module._cw_pictures_pending()) {
      api.firstCompleteFrameMs = t1;
      setTimeout(warmUp, 2000);
    }
  }

  // Once the first screen is complete, the other pictures are decoded one
  // after the other in the background, so that later screens show at once.
  function warmUp() {
    var left = svgFiles('/content/pictures', '', []);
    var next = function () {
      if (!left.length) { api.warmedUp = true; return; }
      CW.preload([left.shift()]).then(function () { setTimeout(next, 10); });
    };
    next();
  }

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
    var error = call('cw_start', 'string', ['string', 'number'], [options(addressOptions()), 0]);
    if (error) throw new Error(error);
    resize();
    if (!listening) {
      listening = true;
      listen();
      requestAnimationFrame(loop);
    }
    api.started = true;
    show('');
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
    var message = error || call('cw_run_script', 'string', ['string', 'string'], [text, given.name || 'script']);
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

  if ('serviceWorker' in navigator && !scripted) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('sw.js').catch(function (e) { console.warn('capeworks: no offline play:', e); });
    });
  }
  return api;
})();
