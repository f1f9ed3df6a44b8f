// Serves the web build's site folder over HTTP:
//   node scripts/serve_web.mjs SITE [--host H]... [--port P]
// Each --host is an address to listen on (127.0.0.1 when none is given); all share one port
// (port 0 picks a free one). Prints "serving http://HOST:PORT/" for each once it listens.
//
// Only files inside SITE are served; anything else is a 404. A file's precompressed
// neighbour (NAME.br, NAME.gz) is sent when the browser accepts that encoding. Every answer
// carries an ETag and Last-Modified, and a matching If-None-Match or If-Modified-Since gets a
// 304. Files whose names carry a content hash may be kept for a year; the rest are revalidated.
//
// The server is open to a whole network, so it bounds what a client can hold: open
// connections in all and per address, and how long a connection may sit idle or take to send
// its request. Connections beyond a bound get a 503 and are closed at once.
import { createServer } from "node:http";
import { createHash } from "node:crypto";
import { readFile, realpath, stat } from "node:fs/promises";
import { resolve, sep, extname } from "node:path";
import { fileURLToPath } from "node:url";

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png",
};
// Preferred first.
const ENCODINGS = [{ name: "br", suffix: ".br" }, { name: "gzip", suffix: ".gz" }];
// "sweepday.0123456789abcdef.wasm": the build names a file after its contents.
const HASHED_NAME = /\.[0-9a-f]{16}\.[a-z]+$/;

export const LIMITS = {
  connections: 512,
  connectionsPerAddress: 32,
  idleMs: 10_000,
  headersMs: 10_000,
  requestMs: 30_000,
};

const REFUSAL_TEXT = "Too many connections: try again in a few seconds.\n";
const REFUSAL = "HTTP/1.1 503 Service Unavailable\r\nConnection: close\r\nRetry-After: 5\r\n" +
  `Content-Type: text/plain\r\nContent-Length: ${REFUSAL_TEXT.length}\r\n\r\n${REFUSAL_TEXT}`;

