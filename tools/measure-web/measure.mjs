// make measure-web: the browser build's figures (tests/app/web/figures.mjs) and
// Lighthouse's audit of the served site on a phone, unthrottled and with
// the processor slowed four times, printed as one table; then the frames on
// the control room at full speed, 4x and 6x slower (a low-end phone). A
// measured run on this machine, not a test.
//   node tools/measure-web/measure.mjs [--site build-web/site] [--loads 3]
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';
import { serve } from '../../src/app/web/serve.mjs';
import { findChromium } from '../../tests/app/web/chromium.mjs';

const source = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const arg = (name, fallback) => {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 ? process.argv[i + 1] : fallback;
};
const site = resolve(arg('site', join(source, 'build-web/site')));
const loads = arg('loads', '3');

function chromium() {
  const found = findChromium();
  if (!found) throw new Error('no chromium on PATH (Debian package chromium, or set CHROMIUM)');
  return found;
}

// The figures script, once a processor speed.
const work = mkdtempSync(join(tmpdir(), 'capeworks-measure-'));
const figures = {};
for (const cpu of arg('figures', 'yes') === 'no' ? [] : [1, 4, 6]) {
  const out = join(work, `figures-${cpu}.json`);
  console.error(`figures, processor slowed ${cpu}x...`);
  execFileSync(process.execPath, [join(source, 'tests/app/web/figures.mjs'), '--site', site, '--loads', loads,
                                  '--cpu', String(cpu), '--json', out], { stdio: ['ignore', 'inherit', 'inherit'] });
  figures[cpu] = JSON.parse(readFileSync(out, 'utf8'));
}

