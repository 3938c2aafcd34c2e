// A measured run, not a test: the browser build's figures beside their
// baselines, in headless chromium on this machine.
//   node tests/app/web/figures.mjs [--site build-web] [--loads 5]
// - transfer of a first visit, as the server sends it (gzip), beside the
//   files' own size;
// - navigation to the first frame, and to the first frame with every
//   picture in, for a first visit and for a start from the offline cache,
//   beside the page's own load event;
// - main-thread time of a steady frame in the control room with heroes at
//   work: the frame loop's own time and all of the page's main-thread tasks.
import { readdirSync, readFileSync, statSync } from 'node:fs';
import { join, relative } from 'node:path';
import { gzipSync } from 'node:zlib';
import { arg, launch, phone, serveSite, source, started } from './harness.mjs';

const site = arg('site', join(source, 'build-web'));
const loads = Number(arg('loads', 5));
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
const browser = await launch();
const { url, sent } = served;

// First visits, each in a fresh profile; then starts from the offline cache.
const cold = [], warm = [];
let firstVisitBytes = 0;
for (let i = 0; i < loads; i++) {
  const context = await phone(browser);
  const page = await context.newPage();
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

// A steady frame: the control room with heroes deployed, every picture in.
const context = await phone(browser);
const page = await context.newPage();
await page.goto(url + '?scripted');
const ini = readFileSync(join(source, 'tests/scripts/control_room_deploy.ini'), 'utf8');
await page.evaluate((text) => new Promise((done) => {
  const r = indexedDB.open('capeworks', 1);
  r.onupgradeneeded = () => r.result.createObjectStore('files');
  r.onsuccess = () => {
    const tx = r.result.transaction('files', 'readwrite');
    tx.objectStore('files').put(new TextEncoder().encode(text), 'CapeworksSaveFile.ini');
    tx.oncomplete = () => { r.result.close(); done(); };
  };
}), ini);
await page.goto(url);
await started(page);
await page.waitForFunction(() => capeworks.warmedUp, null, { timeout: 120000 });
// Close the away report, then let the room run.
await page.touchscreen.tap(195, 600);
await page.waitForTimeout(2000);
const cdp = await context.newCDPSession(page);
await cdp.send('Performance.enable');
const metric = async (name) => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === name).value;
const f0 = await page.evaluate(() => Module._cw_frames());
const task0 = await metric('TaskDuration');
await page.evaluate(() => { capeworks.tickMs.length = 0; });
await page.waitForTimeout(10000);
const ticks = await page.evaluate(() => capeworks.tickMs.slice());
const frames = (await page.evaluate(() => Module._cw_frames())) - f0;
const task = ((await metric('TaskDuration')) - task0) * 1000;
// The baseline: an animation frame callback that does nothing, same page.
const empty = await page.evaluate(() => new Promise((done) => {
  const out = [];
  const f = () => { const t = performance.now(); out.push(performance.now() - t); if (out.length < 300) requestAnimationFrame(f); else done(out); };
  requestAnimationFrame(f);
}));
await context.close();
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
