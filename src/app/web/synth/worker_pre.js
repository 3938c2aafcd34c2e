// The worker's side of the sound maker: recipes and requests arrive as
// messages, each made sound goes back as two channels of floats, handed
// over without a copy. Messages that come before the code is ready wait.
'use strict';
var waiting = [];
var ready = false;
var Module = {
  print: function (text) { console.log(text); },
  printErr: function (text) { console.error(text); },
  onRuntimeInitialized: function () {
    ready = true;
    waiting.splice(0).forEach(answer);
  },
};

function answer(m) {
  if (m.recipes) {
    m.recipes.forEach(function (r) {
      var error = Module.ccall('cw_synth_load', 'string', ['string', 'string'], [r[0], r[1]]);
      if (error) console.error('capeworks: ' + error);
    });
  }
  if (m.name) {
    var framesPtr = Module._malloc(4);
    var ptr = Module.ccall('cw_synth_render', 'number', ['string', 'number', 'number'], [m.name, m.rate, framesPtr]);
    var frames = Module.HEAP32[framesPtr >> 2];
    Module._free(framesPtr);
    var left = new Float32Array(frames), right = new Float32Array(frames);
    var base = ptr >> 1, heap = Module.HEAP16;
    for (var i = 0; i < frames; i++) {
      left[i] = heap[base + 2 * i] / 32768;
      right[i] = heap[base + 2 * i + 1] / 32768;
    }
    postMessage({ name: m.name, rate: m.rate, left: left, right: right }, [left.buffer, right.buffer]);
  }
}

self.onmessage = function (e) {
  if (ready) answer(e.data);
  else waiting.push(e.data);
};
