// The browser keeps the player's progress when its storage misbehaves, when
// the game is open twice, when the page goes away, and in the player's own
// copy:
// - storage faults, one table: each injected in the page (an init script
//   over IndexedDB), the message the player is given, and what the storage
//   holds once the fault is gone;
// - two pages: the second shows the drawn notice, takes over with "Play
//   here", and plays on from the first one's last state;
// - a change 100 ms before a reload, a navigation and a close is stored;
// - a save exported by the browser is imported by the desktop game
//   (headless, by its settings window), and one exported by the desktop
//   is imported in the browser through the file picker.
import { execFile } from 'node:child_process';
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { arg, fail, launch, outFolder, phone, playByTouch, saveValue, serveSite, source, started, watch } from './harness.mjs';

const site = arg('site', join(source, 'build-web'));
const game = arg('game', join(source, 'build/capeworks'));
const out = outFolder(arg('out', join(source, 'build/web-runs/storage')));
const scripts = join(source, 'tests/scripts');
// Two agencies under way, told apart by their Hero Bucks.
const agency = readFileSync(join(scripts, 'settings_tour.ini'), 'utf8');   // 5000, no heroes
const other = readFileSync(join(scripts, 'lab_rename.ini'), 'utf8');      // 4000, Roach
const problems = [];
const { server, url } = await serveSite(site);
const browser = await launch();
const address = url + '?seed=1&now=2026-12-22T09:00:00Z';

// Faults, switched by `window.__fault` (or `fault=` in the page's address,
// for a fault from the first moment): the database does not open, a put
// throws the quota error, a transaction is aborted after its put.
function injector() {
  window.__fault = new URLSearchParams(location.search).get('fault') || '';
  const open = IDBFactory.prototype.open;
  IDBFactory.prototype.open = function (...a) {
    if (window.__fault === 'open') throw new DOMException('injected: site data blocked', 'SecurityError');
    return open.apply(this, a);
  };
  const put = IDBObjectStore.prototype.put;
  IDBObjectStore.prototype.put = function (...a) {
    if (window.__fault === 'quota') throw new DOMException('injected quota', 'QuotaExceededError');
    const request = put.apply(this, a);
    if (window.__fault === 'abort') this.transaction.abort();
    return request;
  };
}

async function newPhone() {
  const context = await phone(browser);
  await context.addInitScript(injector);
  return context;
}

// The storage's files, read or written from a page of the site that runs
// no game (the scripted mode's).
const FILE = 'CapeworksSaveFile.ini';
function idb(page, op, files) {
  return page.evaluate(([op, files]) => new Promise((done, failed) => {
    const r = indexedDB.open('capeworks', 1);
    r.onupgradeneeded = () => r.result.createObjectStore('files');
    r.onerror = () => failed(r.error);
    r.onsuccess = () => {
      const db = r.result;
      const tx = db.transaction('files', op === 'read' ? 'readonly' : 'readwrite');
      const store = tx.objectStore('files');
      const read = {};
      if (op === 'read') {
        const c = store.openCursor();
        c.onsuccess = () => {
          if (!c.result) return;
          read[c.result.key] = new TextDecoder().decode(c.result.value);
          c.result.continue();
        };
      } else {
        for (const name in files) store.put(new TextEncoder().encode(files[name]), name);
      }
      tx.oncomplete = () => { db.close(); done(read); };
      tx.onerror = () => failed(tx.error);
    };
  }), [op, files]);
}
// What the storage holds: from the playing page itself (a second
// connection), or from a new page of the context.
const stored = async (page) => (await idb(page, 'read'))[FILE];
async function seed(context, files) {
  const page = await context.newPage();
  await page.goto(url + '?scripted');
  await idb(page, 'write', files);
  await page.close();
}

async function play(context, extra = '') {
  const page = await context.newPage();
  watch(page, problems);
  await page.goto(address + extra);
  await started(page);
  // Past the splash, on the control room.
  await page.waitForFunction(() => Module._cw_frames() > 6 * 60 + 10, null, { timeout: 30000 });
  return page;
}

const told = async (page) => (await page.evaluate(() => capeworks.texts())).split('\n')
  .map((l) => l.split('\t').slice(3).join('\t')).join(' | ');
