// Drawing only what changed, in the browser: on the control room with
// heroes walking, a frame painted in part must leave the canvas as the same
// frame painted whole does (the page paints it both ways and compares), the
// walking must cost boxes, not the canvas; and a still screen paints nothing.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { arg, closeAwayReport, fail, launch, openAgency, outFolder, phone, serveSite, source, watch } from './harness.mjs';

const site = arg('site', join(source, 'build-web/site'));
const out = outFolder(arg('out', join(source, 'build/web-runs/drawing')));
const problems = [];
const { server, url } = await serveSite(site);
const browser = await launch();

const counts = (page) => page.evaluate(() => capeworks.drawCounts());
const less = (a, b) => Object.fromEntries(Object.keys(a).map((k) => [k, a[k] - b[k]]));

// Every channel of a frame painted in part within this of the whole frame's
// (the canvas's smoothing may round a shade apart at a box's edge).
const TOLERANCE = 2;

// The away report of an agency with no hero at work, once its figures have
// counted up: nothing moves, so nothing is painted.
async function stillScreen(name, ini) {
  const context = await phone(browser, { deviceScaleFactor: 3 });
  const page = await context.newPage();
  watch(page, problems);
  await openAgency(page, url, readFileSync(join(source, ini), 'utf8'));
  await page.waitForFunction(() => capeworks.texts().includes('While you were away'), null, { timeout: 60000 });
  let before = await counts(page);
  for (let settled = 0, waited = 0; settled < 4; waited++) {
    if (waited > 80) fail(`${name}: the away report never stops painting`);
    await page.waitForTimeout(250);
    const now = await counts(page);
    settled = now.paints === before.paints && now.part === before.part && now.whole === before.whole ? settled + 1 : 0;
    before = now;
  }
  await page.waitForTimeout(3000);
  const still = less(await counts(page), before);
  if (still.whole || still.part || still.paints) fail(`${name}: a still screen painted: ${JSON.stringify(still)}`);
  await context.close();
}

async function room(name, ini) {
  // A phone of pixel ratio 3, whose canvas holds 2 device pixels to a CSS pixel.
  const context = await phone(browser, { deviceScaleFactor: 3 });
  const page = await context.newPage();
  watch(page, problems);
  await openAgency(page, url, readFileSync(join(source, ini), 'utf8'));
  await closeAwayReport(page);

  // The room, heroes walking: painted in part, a small share of the canvas.
  const c0 = await counts(page);
  await page.waitForTimeout(2000);
  const moving = less(await counts(page), c0);
  const size = await page.evaluate(() => document.getElementById('game').width * document.getElementById('game').height);
  if ((await page.evaluate(() => capeworks.texts())).includes('While you were away')) fail(`${name}: the away report stays open`);
  if (moving.part < 10 || moving.whole > 0) fail(`${name}: walking heroes were not painted in part: ${JSON.stringify(moving)}`);
  if (moving.pixels / moving.part > 0.25 * size) fail(`${name}: a frame painted ${moving.pixels / moving.part} of ${size} pixels`);

  // Frames with motion, each painted in part and then whole.
  for (let i = 1; i <= 6; i++) {
    await page.evaluate(() => capeworks.checkNextFrame());
    await page.waitForFunction((n) => capeworks.checks().length >= n, i, { timeout: 10000 });
    await page.waitForTimeout(100 * i);
  }
  const checks = await page.evaluate(() => capeworks.checks());
  const off = checks.filter((c) => c.worst > TOLERANCE);
  if (off.length) fail(`${name}: frames painted in part differ from whole ones: ${JSON.stringify(checks)}`);
  await page.screenshot({ path: join(out, `${name}.png`) });
  await context.close();
}

try {
  await stillScreen('still_report', 'tests/scripts/settings_tour.ini');
  await room('room_2_heroes', 'tests/scripts/control_room_deploy.ini');
  await room('room_199_heroes', 'tests/crash/agency-199-at-work.ini');
} catch (e) {
  fail(String(e.stack || e));
} finally {
  await browser.close();
  server.close();
}
if (problems.length) fail(problems.join('\n'));
console.log(`drawing: 3 passed, 0 failed (screenshots in ${out})`);
