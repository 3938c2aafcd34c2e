// The same script played by the native headless mode and by the browser
// build's scripted mode, with the same seed and clock, leaves the same
// save file, byte for byte, and the same journal of service calls. One
// script goes through the page's address, as a person would open it; one
// runs past January 2038, where a 32-bit time would wrap.
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { existsSync, mkdirSync, readdirSync, readFileSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';
import { arg, fail, launch, outFolder, serveSite, source, started, watch } from './harness.mjs';

const site = arg('site', join(source, 'build-web/site'));
const game = arg('game', join(source, 'build/capeworks'));
const out = outFolder(arg('out', join(source, 'build/web-runs/determinism')));
const scripts = join(source, 'tests/scripts');
if (!existsSync(game)) fail(`no native game at ${game}`);

// Every flow script. (A list's scrolling range comes from the height of its
// text, which the browser measures in its own font engine: the drags of
// these scripts end the same, but a new one may not.)
const names = readdirSync(scripts).filter((f) => f.endsWith('.cwscript')).map((f) => basename(f, '.cwscript'));
const runs = names.map((name) => ({ name, now: '2026-12-22T09:00:00Z' }));
runs.push({ name: 'tutorial_new_game', now: '2040-02-29T23:30:00Z', label: 'tutorial_new_game-2040' });
const viaAddress = 'lab_restored_countdown';

// The save a script starts from: NAME.ini beside it, or the one its first
// line names ("// save: OTHER.ini"), as the script tests do.
function startSave(name) {
  const first = readFileSync(join(scripts, name + '.cwscript'), 'utf8').split('\n')[0];
  const m = /^\/\/ save: ([A-Za-z0-9_.-]+\.ini)\s*$/.exec(first);
  const file = join(scripts, m ? m[1] : name + '.ini');
  return existsSync(file) ? file : null;
}

async function native(run) {
  const dir = join(out, run.label || run.name, 'native');
  mkdirSync(join(dir, 'data'), { recursive: true });
  const ini = startSave(run.name);
  if (ini) writeFileSync(join(dir, 'data/CapeworksSaveFile.ini'), readFileSync(ini));
  await promisify(execFile)(game, ['--headless', '--script', join(scripts, run.name + '.cwscript'), '--data-dir',
                                   join(dir, 'data'), '--seed', '1', '--now', run.now, '--journal', join(dir, 'journal.txt')],
                            { cwd: dir });
  // A tutorial left unfinished writes no save file: none on either side.
  const save = join(dir, 'data/CapeworksSaveFile.ini');
  return { save: existsSync(save) ? readFileSync(save, 'utf8') : null, journal: readFileSync(join(dir, 'journal.txt'), 'utf8') };
}

function firstDifference(a, b) {
  const x = a.split('\n'), y = b.split('\n');
  for (let i = 0; i < Math.max(x.length, y.length); i++)
    if (x[i] !== y[i]) return `line ${i + 1}: native "${x[i]}", browser "${y[i]}"`;
  return 'the same lines, other bytes';
}

const { server, url } = await serveSite(site, { '/tests/scripts/': scripts });
const browser = await launch();
const problems = [];
let passed = 0;
try {
  // The native runs go on beside the browser's, two at a time.
  const natives = new Map();
  const queue = [...runs];
  const worker = async () => { for (let r; (r = queue.shift());) natives.set(r, await native(r)); };
  const nativeDone = Promise.all([worker(), worker()]);
  const context = await browser.newContext({ viewport: { width: 360, height: 640 } });
  await context.addInitScript(() => { window.capeworksTestPage = true; });  // the tests' page
  // One page plays every script in turn, each a fresh game; one is opened
  // through the address instead.
  const page = await context.newPage();
  watch(page, problems);
  await page.goto(url + '?scripted');
  await started(page);
  const played = new Map();
  for (const run of runs) {
    const label = run.label || run.name;
    let theirs;
    if (run.name === viaAddress && !run.label) {
      const page = await context.newPage();
      watch(page, problems);
      const ini = startSave(run.name) ? `&ini=tests/scripts/${basename(startSave(run.name))}` : '';
      await page.goto(`${url}?script=tests/scripts/${run.name}.cwscript${ini}&seed=1&now=${run.now}`);
      await page.waitForFunction(() => window.capeworks && (capeworks.outcome || capeworks.error), null, { timeout: 60000 });
      theirs = await page.evaluate(() => capeworks.outcome || { ok: false, message: capeworks.error });
      await page.close();
    } else {
      const ini = startSave(run.name);
      theirs = await page.evaluate(([text, given]) => capeworks.runScript(text, given),
        [readFileSync(join(scripts, run.name + '.cwscript'), 'utf8'),
         { seed: 1, now: run.now, name: run.name + '.cwscript', pictures: false,
           ini: ini ? readFileSync(ini, 'utf8') : undefined }]);
    }
    played.set(run, theirs);
  }
  await nativeDone;
  for (const run of runs) {
    const label = run.label || run.name;
    const theirs = played.get(run), mine = natives.get(run);
    const dir = join(out, label, 'browser');
    mkdirSync(dir, { recursive: true });
    if (!theirs.ok) { problems.push(`${label}: the browser run failed: ${theirs.message}`); continue; }
    if (theirs.save !== null) writeFileSync(join(dir, 'CapeworksSaveFile.ini'), theirs.save);
    writeFileSync(join(dir, 'journal.txt'), theirs.journal);
    for (const [file, data] of Object.entries(theirs.outputs || {}))
      writeFileSync(join(dir, file), data.startsWith('data:image/png;base64,') ? Buffer.from(data.slice(22), 'base64') : data);
    if (theirs.save !== mine.save) problems.push(`${label}: the saves differ, ${firstDifference(mine.save || '(none)', theirs.save || '(none)')}`);
    else if (theirs.journal !== mine.journal) problems.push(`${label}: the journals differ, ${firstDifference(mine.journal, theirs.journal)}`);
    else passed++;
  }
} catch (e) {
  problems.push(String(e.stack || e));
} finally {
  await browser.close();
  server.close();
}
if (problems.length) fail(problems.join('\n'));
console.log(`determinism: ${passed} passed, 0 failed`);
