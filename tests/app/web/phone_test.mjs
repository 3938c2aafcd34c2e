// The browser build as a player's phone meets it: a first visit whose
// content does not arrive (a message and Retry, then the game), a new
// build that arrives on the next launch and costs only the files that
// changed, the tests' options refused on a player's page, and input larger
// than the game takes (a long paste into the name field, a script that is
// not one) refused with the game's own message while the game plays on.
import { execFileSync } from 'node:child_process';
import { cpSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { serve } from '../../../src/app/web/serve.mjs';
import { arg, fail, launch, outFolder, phone, playByTouch, putSave, saveValue, serveSite, source, started, watch } from './harness.mjs';

const site = arg('site', join(source, 'build-web/site'));
const game = arg('game', join(source, 'build/capeworks'));
const out = outFolder(arg('out', join(source, 'build/web-runs/phone')));
const scripts = join(source, 'tests/scripts');
const problems = [];
const { server, url } = await serveSite(site);
const browser = await launch();

async function texts(page) {
  return (await page.evaluate(() => capeworks.texts())).split('\n').map((l) => l.split('\t').slice(3).join('\t'));
}

async function firstVisitWithRetry() {
  const context = await phone(browser, { player: true });
  const page = await context.newPage();
  const seen = [];
  watch(page, seen);
  let cut = true;
  await page.route('**/capeworks.data*', (route) => (cut ? route.abort('internetdisconnected') : route.continue()));
  await page.goto(url);
  await page.locator('#retry').waitFor({ state: 'visible', timeout: 30000 });
  const message = await page.locator('#message').textContent();
  if (!message.includes('could not load')) fail(`first visit cut off: the message is "${message}"`);
  if (await page.locator('#bar').isVisible()) fail('first visit cut off: the progress bar is still shown');
  await page.screenshot({ path: join(out, 'first_visit_failed.png') });
  // The rest of the game's files came in; Retry fetches what is missing.
  cut = false;
  await page.locator('#retry').click();
  await started(page);
  await page.waitForFunction(() => Module._cw_frames() > 30);
  if (!(await texts(page)).some((t) => t.includes('Loading the agency'))) fail('after Retry the splash is not shown');
  if (await page.locator('#status').isVisible()) fail('after Retry the loading message stays over the game');
  // Only the failed content fetch is a problem the page reported.
  const others = seen.filter((p) => !/capeworks\.data|internetdisconnected|ERR_INTERNET/.test(p));
  if (others.length) problems.push(...others);
  await context.close();
}

// Two builds: the second (a changed page) is published while the player is
// away; the next launch starts it, with the notice, and fetches only the
// page and the offline cache's list.
async function updateOnNextLaunch() {
  const folder = outFolder(join(out, 'published'));
  cpSync(site, folder, { recursive: true });
  const host = await serve({ root: folder, port: 0 });
  const context = await phone(browser, { player: true });
  try {
    let page = await context.newPage();
    watch(page, problems);
    await page.goto(host.url);
    await started(page);
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 30000 });
    await page.waitForFunction(() => Module._cw_frames() > 90);
    await page.close();

    const index = join(folder, 'index.html');
    writeFileSync(index, readFileSync(index, 'utf8').replace('<title>', '<!-- the second build -->\n<title>'));
    execFileSync('cmake', [`-DSITE=${folder}`, `-DWEB_DIR=${join(source, 'src/app/web')}`, '-P',
                           join(source, 'src/app/web/site_index.cmake')]);
    host.sent.files.length = 0;

    page = await context.newPage();
    watch(page, problems);
    await page.goto(host.url);
    // The page starts again once the second build is in: wait across that.
    for (let t = Date.now(); !(await page.evaluate(() => !!(window.capeworks && capeworks.updated)).catch(() => false));) {
      if (Date.now() - t > 30000) fail('the second build did not arrive on the next launch');
      await page.waitForTimeout(200);
    }
    await started(page);
    const html = await page.evaluate(() => document.documentElement.innerHTML);
    if (!html.includes('the second build')) fail('the update did not start the second build');
    if (!(await page.locator('#notice').isVisible())) fail('no notice of the update');
    await page.screenshot({ path: join(out, 'updated.png') });
    const fetched = [...new Set(host.sent.files)].sort();
    const expected = ['/index.html', '/sw.js'];
    if (fetched.some((f) => !expected.includes(f)) || !fetched.includes('/index.html'))
      fail(`the update fetched ${fetched.join(', ')}, not only ${expected.join(', ')}`);
    // The launch after that is the second build from the cache, with no notice.
    await page.reload();
    await started(page);
    if (await page.evaluate(() => !!capeworks.updated)) fail('the notice of the update comes again');
  } finally {
    await context.close();
    host.server.close();
  }
}