// Lighthouse on its mobile profile (a 412 x 823 phone at a pixel ratio of
// 1.75), over the site as a host sends it (gzip): once at full speed, once
// as Lighthouse's default phone (processor 4x slower, slow 4G).
const served = await serve({ root: site, port: 0 });
const chrome = await chromeLauncher.launch({
  chromePath: chromium(),
  chromeFlags: ['--headless=new', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'],
});
const audits = {};
try {
  for (const cpu of [1, 4]) {
    console.error(`Lighthouse, processor slowed ${cpu}x...`);
    const run = await lighthouse(served.url, { port: chrome.port, output: 'json', logLevel: 'error' }, {
      extends: 'lighthouse:default',
      settings: {
        formFactor: 'mobile',
        onlyCategories: ['performance', 'accessibility', 'best-practices', 'pwa'],
        // Unthrottled: as this machine runs it. At 4x: Lighthouse's own
        // phone, its processor slowed 4 times on a slow 4G network (simulated).
        ...(cpu === 1 ? { throttlingMethod: 'provided' } : {}),
      },
    });
    const lhr = run.lhr;
    const score = (c) => (lhr.categories[c].score === null ? NaN : Math.round(lhr.categories[c].score * 100));
    const failing = (c) => lhr.categories[c].auditRefs
      .filter((r) => r.weight > 0 || c === 'pwa')
      .map((r) => lhr.audits[r.id])
      .filter((a) => a.score !== null && a.score < 1 && a.scoreDisplayMode !== 'informative' && a.scoreDisplayMode !== 'notApplicable' && a.scoreDisplayMode !== 'manual')
      .map((a) => a.id);
    audits[cpu] = {
      performance: score('performance'), accessibility: score('accessibility'),
      bestPractices: score('best-practices'), pwa: lhr.categories.pwa.auditRefs.map((r) => lhr.audits[r.id])
        .filter((a) => a.scoreDisplayMode !== 'manual' && a.score !== null),
      tbt: lhr.audits['total-blocking-time'].numericValue, lcp: lhr.audits['largest-contentful-paint'].numericValue,
      fcp: lhr.audits['first-contentful-paint'].numericValue,
      failing: ['performance', 'accessibility', 'best-practices', 'pwa'].flatMap(failing),
    };
  }
} finally {
  await chrome.kill();
  served.server.close();
  rmSync(work, { recursive: true, force: true });
}

if (!figures[1]) {
  console.log(JSON.stringify(audits, null, 1));
  process.exit(0);
}
const f1 = figures[1], f4 = figures[4], f6 = figures[6], a1 = audits[1], a4 = audits[4];
const ms = (v) => `${Math.round(v)} ms`;
const rows = [
  ['transfer of a first visit', `${f1.transferKiB.toFixed(0)} KiB`, `${f4.transferKiB.toFixed(0)} KiB`],
  ['first frame (first visit)', ms(f1.firstFrameMs), ms(f4.firstFrameMs)],
  ['first playable frame (every picture in)', ms(f1.firstPlayableMs), ms(f4.firstPlayableMs)],
  ['first frame from the offline cache', ms(f1.cachedFirstFrameMs), ms(f4.cachedFirstFrameMs)],
  ['long tasks in 5 s after the first touch', `${f1.longTasksAfterTouch} (longest ${ms(f1.longestTaskAfterTouchMs)})`,
   `${f4.longTasksAfterTouch} (longest ${ms(f4.longestTaskAfterTouchMs)})`],
  ['the same 5 s with no touch', `${f1.longTasksNoTouch} (longest ${ms(f1.longestTaskNoTouchMs)})`,
   `${f4.longTasksNoTouch} (longest ${ms(f4.longestTaskNoTouchMs)})`],
  ['frame loop, median / 95th', `${f1.frameMs.toFixed(2)} / ${f1.frameMs95.toFixed(2)} ms`,
   `${f4.frameMs.toFixed(2)} / ${f4.frameMs95.toFixed(2)} ms`],
  ['memory: JS heap / game (199 heroes)', `${f1.heapManyMiB.toFixed(1)} / ${f1.gameManyMiB.toFixed(0)} MiB`,
   `${f4.heapManyMiB.toFixed(1)} / ${f4.gameManyMiB.toFixed(0)} MiB`],
  ['Lighthouse total blocking time', ms(a1.tbt), ms(a4.tbt)],
  ['Lighthouse first / largest contentful paint', `${ms(a1.fcp)} / ${ms(a1.lcp)}`, `${ms(a4.fcp)} / ${ms(a4.lcp)}`],
  ['Lighthouse performance', a1.performance, a4.performance],
  ['Lighthouse accessibility', a1.accessibility, a4.accessibility],
  ['Lighthouse best practices', a1.bestPractices, a4.bestPractices],
  ['Lighthouse PWA checks passed', `${a1.pwa.filter((a) => a.score === 1).length} of ${a1.pwa.length}`,
   `${a4.pwa.filter((a) => a.score === 1).length} of ${a4.pwa.length}`],
];
console.log('| figure | unthrottled | processor 4x slower (Lighthouse: and slow 4G) |');
console.log('|---|---|---|');
for (const r of rows) console.log(`| ${r.join(' | ')} |`);
// The control room with heroes at work on a phone of pixel ratio 3.
const share = (p) => (p ? `${p.whole} / ${p.part} / ${p.none} (${(100 * p.share).toFixed(1)}%)` : '-');
const frameRows = [
  ['dropped frames in 10 s, 2 heroes at work (canvas ratio)', ...[f1, f4, f6].map((f) => `${f.droppedFew} (${f.ratioFew})`)],
  ['dropped frames in 10 s, 199 heroes at work (canvas ratio)', ...[f1, f4, f6].map((f) => `${f.droppedMany} (${f.ratioMany})`)],
  ['frames painted whole / in part / not at all, 2 heroes (canvas share a painted frame)', ...[f1, f4, f6].map((f) => share(f.paintedFew))],
  ['the same, 199 heroes', ...[f1, f4, f6].map((f) => share(f.paintedMany))],
];
console.log('\n| control room, phone DPR 3 | unthrottled | processor 4x slower | processor 6x slower |');
console.log('|---|---|---|---|');
for (const r of frameRows) console.log(`| ${r.join(' | ')} |`);
const failing = [...new Set([...a1.failing, ...a4.failing])];
if (failing.length) console.log(`\nLighthouse audits not passed: ${failing.join(', ')}`);
