// The site server (scripts/serve_web.mjs) on a small site of its own: validators and 304s,
// precompressed files by Accept-Encoding, paths kept inside the site, and a flood of idle
// connections answered with refusals while others still get through.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { request } from "node:http";
import { connect } from "node:net";
import { mkdtempSync, writeFileSync, symlinkSync, mkdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { gzipSync, brotliCompressSync } from "node:zlib";
import { serveSite } from "../../scripts/serve_web.mjs";

const program = "console.log('the program, long enough to be worth compressing');\n".repeat(20);
const hashed = "sweepday.0123456789abcdef.js";
let folder;
let site;
let served;

before(async () => {
  folder = mkdtempSync(join(tmpdir(), "sweepday-serve-"));
  site = join(folder, "site");
  mkdirSync(site);
  writeFileSync(join(folder, "secret.txt"), "outside the site");
  writeFileSync(join(site, "index.html"), "<!doctype html><title>t</title>");
  writeFileSync(join(site, hashed), program);
  writeFileSync(join(site, `${hashed}.gz`), gzipSync(program));
  writeFileSync(join(site, `${hashed}.br`), brotliCompressSync(program));
  symlinkSync(join(folder, "secret.txt"), join(site, "link.txt"));
  served = await serveSite(site, ["127.0.0.1"], 0);
});
after(async () => {
  await served?.close();
  rmSync(folder, { recursive: true, force: true });
});

// One request on a connection of its own: { status, headers, body }.
function get(path, headers = {}, port = served.port, localAddress = undefined) {
  return new Promise((resolvePromise, reject) => {
    const req = request({ host: "127.0.0.1", port, path, headers, agent: false, localAddress }, (response) => {
      const parts = [];
      response.on("data", (part) => parts.push(part));
      response.on("end", () => resolvePromise({ status: response.statusCode, headers: response.headers, body: Buffer.concat(parts) }));
    });
    req.on("error", reject);
    req.end();
  });
}

test("answers carry validators, and a request that has the file gets a 304", async () => {
  const first = await get("/");
  assert.equal(first.status, 200);
  assert.match(first.headers.etag, /^"[^"]+"$/);
  assert.ok(first.headers["last-modified"]);
  assert.equal(first.headers["cache-control"], "no-cache", "the page is revalidated on every visit");
  assert.match((await get(`/${hashed}`)).headers["cache-control"], /immutable/, "a hashed name never changes contents");

  for (const [validators, status] of [
    [{ "If-None-Match": first.headers.etag }, 304],
    [{ "If-None-Match": `"other", W/${first.headers.etag}` }, 304],
    [{ "If-None-Match": '"other"' }, 200],
    [{ "If-Modified-Since": first.headers["last-modified"] }, 304],
    [{ "If-Modified-Since": "Thu, 01 Jan 1970 00:00:00 GMT" }, 200],
    // An ETag that does not match wins over a date that would.
    [{ "If-None-Match": '"other"', "If-Modified-Since": first.headers["last-modified"] }, 200],
  ]) {
    const answer = await get("/", validators);
    assert.equal(answer.status, status, JSON.stringify(validators));
    if (status === 304) assert.equal(answer.body.length, 0);
  }
});

test("a precompressed file is sent when the browser accepts its encoding", async () => {
  for (const [accept, encoding] of [
    ["gzip, deflate, br", "br"],
    ["gzip", "gzip"],
    ["br;q=0, gzip", "gzip"],
    ["identity", undefined],
    [undefined, undefined],
  ]) {
    const answer = await get(`/${hashed}`, accept ? { "Accept-Encoding": accept } : {});
    assert.equal(answer.status, 200);
    assert.equal(answer.headers["content-encoding"], encoding, `Accept-Encoding: ${accept}`);
    assert.equal(answer.headers.vary, "Accept-Encoding");
    assert.equal(answer.headers["content-type"], "text/javascript; charset=utf-8");
    const decoded = encoding === "br" ? (await import("node:zlib")).brotliDecompressSync(answer.body)
      : encoding === "gzip" ? (await import("node:zlib")).gunzipSync(answer.body) : answer.body;
    assert.equal(decoded.toString(), program);
  }
  // Each encoding is a representation of its own, with its own validator.
  const br = await get(`/${hashed}`, { "Accept-Encoding": "br" });
  const plain = await get(`/${hashed}`);
  assert.notEqual(br.headers.etag, plain.headers.etag);
  assert.equal((await get(`/${hashed}`, { "Accept-Encoding": "br", "If-None-Match": br.headers.etag })).status, 304);
  // The page has no compressed neighbour: it goes as it is.
  assert.equal((await get("/", { "Accept-Encoding": "br" })).headers["content-encoding"], undefined);
});

test("nothing outside the site folder is served", async () => {
  for (const path of ["/../secret.txt", "/%2e%2e/secret.txt", "/..%2fsecret.txt", "/link.txt", "/%00", "/%zz", "/nothing.js"]) {
    assert.equal((await get(path)).status, 404, path);
  }
});

// A connection that sends nothing: resolves with what the server wrote to it once it closes.
function idleConnection(port, localAddress) {
  const socket = connect({ host: "127.0.0.1", port, localAddress });
  let text = "";
  socket.on("data", (part) => { text += part; });
  const closed = new Promise((resolvePromise) => socket.on("close", () => resolvePromise(text)));
  socket.on("error", () => {});
  return new Promise((resolvePromise) => socket.on("connect", () => resolvePromise({ socket, closed })));
}

test("a flood of idle connections is refused with a 503 and timed out, and never locks others out", async () => {
  const limits = { connections: 4, connectionsPerAddress: 2, idleMs: 600, headersMs: 600, requestMs: 1000 };
  const small = await serveSite(site, ["127.0.0.1"], 0, limits);
  try {
    // One address takes its share; its next connection is refused, another address is not.
    const held = [await idleConnection(small.port, "127.0.0.1"), await idleConnection(small.port, "127.0.0.1")];
    const beyondShare = await get("/", {}, small.port, "127.0.0.1");
    assert.equal(beyondShare.status, 503);
    assert.match(beyondShare.body.toString(), /Too many connections/);
    assert.equal((await get("/", {}, small.port, "127.0.0.2")).status, 200);

    // With every connection held, the server refuses everyone new until the idle ones time out.
    held.push(await idleConnection(small.port, "127.0.0.3"), await idleConnection(small.port, "127.0.0.3"));
    await new Promise((r) => setTimeout(r, 50));
    assert.equal((await get("/", {}, small.port, "127.0.0.4")).status, 503);
    const idleFor = Date.now();
    await Promise.all(held.map((connection) => connection.closed));
    assert.ok(Date.now() - idleFor < 3000, "idle connections are closed within a few seconds");
    assert.equal((await get("/", {}, small.port, "127.0.0.4")).status, 200);
  } finally {
    await small.close();
  }
});