// Sound off through the settings window: a change the game holds in
// memory until a save lands. The window is closed again.
const soundOff = 'tap-button ui 3\nwait 3\ntap-button ui 12\nwait 2\ntap-button ui 0\nwait 3\n';
const state = (page) => page.evaluate(() => capeworks.state());
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function check(cond, message) {
  if (!cond) problems.push(message);
}

const SAVE_FAILED = 'Your progress cannot be saved (IndexedDB ';
const faults = [
  // fault, when, what the player is told, what is stored after recovery
  { fault: 'quota', when: 'play', told: SAVE_FAILED + 'QuotaExceededError: injected quota)', stored: 'newest' },
  { fault: 'abort', when: 'play', told: SAVE_FAILED + 'AbortError', stored: 'newest' },
  { fault: 'quota', when: 'start', told: SAVE_FAILED + 'QuotaExceededError: injected quota)', stored: 'newest' },
  { fault: 'open', when: 'start', told: 'Your saved game cannot be read (IndexedDB SecurityError: injected: site data blocked)',
    stored: 'untouched' },
];

const outcomes = [];
try {
  // ---- Storage faults.
  for (const f of faults) {
    const name = `${f.fault}-at-${f.when}`;
    const context = await newPhone();
    await seed(context, { [FILE]: agency });
    const page = await play(context, f.when === 'start' ? '&fault=' + f.fault : '');
    if (f.when === 'play') {
      await page.evaluate((k) => { window.__fault = k; }, f.fault);
      await playByTouch(page, name, soundOff, out);
    }
    // Two autosaves at least, failing.
    await sleep(2500);
    const message = await told(page);
    await page.screenshot({ path: join(out, `fault-${name}.png`) });
    check(message.includes(f.told), `${name}: told "${message}", not "${f.told}"`);
    check(!message.includes('cannot start'), `${name}: the game did not start`);
    await page.evaluate(() => { window.__fault = ''; });
    const during = await stored(page);
    await page.keyboard.press('Escape');
    let after;
    if (f.stored === 'newest') {
      if (f.when === 'play') check(saveValue(during, 'SoundToggle') === '1', `${name}: a save landed during the fault`);
      // The fault has gone: the next save lands and holds the game's state.
      else await playByTouch(page, name, soundOff, out);
      await sleep(2500);
      after = await stored(page);
      const now = await state(page);
      check(saveValue(after, 'SoundToggle') === '0', `${name}: after the fault the stored sound is ${saveValue(after, 'SoundToggle')}`);
      check(saveValue(after, 'HeroBucks') === saveValue(now, 'HeroBucks'), `${name}: stored and played Hero Bucks differ`);
    } else {
      // Nothing written over the game it could not read; a start that can
      // read it plays it.
      await sleep(1500);
      after = await stored(page);
      check(after === agency, `${name}: the stored game was changed`);
      await page.goto(address);
      await started(page);
      await page.waitForFunction(() => Module._cw_frames() > 6 * 60 + 10, null, { timeout: 30000 });
      check(saveValue(await state(page), 'HeroBucks') === '5000' && !(await told(page)).includes('Welcome'),
            `${name}: the stored game does not load once the storage opens`);
    }
    outcomes.push({ fault: f.fault, when: f.when, told: f.told,
                    stored: f.stored === 'newest' ? `newest state (SoundToggle=${saveValue(after, 'SoundToggle')})`
                                                  : after === agency ? 'the game before, byte for byte' : 'changed' });
    await context.close();
  }

  // ---- Two pages of the game.
  {
    const context = await newPhone();
    await seed(context, { [FILE]: agency });
    const first = await play(context);
    const second = await context.newPage();
    watch(second, problems);
    await second.goto(address);
    await second.waitForFunction(() => capeworksSaves.shown === 'elsewhere.open', null, { timeout: 30000 });
    await second.waitForTimeout(1000);
    await second.screenshot({ path: join(out, 'two-pages-second.png') });
    check(!(await second.evaluate(() => capeworks.started)), 'two pages: the second page plays too');
    // A change in the first page just before the take-over goes with it.
    await playByTouch(first, 'two pages', soundOff, out);
    const view = second.viewportSize();
    const scale = Math.min(view.width / 360, view.height / 640);
    await second.touchscreen.tap((view.width - 360 * scale) / 2 + 180 * scale, (view.height - 640 * scale) / 2 + 380 * scale);
    await started(second);
    await first.waitForFunction(() => capeworksSaves.shown === 'elsewhere.moved', null, { timeout: 15000 });
    await second.waitForFunction(() => Module._cw_frames() > 6 * 60 + 10, null, { timeout: 30000 });
    await first.waitForTimeout(500);
    await first.screenshot({ path: join(out, 'two-pages-first.png') });
    check(saveValue(await state(second), 'SoundToggle') === '0', 'two pages: the second page does not play on from the first one\'s state');
    // Only the second page saves now: the stored game stays its own.
    const seen = new Set();
    for (let i = 0; i < 6; i++) {
      seen.add(saveValue(await stored(second), 'SoundToggle'));
      await sleep(500);
    }
    check(seen.size === 1 && seen.has('0'), `two pages: the stored sound flips: ${[...seen]}`);
    // And it can be taken back.
    const box = first.viewportSize();
    await first.touchscreen.tap(box.width / 2, (box.height - 640 * scale) / 2 + 380 * scale);
    await started(first);
    await second.waitForFunction(() => capeworksSaves.shown === 'elsewhere.moved', null, { timeout: 15000 });
    // A page frozen in the background cannot answer: its lock is broken,
    // and when it wakes it stops without saving over the other's game.
    await first.waitForFunction(() => Module._cw_frames() > 6 * 60 + 10, null, { timeout: 30000 });
    const cdp = await context.newCDPSession(first);
    await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
    await second.touchscreen.tap(box.width / 2, (box.height - 640 * scale) / 2 + 380 * scale);
    await started(second);
    await second.waitForFunction(() => Module._cw_frames() > 6 * 60 + 10, null, { timeout: 30000 });
    await playByTouch(second, 'frozen', soundOff, out);
    await sleep(1500);
    await cdp.send('Page.setWebLifecycleState', { state: 'active' });
    await first.waitForFunction(() => capeworksSaves.shown === 'elsewhere.moved', null, { timeout: 15000 });
    const played = saveValue(await state(second), 'SoundToggle');
    check(played === '1', `frozen page: the second page's sound is ${played}`);
    for (let i = 0; i < 4; i++) {
      const kept = saveValue(await stored(second), 'SoundToggle');
      check(kept === played, `frozen page: it saved over the game when it woke (stored sound ${kept})`);
      await sleep(500);
    }
    await context.close();
  }

  // ---- A change 100 ms before the page goes: a reload, a navigation, a close.
  for (const leave of ['reload', 'navigation', 'close']) {
    const context = await newPhone();
    await seed(context, { [FILE]: agency });
    const page = await play(context);
    // The window opened first, the switch tapped last, the page gone 100 ms later.
    await playByTouch(page, leave, 'tap-button ui 3\nwait 3\n', out);
    await page.waitForTimeout(700);
    const r = await page.evaluate(() => Module._cw_releases());
    const view = page.viewportSize();
    const sw = (await page.evaluate(() => capeworks.buttons())).split('\n').map((l) => l.split('\t'))
      .find((b) => b[0] === 'ui' && b[1] === '12');
    const scale = Math.min(view.width / 360, view.height / 640);
    await page.touchscreen.tap((view.width - 360 * scale) / 2 + (+sw[3] + +sw[5] / 2) * scale,
                               (view.height - 640 * scale) / 2 + (+sw[4] + +sw[6] / 2) * scale);
    await page.waitForFunction((k) => Module._cw_releases() > k, r, { polling: 'raf' });
    await page.waitForTimeout(100);
    let after;
    if (leave === 'reload') {
      await page.reload();
      after = await stored(page);
    } else if (leave === 'navigation') {
      // Away to another site, then back to read what was kept.
      await page.goto('about:blank');
      await page.goto(url + '?scripted');
      after = await stored(page);
    } else {
      await page.close({ runBeforeUnload: true });
      const again = await context.newPage();
      await again.goto(url + '?scripted');
      after = await stored(again);
    }
    check(saveValue(after, 'SoundToggle') === '0', `${leave}: the change made 100 ms before is lost`);
    await context.close();
  }

  // ---- The player's own copy, both ways between the builds.
  const native = async (home, data, script) => {
    mkdirSync(data, { recursive: true });
    writeFileSync(join(out, 'copy.cwscript'), script);
    await promisify(execFile)(game, ['--headless', '--script', join(out, 'copy.cwscript'), '--data-dir', data,
                                     '--seed', '1', '--now', '2026-12-22T09:00:00Z'], { env: { ...process.env, HOME: home } });
  };
  {
    // The browser's export, imported by the desktop game.
    const context = await newPhone();
    await seed(context, { [FILE]: other });
    const page = await play(context);
    await playByTouch(page, 'export', 'tap-button ui 3\nwait 3\n', out);
    const download = page.waitForEvent('download');
    await playByTouch(page, 'export', 'tap-button ui 23\nwait 10\n', out);
    const home = join(out, 'home-from-browser');
    mkdirSync(home, { recursive: true });
    await (await download).saveAs(join(home, 'capeworks-save.ini'));
    check((await told(page)).includes('A copy of your game is saved as capeworks-save.ini'), 'export: no message');
    await page.screenshot({ path: join(out, 'exported.png') });
    const exported = readFileSync(join(home, 'capeworks-save.ini'), 'utf8');
    check(/\nChecksum=[0-9a-f]{16}\n$/.test(exported), 'export: the file has no checksum line at its end');
    const data = join(out, 'desktop-data');
    mkdirSync(data, { recursive: true });
    writeFileSync(join(data, FILE), agency);
    await native(home, data, 'wait 6s\ntap-button ui 3\nwait 3\ntap-button ui 24\nwait 3\nexpect-button ui 25\n' +
                             'tap-button ui 25\nwait 6s\nexpect-save HeroBucks 4000\nexpect-save Hero[0,0] "Roach"\n');
    check(saveValue(readFileSync(join(data, FILE + '.replaced-1'), 'utf8'), 'HeroBucks') === '5000',
          'desktop import: the replaced game is not kept');
    await context.close();
  }
  {
    // The desktop's export, imported in the browser; a damaged file first,
    // which is refused.
    const home = join(out, 'home-from-desktop');
    const data = join(out, 'desktop-data-2');
    mkdirSync(data, { recursive: true });
    writeFileSync(join(data, FILE), other);
    await native(home, data, 'wait 6s\ntap-button ui 3\nwait 3\ntap-button ui 13\nwait 2\ntap-button ui 23\nwait 3\n' +
                             'expect-text "capeworks-save.ini"\n');
    const file = join(home, 'capeworks-save.ini');
    const damaged = join(out, 'damaged.ini');
    writeFileSync(damaged, readFileSync(file, 'utf8').slice(0, 2000));
    const context = await newPhone();
    await seed(context, { [FILE]: agency });
    const page = await play(context);
    await playByTouch(page, 'import', 'tap-button ui 3\nwait 3\n', out);
    for (const [pick, accepted] of [[damaged, false], [file, true]]) {
      const chooser = page.waitForEvent('filechooser');
      await playByTouch(page, 'import', 'tap-button ui 24\n', out);
      await (await chooser).setFiles(pick);
      await page.waitForTimeout(500);
      await page.screenshot({ path: join(out, accepted ? 'import-confirm.png' : 'import-refused.png') });
      if (!accepted) {
        check((await told(page)).includes('That file cannot be loaded ('), `import: a damaged file is not refused: ${await told(page)}`);
        // The message dismissed, back in the settings window.
        await playByTouch(page, 'import', 'tap 180 380\nwait 3\n', out);
      }
    }
    await playByTouch(page, 'import', 'expect-button ui 25\ntap-button ui 25\nwait 6s\n', out);
    await page.waitForFunction(() => Module._cw_frames() > 0, null, { timeout: 30000 });
    const now = await state(page);
    check(saveValue(now, 'HeroBucks') === '4000' && saveValue(now, 'MusicToggle') === '0',
          `browser import: the game is not the desktop's (${saveValue(now, 'HeroBucks')}, music ${saveValue(now, 'MusicToggle')})`);
    const files = await idb(page, 'read');
    check(files[FILE + '.replaced-1'] && saveValue(files[FILE + '.replaced-1'], 'HeroBucks') === '5000',
          'browser import: the replaced game is not kept');
    await context.close();
  }
} catch (e) {
  fail(String(e.stack || e));
} finally {
  await browser.close();
  server.close();
}
console.log('fault | when | told | stored after recovery');
for (const o of outcomes) console.log(`${o.fault} | ${o.when} | ${o.told} | ${o.stored}`);
if (problems.length) fail(problems.join('\n'));
console.log(`storage: passed (screenshots in ${out})`);
