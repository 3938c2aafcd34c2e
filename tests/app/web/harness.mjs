// What the browser tests share: the site served on 127.0.0.1, Debian's
// chromium started headless (a failure to start is a test failure that
// names the reason), and a player for .cwscript files that plays them
// with real touch events on the page as a finger would.
import { existsSync, mkdirSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { findChromium } from './chromium.mjs';
import { serve } from '../../../src/app/web/serve.mjs';

export const here = dirname(fileURLToPath(import.meta.url));
export const source = resolve(here, '../../..');

export function arg(name, fallback) {
  const i = process.argv.indexOf('--' + name);
  return i >= 0 ? process.argv[i + 1] : fallback;
}

export function fail(message) {
  console.error('FAIL: ' + message);
  process.exit(1);
}

export function outFolder(path) {
  rmSync(path, { recursive: true, force: true });
  mkdirSync(path, { recursive: true });
  return path;
}

// The site must hold a build: a missing one fails the test, it is not skipped.
export async function serveSite(site, mounts = {}) {
  for (const f of ['index.html', 'capeworks.js', 'capeworks.wasm', 'capeworks.data', 'sw.js'])
    if (!existsSync(join(site, f))) fail(`${site} lacks ${f}: build it with make web`);
  return serve({ root: site, port: 0, mounts });
}

export async function launch(extraArgs = []) {
  const executablePath = findChromium();
  if (!executablePath) fail('no chromium on PATH (Debian package chromium, or set CHROMIUM)');
  try {
    // Chromium's own calls home are refused on a closed network; switch them off.
    return await chromium.launch({
      executablePath,
      args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync', ...extraArgs],
    });
  } catch (e) {
    fail(`chromium (${executablePath}) cannot start: ${String(e.message || e).split('\n')[0]}`);
  }
}

// A phone: 390 x 844 CSS pixels at a device pixel ratio of 2, with touch.
// Its pages are the tests' page, which takes the test options (seed, now,
// script...) from the address; { player: true } opens a player's page,
// which ignores them.
export async function phone(browser, { player = false, ...options } = {}) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, deviceScaleFactor: 2,
                                             hasTouch: true, isMobile: true, ...options });
  if (!player) await context.addInitScript(() => { window.capeworksTestPage = true; });
  return context;
}

// Puts a save into the site's IndexedDB from a page of the site that runs no
// game (the scripted mode's), as a player's earlier visit would have left it.
export function putSave(page, text) {
  return page.evaluate((t) => new Promise((done, failed) => {
    const r = indexedDB.open('capeworks', 1);
    r.onupgradeneeded = () => r.result.createObjectStore('files');
    r.onsuccess = () => {
      const tx = r.result.transaction('files', 'readwrite');
      tx.objectStore('files').put(new TextEncoder().encode(t), 'CapeworksSaveFile.ini');
      tx.oncomplete = () => { r.result.close(); done(); };
      tx.onerror = () => failed(tx.error);
    };
    r.onerror = () => failed(r.error);
  }), text);
}

export function watch(page, problems) {
  page.on('pageerror', (e) => problems.push('page error: ' + e.message));
  page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text() + ' (' + (m.location().url || '') + ')'); });
  page.on('response', (r) => { if (r.status() >= 400) problems.push(`${r.status()} for ${r.url()}`); });
}

export async function started(page) {
  await page.waitForFunction(() => window.capeworks && (capeworks.started || capeworks.error), null,
                             { timeout: 30000 });
  const error = await page.evaluate(() => capeworks.error);
  if (error) fail('the game did not start: ' + error);
}

// A player's agency from a save: the save put into the site's storage and
// the game started, its first screen complete; it opens on the away report.
export async function openAgency(page, url, ini) {
  await page.goto(url + '?scripted');
  await putSave(page, ini);
  await page.goto(url);
  await started(page);
  await page.waitForFunction(() => capeworks.firstCompleteFrameMs > 0 && !capeworks.picturesPending(), null,
                             { timeout: 180000 });
}

// The same, on the control room.
export async function openRoom(page, url, ini) {
  await openAgency(page, url, ini);
  await closeAwayReport(page);
}

// The away report, once the time away is played (a few seconds with many
// heroes), closed by its close button (ui 0); then the room let run.
export async function closeAwayReport(page) {
  const away = async () => (await page.evaluate(() => capeworks.texts())).includes('While you were away');
  await page.waitForFunction(() => capeworks.texts().includes('While you were away'), null, { timeout: 60000 });
  for (let tries = 0; tries < 20 && (await away()); tries++) {
    const close = (await page.evaluate(() => capeworks.buttons())).split('\n').map((l) => l.split('\t'))
      .find((b) => b[0] === 'ui' && b[1] === '0');
    if (close) {
      const view = page.viewportSize();
      const scale = Math.min(view.width / 360, view.height / 640);
      const left = (view.width - 360 * scale) / 2, top = (view.height - 640 * scale) / 2;
      await page.touchscreen.tap(left + (+close[3] + close[5] / 2) * scale, top + (+close[4] + close[6] / 2) * scale);
    }
    await page.waitForTimeout(1000);
  }
  if (await away()) throw new Error('the away report stays open');
  await page.waitForTimeout(2000);
}

