// A measured run, not a test: the browser build's figures beside their
// baselines, in headless chromium on this machine.
//   node tests/app/web/figures.mjs [--site build-web/site] [--loads 5] [--cpu 4] [--json FILE]
// --cpu slows the page's processor that many times (a mid-range phone is
// about 4, a low-end one 6); --json writes the figures for make measure-web.
// - transfer of a first visit, as the server sends it (gzip), beside the
//   files' own size;
// - navigation to the first frame, and to the first frame with every
//   picture in, for a first visit and for a start from the offline cache,
//   beside the page's own load event;
// - main-thread time of a steady frame in the control room with heroes at
//   work: the frame loop's own time and all of the page's main-thread tasks;
//   the animation frames dropped in 10 s there, with 2 and with 199 heroes
//   at work, on a phone of 390 x 844 CSS pixels at a pixel ratio of 3, and
//   how the frames shown there were painted (whole, only what changed);
// - the main thread's long tasks (over 50 ms) in the 5 s after the first
//   touch, which starts the sound;
// - memory: the JavaScript heap and the game's own memory.
import { readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { arg, launch, openRoom, phone, serveSite, source, started } from './harness.mjs';

const site = arg('site', join(source, 'build-web/site'));
const loads = Number(arg('loads', 5));
const cpu = Number(arg('cpu', 1));
const jsonOut = arg('json', '');

// A page slowed `cpu` times, as a slower phone runs it.
async function slowed(context, page) {
  const cdp = await context.newCDPSession(page);
  if (cpu > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpu });
  return cdp;
}
const median = (v) => [...v].sort((a, b) => a - b)[Math.floor(v.length / 2)];
const pct = (v, p) => [...v].sort((a, b) => a - b)[Math.min(v.length - 1, Math.floor(v.length * p))];
const kb = (n) => (n / 1024).toFixed(0) + ' KiB';

const files = [];
(function walk(dir) {
  for (const f of readdirSync(dir)) {
    const p = join(dir, f);
    if (f === 'cmake' || f.startsWith('.')) continue;
    if (statSync(p).isDirectory()) walk(p);
    else files.push(p);
  }
})(site);
let raw = 0, zipped = 0;
for (const f of files) {
  const bytes = readFileSync(f);
  raw += bytes.length;
  zipped += f.endsWith('.png') ? bytes.length : gzipSync(bytes, { level: 9 }).length;
}

const served = await serveSite(site);
// Sound waits for the first touch, as on a phone.
const browser = await launch(['--autoplay-policy=user-gesture-required']);
const { url, sent } = served;

// First visits, each in a fresh profile; then starts from the offline cache.
const cold = [], warm = [];
let firstVisitBytes = 0;
for (let i = 0; i < loads; i++) {
  const context = await phone(browser);
  const page = await context.newPage();
  await slowed(context, page);
  const before = sent.bytes;
  await page.goto(url);
  await started(page);
  await page.waitForFunction(() => capeworks.firstCompleteFrameMs > 0, null, { timeout: 30000 });
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 30000 });
  if (i === 0) firstVisitBytes = sent.bytes - before;
  cold.push(await page.evaluate(() => [performance.getEntriesByType('navigation')[0].loadEventEnd,
                                       capeworks.firstFrameMs, capeworks.firstCompleteFrameMs]));
  await page.reload();
  await started(page);
  await page.waitForFunction(() => capeworks.firstCompleteFrameMs > 0, null, { timeout: 30000 });
  warm.push(await page.evaluate(() => [performance.getEntriesByType('navigation')[0].loadEventEnd,
                                       capeworks.firstFrameMs, capeworks.firstCompleteFrameMs]));
  await context.close();
}

