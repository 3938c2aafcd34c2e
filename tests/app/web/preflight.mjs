// Before the browser tests: the Node.js running them and the chromium they
// drive must be new enough for the pinned playwright-core. An old one is
// named with what it needs, instead of failing each test on its own way.
//   node tests/app/web/preflight.mjs        (CHROMIUM=PATH for another browser)
import { execFileSync } from 'node:child_process';
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { findChromium } from './chromium.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const problems = [];

function major(version) {
  const m = /(\d+)\.\d+/.exec(version || '');
  return m ? Number(m[1]) : NaN;
}

let client;
try {
  client = JSON.parse(readFileSync(join(here, 'node_modules/playwright-core/package.json'), 'utf8'));
} catch {
  console.error('preflight: playwright-core is not installed in tests/app/web (make web-test-deps installs it)');
  process.exit(1);
}

// The client's own floor for Node.js, ">=N" in its package.json.
const wantNode = major(((client.engines || {}).node || '').replace(/^>=\s*/, '') + '.0');
const haveNode = major(process.versions.node);
if (!(haveNode >= wantNode))
  problems.push(`Node.js ${process.versions.node} (${process.execPath}) is older than playwright-core ` +
                `${client.version} needs (${client.engines.node}); Debian 12's nodejs package is new enough`);

// The chromium this client was made for; an older one lacks what it drives.
const built = JSON.parse(readFileSync(join(here, 'node_modules/playwright-core/browsers.json'), 'utf8'));
const wantChromium = major(built.browsers.find((b) => b.name === 'chromium').browserVersion);
const chromium = findChromium();
if (!chromium) {
  problems.push('no chromium on PATH (Debian package chromium, or set CHROMIUM)');
} else {
  let version = '';
  try {
    version = execFileSync(chromium, ['--version'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'],
                                                       timeout: 30000 });
  } catch (e) {
    problems.push(`${chromium} --version failed: ${String(e.message || e).split('\n')[0]}`);
  }
  const have = major(version.replace(/^\D*/, ''));
  if (version && !(have >= wantChromium))
    problems.push(`${chromium} is ${version.trim()}, older than the chromium ${wantChromium} that ` +
                  `playwright-core ${client.version} drives`);
}

if (problems.length) {
  for (const p of problems) console.error('preflight: ' + p);
  process.exit(1);
}
console.log(`preflight: Node.js ${process.versions.node}, chromium ${chromium}, playwright-core ${client.version}`);