// The accepted encodings of an Accept-Encoding header, those with q=0 left out.
function acceptedEncodings(header) {
  const accepted = new Set();
  for (const part of String(header ?? "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => p.trim()).find((p) => p.startsWith("q="));
    if (name && !(q && Number(q.slice(2)) === 0)) accepted.add(name);
  }
  return accepted;
}

function etagMatches(header, etag) {
  return String(header).split(",").some((tag) => {
    const t = tag.trim();
    return t === "*" || t === etag || t === `W/${etag}`;
  });
}

// The file's bytes and validators, read again only when its size or time changes.
const files = new Map();
async function load(path) {
  const info = await stat(path);
  if (!info.isFile()) throw new Error("not a file");
  const known = files.get(path);
  if (known && known.size === info.size && known.mtimeMs === info.mtimeMs) return known;
  const body = await readFile(path);
  const entry = {
    size: info.size, mtimeMs: info.mtimeMs, body,
    etag: `"${createHash("sha256").update(body).digest("base64url").slice(0, 22)}"`,
    lastModified: new Date(Math.floor(info.mtimeMs / 1000) * 1000),
  };
  files.set(path, entry);
  return entry;
}

// The file a request path names inside root, or null for anything that leads outside it.
async function locate(root, urlPath) {
  let path;
  try {
    path = decodeURIComponent(new URL(urlPath, "http://x").pathname);
  } catch {
    return null;
  }
  if (path.includes("\0")) return null;
  if (path.endsWith("/")) path += "index.html";
  const file = resolve(root, "." + path);
  if (!file.startsWith(root + sep)) return null;
  // A link inside the folder must not lead out of it either.
  try {
    const real = await realpath(file);
    return real.startsWith(root + sep) ? file : null;
  } catch {
    return null;
  }
}

async function answer(root, request, response) {
  if (request.method !== "GET" && request.method !== "HEAD") {
    response.writeHead(405, { Allow: "GET, HEAD", "Content-Length": 0 }).end();
    return;
  }
  const file = await locate(root, request.url);
  let original;
  try {
    if (!file) throw new Error("outside");
    original = await load(file);
  } catch {
    response.writeHead(404, { "Content-Length": 0 }).end();
    return;
  }
  const accepted = acceptedEncodings(request.headers["accept-encoding"]);
  let chosen = { entry: original, encoding: null };
  for (const encoding of ENCODINGS) {
    if (!accepted.has(encoding.name)) continue;
    try {
      chosen = { entry: await load(file + encoding.suffix), encoding: encoding.name };
      break;
    } catch {
      // No precompressed neighbour in this encoding.
    }
  }
  const { entry, encoding } = chosen;
  const headers = {
    "Content-Type": TYPES[extname(file)] ?? "application/octet-stream",
    ETag: entry.etag,
    "Last-Modified": original.lastModified.toUTCString(),
    "Cache-Control": HASHED_NAME.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
    Vary: "Accept-Encoding",
  };
  if (encoding) headers["Content-Encoding"] = encoding;

  const ifNoneMatch = request.headers["if-none-match"];
  const ifModifiedSince = Date.parse(request.headers["if-modified-since"] ?? "");
  const fresh = ifNoneMatch !== undefined ? etagMatches(ifNoneMatch, entry.etag)
    : !Number.isNaN(ifModifiedSince) && original.lastModified.getTime() <= ifModifiedSince;
  if (fresh) {
    response.writeHead(304, headers).end();
    return;
  }
  headers["Content-Length"] = entry.body.length;
  response.writeHead(200, headers);
  response.end(request.method === "HEAD" ? undefined : entry.body);
}

// Listens on every host at one port; resolves with the port once all listen.
export async function serveSite(siteFolder, hosts, port, limits = LIMITS) {
  const root = await realpath(resolve(siteFolder));
  const open = new Map();  // remote address → connections open
  let total = 0;
  const servers = [];
  // Refused sockets get their 503 here; the HTTP side still parses what they send, and must
  // not answer it.
  const refused = new WeakSet();
  const admit = (socket) => {
    const address = socket.remoteAddress ?? "";
    const mine = open.get(address) ?? 0;
    if (total >= limits.connections || mine >= limits.connectionsPerAddress) {
      refused.add(socket);
      socket.end(REFUSAL);
      setTimeout(() => socket.destroy(), 1000).unref();
      return;
    }
    total += 1;
    open.set(address, mine + 1);
    socket.once("close", () => {
      total -= 1;
      const left = open.get(address) - 1;
      if (left > 0) open.set(address, left); else open.delete(address);
    });
  };
  for (const host of hosts) {
    const server = createServer({ connectionsCheckingInterval: 1000 }, (request, response) => {
      if (refused.has(request.socket)) return;
      answer(root, request, response).catch(() => {
        if (!response.headersSent) response.writeHead(500, { "Content-Length": 0 });
        response.end();
      });
    });
    server.headersTimeout = limits.headersMs;
    server.requestTimeout = limits.requestMs;
    server.keepAliveTimeout = Math.min(5000, limits.idleMs);
    server.timeout = limits.idleMs;
    // Past twice the cap even the refusals stop: Node closes such sockets unanswered.
    server.maxConnections = 2 * limits.connections;
    server.prependListener("connection", admit);
    server.on("timeout", (socket) => socket.destroy());
    server.on("clientError", (_error, socket) => {
      if (!refused.has(socket) && socket.writable && !socket.writableEnded) {
        socket.end("HTTP/1.1 400 Bad Request\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
      }
      socket.destroy();
    });
    await new Promise((resolveListen, reject) => {
      server.once("error", reject);
      server.listen(port, host, () => { server.off("error", reject); resolveListen(); });
    });
    port = server.address().port;
    servers.push(server);
  }
  return { port, close: () => Promise.all(servers.map((s) => new Promise((r) => { s.close(r); s.closeAllConnections?.(); }))) };
}

const isMain = process.argv[1] && resolve(process.argv[1]) === fileURLToPath(import.meta.url);
if (isMain) {
  const args = process.argv.slice(2);
  const hosts = [];
  let port = 0;
  for (let i = 1; i < args.length; ++i) {
    if (args[i] === "--host" && i + 1 < args.length) hosts.push(args[++i]);
    else if (args[i] === "--port" && i + 1 < args.length) port = Number(args[++i]);
  }
  if (hosts.length === 0) hosts.push("127.0.0.1");
  if (!args[0] || !Number.isInteger(port) || port < 0 || port > 65535) {
    console.error("usage: node scripts/serve_web.mjs SITE [--host H]... [--port P]");
    process.exit(2);
  }
  try {
    const served = await serveSite(args[0], hosts, port);
    for (const host of hosts) console.log(`serving http://${host.includes(":") ? `[${host}]` : host}:${served.port}/`);
  } catch (error) {
    console.error(`serve_web: ${error.message}`);
    process.exit(1);
  }
}