// The first touch of a new player, on the control room once the splash
// has gone: it starts the sound (music and ambience). The long tasks of the
// main thread in the 5 s after it, beside the same 5 s with no touch.
const firstTouch = async (touch) => {
  const context = await phone(browser);
  const page = await context.newPage();
  await slowed(context, page);
  await page.goto(url);
  await started(page);
  await page.waitForFunction(() => capeworks.firstCompleteFrameMs > 0, null, { timeout: 60000 });
  await page.waitForFunction(() => !capeworks.texts().includes('Loading the agency'), null, { timeout: 60000 });
  await page.waitForFunction(() => !capeworks.picturesPending(), null, { timeout: 60000 });
  await page.waitForTimeout(1000);
  await page.evaluate(() => {
    window.longTasks = [];
    new PerformanceObserver((list) => { for (const e of list.getEntries()) longTasks.push(e.duration); })
      .observe({ type: 'longtask' });
  });
  if (touch) await page.touchscreen.tap(195, 400);
  await page.waitForTimeout(5000);
  const r = await page.evaluate(() => ({ tasks: longTasks.slice(), audio: CW.audio && CW.audio.state,
                                         made: Object.keys(CW.buffers).length }));
  await context.close();
  return r;
};
const touched = await firstTouch(true);
const untouched = await firstTouch(false);

// A steady frame: the control room with heroes deployed, every picture in,
// on a phone of pixel ratio 3.
async function steady(iniPath) {
  const context = await phone(browser, { deviceScaleFactor: 3 });
  const page = await context.newPage();
  await openRoom(page, url, readFileSync(iniPath, 'utf8'));
  // Slowed, the page may lower its canvas's pixel ratio (every 3 s at
  // most): let it settle first.
  const cdp = await slowed(context, page);
  await page.waitForTimeout(cpu > 1 ? 13000 : 1000);
  await cdp.send('Performance.enable');
  const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
  const f0 = await page.evaluate(() => Module._cw_frames());
  const counts = () => page.evaluate(() => (capeworks.drawCounts ? capeworks.drawCounts() : null));
  const c0 = await counts();
  const task0 = await metric('TaskDuration');
  await page.evaluate(() => {
    capeworks.tickMs.length = 0;
    // Animation frames that came later than one refresh (16.7 ms) after
    // the one before: each refresh missed is a dropped frame.
    window.dropped = 0;
    let last = 0;
    const f = (t) => {
      if (last) window.dropped += Math.max(0, Math.round((t - last) / (1000 / 60)) - 1);
      last = t;
      requestAnimationFrame(f);
    };
    requestAnimationFrame(f);
  });
  await page.waitForTimeout(10000);
  const ticks = await page.evaluate(() => capeworks.tickMs.slice());
  const dropped = await page.evaluate(() => window.dropped);
  const frames = (await page.evaluate(() => Module._cw_frames())) - f0;
  // How the frames shown were painted: whole, only what changed, or not at
  // all; and the share of the canvas a painted frame filled.
  const c1 = await counts();
  const painted = c0 && c1 && {
    whole: c1.whole - c0.whole, part: c1.part - c0.part, none: c1.none - c0.none,
    share: (c1.pixels - c0.pixels) / Math.max(1, c1.whole - c0.whole + c1.part - c0.part) /
      (await page.evaluate(() => document.getElementById('game').width * document.getElementById('game').height)),
  };
  const task = ((await metric('TaskDuration')) - task0) * 1000;
  const heap = await metric('JSHeapUsedSize');
  const wasm = await page.evaluate(() => Module.HEAPU8.length);
  const ratio = await page.evaluate(() => capeworks.ratio());
  // The baseline: an animation frame callback that does nothing, same page.
  const empty = await page.evaluate(() => new Promise((done) => {
    const out = [];
    const f = () => { const t = performance.now(); out.push(performance.now() - t); if (out.length < 300) requestAnimationFrame(f); else done(out); };
    requestAnimationFrame(f);
  }));
  await context.close();
  return { ticks, dropped, frames, task, heap, wasm, empty, ratio, painted };
}
const few = await steady(join(source, 'tests/scripts/control_room_deploy.ini'));
const many = await steady(join(source, 'tests/crash/agency-199-at-work.ini'));
const { ticks, frames, task, empty } = few;
await browser.close();
served.server.close();

