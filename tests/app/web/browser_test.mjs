// The browser build played in headless chromium on a phone-sized page with
// touch: a new player's splash and the whole tutorial by touch (room
// changes included), the frame's texts checked, sound started by the first
// touch, the canvas drawn, progress kept across a reload and a start with
// no network; then a hero named through the page's text field, as a
// phone's keyboard types it. Screenshots go to the output folder.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { arg, fail, launch, outFolder, phone, playByTouch, putSave, saveValue, serveSite, source, started, watch } from './harness.mjs';

const site = arg('site', join(source, 'build-web/site'));
const out = outFolder(arg('out', join(source, 'build/web-runs/browser')));
const scripts = join(source, 'tests/scripts');
const problems = [];
const { server, url } = await serveSite(site);
const browser = await launch();

// The canvas is drawn: most of it is not black, and in many colours.
async function drawn(page) {
  return page.evaluate(() => {
    const c = document.getElementById('game');
    const data = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    const colours = new Set();
    let lit = 0, n = 0;
    for (let i = 0; i < data.length; i += 4 * 97, n++) {
      if (data[i] + data[i + 1] + data[i + 2] > 30) lit++;
      colours.add((data[i] >> 4) * 256 + (data[i + 1] >> 4) * 16 + (data[i + 2] >> 4));
    }
    return { lit: lit / n, colours: colours.size };
  });
}

async function texts(page) {
  return (await page.evaluate(() => capeworks.texts())).split('\n').map((l) => l.split('\t').slice(3).join('\t'));
}

try {
  // A new player, from the splash through the tutorial.
  const context = await phone(browser);
  const page = await context.newPage();
  watch(page, problems);
  await page.goto(url + '?seed=1&now=2026-12-22T09:00:00Z');
  await started(page);
  await page.waitForFunction(() => Module._cw_frames() > 30 && !capeworks.picturesPending());
  if (!(await texts(page)).some((t) => t.includes('Loading the agency'))) fail('the splash shows no "Loading the agency"');
  const splash = await drawn(page);
  if (splash.lit < 0.5 || splash.colours < 40) fail(`the splash looks blank: ${JSON.stringify(splash)}`);
  await page.screenshot({ path: join(out, 'splash.png') });

  await playByTouch(page, 'tutorial_new_game.cwscript', readFileSync(join(scripts, 'tutorial_new_game.cwscript'), 'utf8'), out);
  const heard = await page.evaluate(() => ({ state: CW.audio && CW.audio.state, voices: Object.keys(CW.voices).length }));
  if (heard.state !== 'running' || heard.voices === 0) fail(`no sound after the touches: ${JSON.stringify(heard)}`);
  const room = await drawn(page);
  if (room.lit < 0.3 || room.colours < 40) fail(`the control room looks blank: ${JSON.stringify(room)}`);
  await page.screenshot({ path: join(out, 'after_tutorial.png') });

  // The autosave runs every second; a reload starts from what it wrote.
  await page.waitForTimeout(1500);
  const before = await page.evaluate(() => capeworks.state());
  await page.reload();
  await started(page);
  await page.waitForFunction(() => Module._cw_frames() > 6 * 60, null, { timeout: 30000 });
  const after = await page.evaluate(() => capeworks.state());
  for (const key of ['TutorialCompleted', 'Hero[0,0]', 'HeroHeight', 'Hero[0,3]'])
    if (saveValue(after, key) !== saveValue(before, key))
      fail(`after the reload ${key} is ${saveValue(after, key)}, not ${saveValue(before, key)}`);
  const shown = await texts(page);
  if (shown.some((t) => t.includes('Welcome to the Capeworks'))) fail('the reload started the tutorial again');
  // The agency opens on the control room, with the report of the time away.
  if (!shown.some((t) => t.includes('While you were away'))) fail(`no away report after the reload: ${shown.join(' | ')}`);

  // Every file is in the offline cache: the game starts with no network.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: 20000 });
  await context.setOffline(true);
  await page.reload();
  await started(page);
  await page.waitForFunction(() => Module._cw_frames() > 6 * 60 && !capeworks.picturesPending(), null, { timeout: 30000 });
  if (saveValue(await page.evaluate(() => capeworks.state()), 'Hero[0,0]') !== 'Roach') fail('offline, the agency is lost');
  await page.screenshot({ path: join(out, 'offline.png') });
  await context.close();

  // A hero named through the page's text field, from a prepared agency.
  const naming = await phone(browser);
  const lab = await naming.newPage();
  watch(lab, problems);
  await lab.goto(url + '?scripted');
  const ini = readFileSync(join(scripts, 'lab_rename.ini'), 'utf8');
  await putSave(lab, ini);
  await lab.goto(url + '?seed=1&now=2026-12-22T09:00:00Z');
  await started(lab);
  await playByTouch(lab, 'lab_rename.cwscript', readFileSync(join(scripts, 'lab_rename.cwscript'), 'utf8'), out);
  await naming.close();
} catch (e) {
  fail(String(e.stack || e));
} finally {
  await browser.close();
  server.close();
}
if (problems.length) fail(problems.join('\n'));
console.log(`browser: 1 passed, 0 failed (screenshots in ${out})`);
