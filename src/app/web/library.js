// The browser side of the browser front end: the 2D canvas, Web Audio and
// IndexedDB, called from C++ (web_js.h). State lives in the shared object
// CW, which the page (site/app.js) fills with its canvas before the game
// starts.
mergeInto(LibraryManager.library, {
  $CW: {
    canvas: null,        // the page's canvas
    screen: null,        // its 2D context
    ctx: null,           // where drawing goes now: the screen or a surface
    rasters: [],         // off-screen canvases: pictures and texts
    freeRasters: [],
    surfaces: {},        // surface id -> canvas
    svgs: {},            // svg path -> {image, ready, failed}
    pending: 0,          // SVG files being decoded
    measure: null,       // a context for measuring text
    lineHeights: {},
    fontFamily: '"Comic Neue", "DejaVu Sans", sans-serif',
    emojiFamily: '"Noto Color Emoji", "Apple Color Emoji", "Segoe UI Emoji", sans-serif',
    audio: null,         // AudioContext
    buffers: {},         // sound name -> AudioBuffer
    voices: {},          // voice -> {source, gain}
    db: null,            // IndexedDB, opened by the page
    textField: null,     // the HTML input over the drawn dialog

    font: function (px) { return 'bold ' + px + 'px ' + CW.fontFamily; },
    newCanvas: function (w, h) {
      var c = document.createElement('canvas');
      c.width = Math.max(1, w);
      c.height = Math.max(1, h);
      return c;
    },
    keep: function (canvas) {
      var id = CW.freeRasters.length ? CW.freeRasters.pop() : CW.rasters.length;
      CW.rasters[id] = canvas;
      return id;
    },
    // The SVG file as an image the browser draws at any size; decoded in
    // the background on first use.
    svg: function (path) {
      var s = CW.svgs[path];
      if (s) {
        s.used = performance.now();
        return s;
      }
      s = CW.svgs[path] = { image: new Image(), ready: false, failed: false, used: performance.now() };
      var bytes;
      try {
        bytes = FS.readFile('/content/pictures/' + path);
      } catch (e) {
        s.failed = true;
        return s;
      }
      var url = URL.createObjectURL(new Blob([bytes], { type: 'image/svg+xml' }));
      CW.pending++;
      s.image.onload = function () { s.ready = true; CW.pending--; URL.revokeObjectURL(url); };
      s.image.onerror = function () { s.failed = true; CW.pending--; URL.revokeObjectURL(url); };
      s.image.src = url;
      return s;
    },
    // Lets go of the decoded SVGs that no kept picture was made from for
    // `ms`: those of the screen on show stay, ready for another size.
    forget: function (ms) {
      var now = performance.now();
      for (var path in CW.svgs) {
        var s = CW.svgs[path];
        if (s.ready && !s.rasters && now - s.used > ms) delete CW.svgs[path];
      }
    },
    // Every SVG of the given paths decoded (the scripted mode starts once
    // they are, so that its screenshots show every picture).
    preload: function (paths) {
      return Promise.all(paths.map(function (p) {
        var s = CW.svg(p);
        if (s.ready || s.failed) return Promise.resolve();
        return new Promise(function (done) {
          s.image.addEventListener('load', done);
          s.image.addEventListener('error', done);
        });
      }));
    },
    lines: function (text, px, wrap) {
      var m = CW.measure;
      m.font = CW.font(px);
      var out = [];
      var paras = text.split('#');
      for (var i = 0; i < paras.length; i++) {
        var para = paras[i];
        if (wrap <= 0) { out.push(para); continue; }
        // Greedy word wrap; a word longer than the width stands alone.
        var words = para.split(' ');
        var line = '';
        for (var k = 0; k < words.length; k++) {
          var candidate = line === '' ? words[k] : line + ' ' + words[k];
          if (line !== '' && m.measureText(candidate).width > wrap) {
            out.push(line);
            line = words[k];
          } else {
            line = candidate;
          }
        }
        out.push(line);
      }
      return out;
    },
    lineHeight: function (px) {
      var h = CW.lineHeights[px];
      if (h) return h;
      var m = CW.measure;
      m.font = CW.font(px);
      var t = m.measureText('Hg');
      h = t.fontBoundingBoxAscent !== undefined ? t.fontBoundingBoxAscent + t.fontBoundingBoxDescent : px * 1.2;
      return (CW.lineHeights[px] = Math.ceil(h));
    },
    rgba: function (r, g, b, a) { return 'rgba(' + r + ',' + g + ',' + b + ',' + a + ')'; },
    // Saving. Each change is one transaction; `storeFailure` holds why the
    // last one failed (the browser's own words) until one commits again,
    // and the game's next change reports it. The once-a-second saves are
    // 'relaxed' (committed once the browser has the data: a closed tab or
    // a crashed browser keeps them); the durable ones (every tenth, the
    // page hidden, the game's end, backups) are 'strict', on the disk
    // before they count as done, so a power cut keeps them too.
    storeFailure: '',
    storeClosed: '',     // why there is no database to write to
    pendingTx: 0,        // transactions not yet committed or failed
    idle: [],            // called once pendingTx is back to 0
    persistAsked: false,
    // The browser's reason, short enough for the message: its name, and
    // its words when they are few.
    reason: function (e) {
      if (!e) return 'IndexedDB AbortError';
      var words = e.message && e.message.length <= 40 ? ': ' + e.message : '';
      return 'IndexedDB ' + (e.name || 'Error') + words;
    },
    txDone: function () {
      if (--CW.pendingTx > 0) return;
      var waiting = CW.idle;
      CW.idle = [];
      waiting.forEach(function (f) { f(); });
    },
    // Resolves once every transaction begun so far has committed or failed.
    flushed: function () {
      return new Promise(function (done) { if (CW.pendingTx === 0) done(); else CW.idle.push(done); });
    },
    put: function (store, f) {
      if (!CW.db) {
        CW.storeFailure = CW.storeClosed || 'IndexedDB is not open';
        return;
      }
      var tx = null, thrown = null;
      try {
        tx = CW.db.transaction('files', 'readwrite', { durability: store.durable ? 'strict' : 'relaxed' });
      } catch (e) {
        CW.storeFailure = CW.reason(e);
        console.warn('capeworks: saving failed:', CW.storeFailure);
        return;
      }
      CW.pendingTx++;
      tx.oncomplete = function () {
        CW.storeFailure = '';
        CW.txDone();
      };
      tx.onabort = function () {
        CW.storeFailure = CW.reason(tx.error || thrown);
        console.warn('capeworks: saving failed:', CW.storeFailure);
        CW.txDone();
      };
      try {
        f(tx.objectStore('files'));
      } catch (e) {
        thrown = e;
        CW.storeFailure = CW.reason(e);
        try { tx.abort(); } catch (e2) {}
        return;
      }
      // Committed at once rather than when the task ends: a page that is
      // going away has no time to spare. (A rename asks again once it has
      // read the file, so it cannot commit yet.) An aborted one has ended.
      if (store.commit && tx.commit) try { tx.commit(); } catch (e) {}
    },
    // Once the agency is a game under way (its tutorial done), the page
    // asks the browser to keep the site's storage when space runs short.
    askPersist: function (bytes) {
      if (CW.persistAsked || !navigator.storage || !navigator.storage.persist) return;
      if (new TextDecoder().decode(bytes).indexOf('TutorialCompleted=1') < 0) return;
      CW.persistAsked = true;
      navigator.storage.persisted().then(function (kept) {
        if (!kept) return navigator.storage.persist();
      }).catch(function () {});
    },
    // The player's copy as a file: the share sheet where the phone has
    // one for files, else a download. Answers through cw_copy_reply.
    copyReply: function (kind, text, detail) {
      Module.ccall('cw_copy_reply', null, ['number', 'string', 'string'], [kind, text || '', detail || '']);
    },
    copyName: 'capeworks-save.ini',
    download: function (file) {
      var a = document.createElement('a');
      a.href = URL.createObjectURL(file);
      a.download = CW.copyName;
      document.body.appendChild(a);
      a.click();
      a.remove();
      setTimeout(function () { URL.revokeObjectURL(a.href); }, 60000);
      CW.copyReply(0, '', CW.copyName + ' in your downloads');
    },
  },

  cwjs_frame_begin__deps: ['$CW'],
  cwjs_frame_begin: function (w, h, left, top, gw, gh, boxes, count) {
    var c = CW.canvas;
    if (c.width !== w || c.height !== h) { c.width = w; c.height = h; }
    var s = CW.screen;
    s.restore();
    s.save();
    s.setTransform(1, 0, 0, 1, 0, 0);
    s.globalAlpha = 1;
    s.fillStyle = '#000';
    if (count < 0) {
      s.fillRect(0, 0, w, h);
    } else {
      // Only the boxes that changed: cleared as a whole frame would be, and
      // clipped to, so that what lies outside them stays as it was.
      s.beginPath();
      for (var i = 0; i < count; i++) {
        var b = (boxes >> 2) + 4 * i;
        s.rect(HEAP32[b], HEAP32[b + 1], HEAP32[b + 2], HEAP32[b + 3]);
        s.fillRect(HEAP32[b], HEAP32[b + 1], HEAP32[b + 2], HEAP32[b + 3]);
      }
      s.clip();
    }
    // The letterbox stays black: the game draws only inside its canvas.
    s.beginPath();
    s.rect(left, top, gw, gh);
    s.clip();
    CW.ctx = s;
  },

  // The tests' check: the screen painted in part (stage 0) against the same
  // frame painted whole (stage 1), channel by channel.
  cwjs_check__deps: ['$CW'],
  cwjs_check: function (stage) {
    var c = CW.canvas;
    var data = CW.screen.getImageData(0, 0, c.width, c.height).data;
    if (stage === 0) { CW.checkPixels = data; return; }
    var was = CW.checkPixels, worst = 0, off = 0;
    for (var i = 0; i < data.length; i++) {
      var d = Math.abs(data[i] - was[i]);
      if (d > worst) worst = d;
      if (d > 2) off++;
    }
    CW.checkPixels = null;
    CW.checks = (CW.checks || []).concat([{ worst: worst, off: off }]);
  },

  cwjs_target__deps: ['$CW'],
  cwjs_target: function (id) {
    CW.ctx = id < 0 ? CW.screen : CW.surfaces[id].getContext('2d');
  },

  cwjs_rect__deps: ['$CW'],
  cwjs_rect: function (x, y, w, h, r, g, b, a) {
    var c = CW.ctx;
    c.globalAlpha = 1;
    c.fillStyle = CW.rgba(r, g, b, a);
    c.fillRect(x, y, w, h);
  },

  cwjs_picture_raster__deps: ['$CW'],
  cwjs_picture_raster: function (svgPtr, w, h, emojiPtr, ex, ey, esize) {
    var path = UTF8ToString(svgPtr), emoji = UTF8ToString(emojiPtr);
    var s = null;
    if (path) {
      s = CW.svg(path);
      if (!s.ready && !s.failed) return -1;
    }
    var canvas = CW.newCanvas(w, h);
    var c = canvas.getContext('2d');
    // Drawn at the raster's own size, so the browser rasterises the
    // vectors sharp at the size the picture is shown.
    if (s && s.ready) c.drawImage(s.image, 0, 0, w, h);
    if (emoji && esize > 0) {
      c.font = Math.round(esize) + 'px ' + CW.emojiFamily;
      c.textAlign = 'center';
      c.textBaseline = 'middle';
      c.fillText(emoji, ex, ey);
    }
    if (s) {
      canvas.svg = s;
      s.rasters = (s.rasters || 0) + 1;
    }
    return CW.keep(canvas);
  },

  cwjs_draw_raster__deps: ['$CW'],
  cwjs_draw_raster: function (id, x, y, w, h, ox, oy, angle, fx, fy, alpha) {
    var r = CW.rasters[id];
    if (!r) return;
    var c = CW.ctx;
    c.globalAlpha = alpha;
    if (angle === 0 && !fx && !fy) {
      c.drawImage(r, x, y, w, h);
      return;
    }
    c.save();
    c.translate(x + ox, y + oy);
    c.rotate(-angle * Math.PI / 180);
    c.scale(fx ? -1 : 1, fy ? -1 : 1);
    // A flip mirrors the picture about its own box, as the desktop does.
    c.drawImage(r, fx ? ox - w : -ox, fy ? oy - h : -oy, w, h);
    c.restore();
  },

  cwjs_free_raster__deps: ['$CW'],
  cwjs_free_raster: function (id) {
    if (id < 0 || !CW.rasters[id]) return;
    var s = CW.rasters[id].svg;
    if (s) {
      s.rasters--;
      s.used = performance.now();
    }
    CW.rasters[id].width = CW.rasters[id].height = 0;
    CW.rasters[id] = null;
    CW.freeRasters.push(id);
  },

  cwjs_text_raster__deps: ['$CW'],
  cwjs_text_raster: function (textPtr, px, wrap, halign, r, g, b, outline, wPtr, hPtr) {
    var lines = CW.lines(UTF8ToString(textPtr), px, wrap);
    var lh = CW.lineHeight(px);
    var m = CW.measure;
    m.font = CW.font(px);
    var width = 1, widths = [];
    for (var i = 0; i < lines.length; i++) {
      widths.push(Math.ceil(m.measureText(lines[i]).width));
      width = Math.max(width, widths[i]);
    }
    var height = Math.max(1, lines.length * lh);
    var o = outline;
    var canvas = CW.newCanvas(width + 2 * o, height + 2 * o);
    var c = canvas.getContext('2d');
    c.font = CW.font(px);
    c.textBaseline = 'middle';
    var at = function (k) {
      return halign === 0 ? 0 : halign === 1 ? (width - widths[k]) / 2 : width - widths[k];
    };
    if (o > 0) {
      // The game's text ink (kTextInk in canvas.h), stroked round the letters
      // as wide as the outline.
      c.strokeStyle = 'rgb(22,18,31)';
      c.lineWidth = 2 * o;
      c.lineJoin = 'round';
      for (var s = 0; s < lines.length; s++) c.strokeText(lines[s], o + at(s), o + s * lh + lh / 2);
    }
    c.fillStyle = CW.rgba(r, g, b, 1);
    for (var k = 0; k < lines.length; k++) c.fillText(lines[k], o + at(k), o + k * lh + lh / 2);
    HEAP32[wPtr >> 2] = width + 2 * o;
    HEAP32[hPtr >> 2] = height + 2 * o;
    return CW.keep(canvas);
  },

  cwjs_text_width__deps: ['$CW'],
  cwjs_text_width: function (textPtr, px) {
    var lines = CW.lines(UTF8ToString(textPtr), px, -1);
    var m = CW.measure, best = 0;
    m.font = CW.font(px);
    for (var i = 0; i < lines.length; i++) best = Math.max(best, m.measureText(lines[i]).width);
    return best;
  },

  cwjs_text_lines__deps: ['$CW'],
  cwjs_text_lines: function (textPtr, px, wrap) {
    return CW.lines(UTF8ToString(textPtr), px, wrap).length;
  },

  cwjs_line_height__deps: ['$CW'],
  cwjs_line_height: function (px) { return CW.lineHeight(px); },

  cwjs_surface_create__deps: ['$CW'],
  cwjs_surface_create: function (id, w, h) { CW.surfaces[id] = CW.newCanvas(w, h); },

  cwjs_surface_free__deps: ['$CW'],
  cwjs_surface_free: function (id) {
    var s = CW.surfaces[id];
    if (!s) return;
    if (CW.ctx && CW.ctx.canvas === s) CW.ctx = CW.screen;
    s.width = s.height = 0;
    delete CW.surfaces[id];
  },

  cwjs_surface_clear__deps: ['$CW'],
  cwjs_surface_clear: function (id, r, g, b, a) {
    var s = CW.surfaces[id];
    if (!s) return;
    var c = s.getContext('2d');
    c.save();
    c.setTransform(1, 0, 0, 1, 0, 0);
    c.globalAlpha = 1;
    c.clearRect(0, 0, s.width, s.height);
    if (a > 0) {
      c.fillStyle = CW.rgba(r, g, b, a);
      c.fillRect(0, 0, s.width, s.height);
    }
    c.restore();
  },

  cwjs_surface_draw__deps: ['$CW'],
  cwjs_surface_draw: function (id, x, y, w, h) {
    var s = CW.surfaces[id];
    if (!s) return;
    CW.ctx.globalAlpha = 1;
    CW.ctx.drawImage(s, x, y, w, h);
  },

  cwjs_pictures_pending__deps: ['$CW'],
  cwjs_pictures_pending: function () { return CW.pending; },

  cwjs_screenshot__deps: ['$CW'],
  cwjs_screenshot: function (pathPtr) {
    try {
      var url = CW.canvas.toDataURL('image/png');
      var bin = atob(url.slice(url.indexOf(',') + 1));
      var bytes = new Uint8Array(bin.length);
      for (var i = 0; i < bin.length; i++) bytes[i] = bin.charCodeAt(i);
      FS.writeFile(UTF8ToString(pathPtr), bytes);
      return 1;
    } catch (e) {
      return 0;
    }
  },

  cwjs_audio_running__deps: ['$CW'],
  cwjs_audio_running: function () { return CW.audio && CW.audio.state === 'running' ? 1 : 0; },

  cwjs_audio_rate__deps: ['$CW'],
  cwjs_audio_rate: function () { return CW.audio ? CW.audio.sampleRate : 44100; },

  cwjs_audio_has__deps: ['$CW'],
  cwjs_audio_has: function (namePtr) { return CW.buffers[UTF8ToString(namePtr)] ? 1 : 0; },

  cwjs_audio_load__deps: ['$CW'],
  cwjs_audio_load: function (namePtr, samples, frames) {
    var a = CW.audio;
    if (!a || frames <= 0) return;
    var buffer = a.createBuffer(2, frames, a.sampleRate);
    var left = buffer.getChannelData(0), right = buffer.getChannelData(1);
    var base = samples >> 1;
    for (var i = 0; i < frames; i++) {
      left[i] = HEAP16[base + 2 * i] / 32768;
      right[i] = HEAP16[base + 2 * i + 1] / 32768;
    }
    CW.buffers[UTF8ToString(namePtr)] = buffer;
  },

  // The sound maker runs in a worker of its own code (capeworks_synth.js),
  // started at the first long sound with the recipes of content/sounds.
  cwjs_audio_make__deps: ['$CW'],
  cwjs_audio_make: function (namePtr) {
    var a = CW.audio;
    if (!a) return;
    if (!CW.maker) {
      var recipes = FS.readdir('/content/sounds').filter(function (f) { return /\.sound$/.test(f); }).sort()
        .map(function (f) { return ['/content/sounds/' + f, FS.readFile('/content/sounds/' + f, { encoding: 'utf8' })]; });
      CW.maker = new Worker(CW.makerUrl || 'capeworks_synth.js');
      CW.maker.onmessage = function (e) {
        var m = e.data;
        if (!m.left.length) return;
        var buffer = a.createBuffer(2, m.left.length, m.rate);
        buffer.copyToChannel(m.left, 0);
        buffer.copyToChannel(m.right, 1);
        CW.buffers[m.name] = buffer;
        Module.ccall('cw_audio_arrived', null, ['string'], [m.name]);
      };
      CW.maker.postMessage({ recipes: recipes });
    }
    CW.maker.postMessage({ name: UTF8ToString(namePtr), rate: a.sampleRate });
  },

  cwjs_audio_play__deps: ['$CW'],
  cwjs_audio_play: function (voice, namePtr, offset, volume) {
    var a = CW.audio, buffer = CW.buffers[UTF8ToString(namePtr)];
    if (!a || !buffer || offset >= buffer.duration) return;
    var source = a.createBufferSource();
    var gain = a.createGain();
    source.buffer = buffer;
    gain.gain.value = volume;
    source.connect(gain).connect(a.destination);
    source.onended = function () {
      if (CW.voices[voice] && CW.voices[voice].source === source) delete CW.voices[voice];
    };
    source.start(0, offset);
    CW.voices[voice] = { source: source, gain: gain };
  },

  cwjs_audio_volume__deps: ['$CW'],
  cwjs_audio_volume: function (voice, volume, seconds) {
    var v = CW.voices[voice], a = CW.audio;
    if (!v) return;
    var g = v.gain.gain, t = a.currentTime;
    g.cancelScheduledValues(t);
    g.setValueAtTime(g.value, t);
    if (seconds > 0) g.linearRampToValueAtTime(volume, t + seconds);
    else g.setValueAtTime(volume, t);
  },

  cwjs_audio_stop__deps: ['$CW'],
  cwjs_audio_stop: function (voice) {
    var v = CW.voices[voice];
    if (!v) return;
    try { v.source.stop(); } catch (e) {}
    delete CW.voices[voice];
  },

  cwjs_store_put__deps: ['$CW'],
  cwjs_store_put: function (namePtr, bytes, length, durable) {
    var name = UTF8ToString(namePtr);
    var data = HEAPU8.slice(bytes, bytes + length);
    CW.put({ durable: durable, commit: true }, function (store) { store.put(data, name); });
    if (name === 'CapeworksSaveFile.ini') CW.askPersist(data);
  },

  cwjs_store_delete__deps: ['$CW'],
  cwjs_store_delete: function (namePtr) {
    var name = UTF8ToString(namePtr);
    CW.put({ durable: false, commit: true }, function (store) { store.delete(name); });
  },

  cwjs_store_rename__deps: ['$CW'],
  cwjs_store_rename: function (fromPtr, toPtr) {
    var from = UTF8ToString(fromPtr), to = UTF8ToString(toPtr);
    // One transaction: the file is under one of the two names, never none.
    CW.put({ durable: true }, function (store) {
      var get = store.get(from);
      get.onsuccess = function () {
        if (get.result === undefined) return;
        store.put(get.result, to);
        store.delete(from);
      };
    });
  },

  cwjs_store_failure__deps: ['$CW'],
  cwjs_store_failure: function (out, size) {
    if (!CW.storeFailure) return 0;
    stringToUTF8(CW.storeFailure, out, size);
    return 1;
  },

  cwjs_copy_put__deps: ['$CW'],
  cwjs_copy_put: function (textPtr, length) {
    var file = new File([HEAPU8.slice(textPtr, textPtr + length)], CW.copyName, { type: 'text/plain' });
    try {
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file], title: 'Capeworks' }).then(function () {
          CW.copyReply(0, '', CW.copyName + ', shared');
        }, function (e) {
          if (e && e.name === 'AbortError') CW.copyReply(3);
          else CW.download(file);
        });
        return;
      }
      CW.download(file);
    } catch (e) {
      CW.copyReply(2, '', String(e && e.message || e));
    }
  },

  cwjs_copy_pick__deps: ['$CW'],
  cwjs_copy_pick: function () {
    var input = document.createElement('input');
    input.type = 'file';
    input.accept = '.ini,text/plain';
    input.style.display = 'none';
    document.body.appendChild(input);
    var done = function () { input.remove(); };
    input.addEventListener('change', function () {
      var file = input.files && input.files[0];
      done();
      if (!file) return CW.copyReply(3);
      // A save is a few kilobytes; anything far larger is not one.
      if (file.size > 1 << 20) return CW.copyReply(2, '', 'the file is larger than a save');
      file.text().then(function (text) { CW.copyReply(1, text); },
                       function (e) { CW.copyReply(2, '', String(e && e.message || e)); });
    });
    input.addEventListener('cancel', function () { done(); CW.copyReply(3); });
    input.click();
  },

  cwjs_text_field__deps: ['$CW'],
  cwjs_text_field: function (open, textPtr, x, y, w, h) {
    var f = CW.textField;
    if (!f) return;
    if (!open) {
      f.style.display = 'none';
      f.blur();
      return;
    }
    var r = CW.ratio || window.devicePixelRatio || 1;  // the canvas's pixels to a CSS pixel
    f.style.left = x / r + 'px';
    f.style.top = y / r + 'px';
    f.style.width = w / r + 'px';
    f.style.height = h / r + 'px';
    f.style.fontSize = Math.max(12, Math.round(0.6 * h / r)) + 'px';
    var text = UTF8ToString(textPtr);
    if (f.value !== text) f.value = text;
    if (f.style.display !== 'block') {
      f.style.display = 'block';
      // A phone brings up its keyboard when the field takes the focus.
      f.focus();
    }
  },
});