// The lines of a script, split as the game splits them: quoted arguments
// keep their spaces and take backslash escapes.
export function parseScript(text) {
  const out = [];
  text.split('\n').forEach((raw, i) => {
    const line = raw.trim();
    if (!line || line.startsWith('//')) return;
    const args = [];
    const re = /"((?:[^"\\]|\\.)*)"|(\S+)/g;
    let m;
    while ((m = re.exec(line))) args.push(m[1] !== undefined ? m[1].replace(/\\(.)/g, (_, c) => (c === 'n' ? '\n' : c)) : m[2]);
    out.push({ line: i + 1, name: args[0], args: args.slice(1) });
  });
  return out;
}

function unquote(v) {
  if (v.length < 2 || v[0] !== '"' || v[v.length - 1] !== '"') return v;
  return v.slice(1, -1).replace(/\\(.)/g, (_, c) => ({ n: '\n', r: '\r', t: '\t' })[c] || c);
}

export function saveValue(state, key) {
  for (const line of state.split('\n')) {
    const eq = line.indexOf('=');
    if (eq > 0 && line[0] !== '[' && line.slice(0, eq) === key) return unquote(line.slice(eq + 1).replace(/\r$/, ''));
  }
  return undefined;
}

// Plays a script on the live game with touches: `tap` and `tap-button`
// touch the screen, `text` types into the page's text field as a phone's
// keyboard would, `wait` waits for that many frames to have run.
export async function playByTouch(page, file, text, out) {
  const view = page.viewportSize();
  const scale = Math.min(view.width / 360, view.height / 640);
  const left = (view.width - 360 * scale) / 2, top = (view.height - 640 * scale) / 2;
  const frames = () => page.evaluate(() => Module._cw_frames());
  const until = (n) => page.waitForFunction((k) => Module._cw_frames() >= k, n, { polling: 'raf', timeout: 60000 });
  const releases = () => page.evaluate(() => Module._cw_releases());
  const touch = async (x, y) => {
    // The touch reaches the page when the browser gets to it, frames later
    // on a busy machine: wait for the game to have run its release, then
    // for the frame that answers it.
    const r = await releases();
    await page.touchscreen.tap(left + x * scale, top + y * scale);
    await page.waitForFunction((k) => Module._cw_releases() > k, r, { polling: 'raf', timeout: 60000 });
    await until((await frames()) + 2);
  };
  for (const c of parseScript(text)) {
    const where = `${file}:${c.line}: ${c.name}`;
    const texts = () => page.evaluate(() => capeworks.texts());
    const buttons = async () => (await page.evaluate(() => capeworks.buttons())).split('\n').filter(Boolean)
      .map((l) => l.split('\t')).map((b) => ({ type: b[0], fn: Number(b[1]), x: +b[3], y: +b[4], w: +b[5], h: +b[6] }));
    if (c.name === 'wait') {
      const a = c.args[0];
      const n = a.endsWith('s') ? Math.round(parseFloat(a) * 60) : Number(a);
      await until((await frames()) + n);
    } else if (c.name === 'tap') {
      await touch(Number(c.args[0]), Number(c.args[1]));
    } else if (c.name === 'tap-button') {
      const k = Number(c.args[2] || 1);
      const b = (await buttons()).filter((b) => b.type === c.args[0] && b.fn === Number(c.args[1]))[k - 1];
      if (!b) fail(`${where}: no button ${c.args.join(' ')}`);
      await touch(b.x + b.w / 2, b.y + b.h / 2);
    } else if (c.name === 'text') {
      const field = page.locator('#field');
      if (!(await field.isVisible())) fail(`${where}: the text field is not shown over the dialog`);
      if (!(await field.evaluate((e) => e === document.activeElement))) fail(`${where}: the text field has no focus`);
      await field.fill('');
      await page.keyboard.type(c.args[0]);
      // A name longer than the field holds is refused as it is typed, with
      // the game's own message; a shorter one is confirmed with Enter.
      if ([...c.args[0]].length <= 12) await page.keyboard.press('Enter');
      await until((await frames()) + 2);
    } else if (c.name === 'expect-text' || c.name === 'expect-no-text') {
      const found = (await texts()).split('\n').some((l) => l.split('\t').slice(3).join('\t').includes(c.args[0]));
      if (found !== (c.name === 'expect-text')) fail(`${where}: ${found ? 'shown' : 'not shown'}: ${c.args[0]}`);
    } else if (c.name === 'expect-button' || c.name === 'expect-no-button') {
      const found = (await buttons()).some((b) => b.type === c.args[0] && b.fn === Number(c.args[1]));
      if (found !== (c.name === 'expect-button')) fail(`${where}: button ${c.args.join(' ')} ${found ? 'is there' : 'missing'}`);
    } else if (c.name === 'expect-save') {
      const v = saveValue(await page.evaluate(() => capeworks.state()), c.args[0]);
      if (v !== c.args[1]) fail(`${where}: ${c.args[0]} is ${v}, not ${c.args[1]}`);
    } else if (c.name === 'screenshot') {
      await page.screenshot({ path: join(out, c.args[0]) });
    } else {
      fail(`${where}: not played by touch`);
    }
  }
}

export function writeText(path, text) {
  writeFileSync(path, text);
}