const row = (label, v) => `${label}: load event ${median(v.map((x) => x[0])).toFixed(0)} ms, first frame ${median(v.map((x) => x[1])).toFixed(0)} ms, every picture in ${median(v.map((x) => x[2])).toFixed(0)} ms`;
console.log(`site: ${files.length} files, ${kb(raw)} on disk, ${kb(zipped)} compressed (gzip -9, PNG as is)`);
console.log(`first visit sent by the server (page, code, content, font, icons, offline cache checks): ${kb(firstVisitBytes)}`);
console.log(`${row('first visit', cold)} (median of ${loads})`);
console.log(`${row('from the offline cache', warm)} (median of ${loads})`);
console.log(`steady frame, frame loop: median ${median(ticks).toFixed(2)} ms, 95th ${pct(ticks, 0.95).toFixed(2)} ms, max ${Math.max(...ticks).toFixed(2)} ms over ${ticks.length} animation frames`);
console.log(`steady frame, frame loop per game frame: ${(ticks.reduce((a, b) => a + b, 0) / frames).toFixed(2)} ms (${frames} game frames, each animation frame runs those due and draws the last)`);
console.log(`steady frame, every main-thread task: ${(task / frames).toFixed(2)} ms a game frame (${frames} frames in 10 s)`);
console.log(`baseline, an empty animation frame callback: median ${median(empty).toFixed(3)} ms`);
console.log(`dropped animation frames in 10 s, control room on a phone of pixel ratio 3: ${few.dropped} with 2 heroes at work (canvas at ${few.ratio}), ${many.dropped} with 199 (canvas at ${many.ratio})`);
const paints = (p) => (p ? `${p.whole} whole, ${p.part} in part (${(100 * p.share).toFixed(1)}% of the canvas each painted frame), ${p.none} with nothing to paint` : 'not counted');
console.log(`frames shown in those 10 s: ${paints(few.painted)} (2 heroes); ${paints(many.painted)} (199)`);
const tasks = (r) => `${r.tasks.length} (longest ${Math.max(0, ...r.tasks).toFixed(0)} ms; sound ${r.audio}, ${r.made} sounds made)`;
console.log(`long tasks in the 5 s after the first touch: ${tasks(touched)}; the same 5 s with no touch: ${tasks(untouched)}`);
console.log(`memory: JavaScript heap ${(few.heap / 1048576).toFixed(1)} MiB, the game's own ${(few.wasm / 1048576).toFixed(0)} MiB (2 heroes); ${(many.heap / 1048576).toFixed(1)} MiB and ${(many.wasm / 1048576).toFixed(0)} MiB (199)`);
if (cpu > 1) console.log(`(the page's processor slowed ${cpu} times)`);
if (jsonOut) {
  const m = (v, i) => median(v.map((x) => x[i]));
  writeFileSync(jsonOut, JSON.stringify({
    cpu, transferKiB: firstVisitBytes / 1024, firstFrameMs: m(cold, 1), firstPlayableMs: m(cold, 2),
    cachedFirstFrameMs: m(warm, 1), longTasksAfterTouch: touched.tasks.length,
    longestTaskAfterTouchMs: Math.max(0, ...touched.tasks), longTasksNoTouch: untouched.tasks.length,
    longestTaskNoTouchMs: Math.max(0, ...untouched.tasks), frameMs: median(ticks), frameMs95: pct(ticks, 0.95),
    droppedFew: few.dropped, droppedMany: many.dropped, paintedFew: few.painted, paintedMany: many.painted, ratioFew: few.ratio, ratioMany: many.ratio, heapMiB: few.heap / 1048576, gameMiB: few.wasm / 1048576,
    heapManyMiB: many.heap / 1048576, gameManyMiB: many.wasm / 1048576,
  }, null, 2));
}
