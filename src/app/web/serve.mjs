// A small web server for the browser build: serves the site folder on
// 127.0.0.1 only, compressed as a web server would send it (gzip, when the
// browser asks for it). `node serve.mjs FOLDER [PORT]` serves until it is
// stopped; tests import serve() and add folders of their own under a path.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.otf': 'font/otf',
  '.cwscript': 'text/plain; charset=utf-8',
  '.ini': 'text/plain; charset=utf-8',
};
const COMPRESSED = new Set(['.png']);  // already compressed: sent as it is

// The file a request names inside one of the folders, or null. Nothing
// outside them, no hidden files and not the build's own work folder.
function lookup(folders, urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split('?')[0]);
  } catch {
    return null;
  }
  for (const [prefix, folder] of folders) {
    if (!path.startsWith(prefix)) continue;
    const rest = normalize(path.slice(prefix.length) || 'index.html').replace(/^([/\\])+/, '');
    if (rest.split(/[/\\]/).some((part) => part.startsWith('.') || part === 'cmake')) return null;
    const file = resolve(folder, rest.endsWith(sep) || rest === '' ? join(rest, 'index.html') : rest);
    if (file !== folder && !file.startsWith(folder + sep)) return null;
    return file;
  }
  return null;
}

// Starts serving; resolves to { server, url, sent } where sent counts the
// bytes of the bodies sent so far and sent.files the paths sent in full.
export function serve({ root, port = 8000, mounts = {} }) {
  const folders = [...Object.entries(mounts), ['/', root]].map(([p, f]) => [p, resolve(f)]);
  const counter = { bytes: 0, files: [] };
  const zipped = new Map();  // file -> its gzip form, made once
  const server = createServer(async (req, res) => {
    if (req.method !== 'GET' && req.method !== 'HEAD') {
      res.writeHead(405).end();
      return;
    }
    let file = lookup(folders, req.url);
    try {
      if (file && (await stat(file)).isDirectory()) file = join(file, 'index.html');
      if (!file) throw new Error('not found');
      const info = await stat(file);
      const type = TYPES[extname(file)] || 'application/octet-stream';
      // Always checked with the server, sent again only when changed.
      const etag = `"${info.size.toString(36)}-${Math.floor(info.mtimeMs).toString(36)}"`;
      const headers = { 'Content-Type': type, 'Cache-Control': 'no-cache', ETag: etag };
      if (req.headers['if-none-match'] === etag) {
        res.writeHead(304, headers).end();
        return;
      }
      let body = await readFile(file);
      if (/\bgzip\b/.test(req.headers['accept-encoding'] || '') && !COMPRESSED.has(extname(file))) {
        const kept = zipped.get(file);
        if (kept && kept.mtime === info.mtimeMs) {
          body = kept.body;
        } else {
          body = gzipSync(body, { level: 9 });
          zipped.set(file, { mtime: info.mtimeMs, body });
        }
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = body.length;
      res.writeHead(200, headers);
      if (req.method === 'GET') {
        counter.bytes += body.length;
        counter.files.push(req.url.split('?')[0]);
        res.end(body);
      } else {
        res.end();
      }
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
    }
  });
  return new Promise((done, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      done({ server, url: `http://127.0.0.1:${server.address().port}/`, sent: counter });
    });
  });
}

if (process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const root = process.argv[2] || 'build-web/site';
  const port = Number(process.argv[3] || 8000);
  try {
    await stat(join(root, 'capeworks.js'));
  } catch {
    console.error(`serve: ${root} holds no browser build (make web)`);
    process.exit(1);
  }
  const { url } = await serve({ root, port });
  console.log(`Capeworks is served on ${url} (Ctrl-C stops)`);
}