// A link with the tests' options on a player's page: the agency keeps its
// own clock and no script plays.
async function optionsRefused() {
  const context = await phone(browser, { player: true });
  const page = await context.newPage();
  watch(page, problems);
  await page.route('**/favicon.ico', (route) => route.fulfill({ status: 204 }));
  await page.goto(url + 'manifest.webmanifest');  // the site, with no game writing its save
  await putSave(page, readFileSync(join(scripts, 'lab_rename.ini'), 'utf8'));
  await page.goto(url + '?now=2099-01-01T00:00:00Z&seed=1&script=tests/scripts/lab_rename.cwscript');
  await started(page);
  await page.waitForFunction(() => Module._cw_frames() > 60);
  if (await page.evaluate(() => capeworks.scripted)) fail('a player\'s page opened the scripted mode');
  const days = Number(saveValue(await page.evaluate(() => capeworks.state()), 'DateTime'));
  const today = Date.now() / 86400000;
  if (!(Math.abs(days - today) < 2)) fail(`a player's page took the address's clock: DateTime=${days}, today ${today}`);
  await context.close();
}

// Input larger than the game takes.
async function oversizedInput() {
  // A script that is not one: the same refusal as the native game's.
  const data = join(site, 'capeworks.data');
  let native = '';
  try {
    execFileSync(game, ['--headless', '--script', data], { stdio: 'pipe' });
  } catch (e) {
    native = String(e.stderr);
  }
  const reason = native.slice(native.indexOf(data) + data.length).trim();
  if (!reason) fail(`the native game did not refuse the content file as a script: ${native}`);
  const context = await phone(browser);
  const page = await context.newPage();
  watch(page, problems);
  await page.goto(url + '?script=capeworks.data');
  await page.waitForFunction(() => capeworks.outcome || capeworks.error, null, { timeout: 60000 });
  const outcome = await page.evaluate(() => capeworks.outcome);
  if (!outcome || outcome.ok || !outcome.message.endsWith(reason))
    fail(`?script=capeworks.data: ${JSON.stringify(outcome && outcome.message)}, the native game says "${reason}"`);
  const after = await page.evaluate(() => capeworks.runScript('wait 2\nexpect-text "Loading the agency"'));
  if (!after.ok) fail('after the refused script the game does not play on: ' + after.message);

  // Six megabytes pasted into the hero's name: refused, the game's message.
  const lab = await context.newPage();
  watch(lab, problems);
  await lab.goto(url + '?scripted');
  await putSave(lab, readFileSync(join(scripts, 'lab_rename.ini'), 'utf8'));
  await lab.goto(url + '?seed=1&now=2026-12-22T09:00:00Z');
  await started(lab);
  const upToDialog = readFileSync(join(scripts, 'lab_rename.cwscript'), 'utf8').split('\nexpect-save HeroHeight 2')[0];
  await playByTouch(lab, 'lab_rename.cwscript', upToDialog, out);
  await lab.locator('#field').focus();
  await lab.keyboard.insertText('Roachington'.repeat(600000));
  await lab.waitForFunction(() => capeworks.texts().includes('Enter up to 12 Characters'), null, { timeout: 30000 });
  const held = await lab.locator('#field').inputValue();
  if ([...held].length > 12) fail(`the name field holds ${held.length} characters`);
  await playByTouch(lab, 'lab_rename.cwscript', 'text "Roachington!"\nwait 2\nexpect-text "Roachington!"', out);
  await lab.screenshot({ path: join(out, 'name_after_paste.png') });
  await context.close();
}

try {
  await firstVisitWithRetry();
  await updateOnNextLaunch();
  await optionsRefused();
  await oversizedInput();
} catch (e) {
  fail(String(e.stack || e));
} finally {
  await browser.close();
  server.close();
}
if (problems.length) fail(problems.join('\n'));
console.log(`phone: 4 passed, 0 failed (screenshots in ${out})`);
