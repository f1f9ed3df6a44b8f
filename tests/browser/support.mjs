// What the browser tests share: the site server, Chromium from the system (started by us,
// so a test can kill the whole browser), a phone-sized touch page, and touches through CDP.
import { spawn, execFileSync } from "node:child_process";
import { mkdtempSync, mkdirSync, rmSync, existsSync, writeFileSync } from "node:fs";
import { tmpdir, networkInterfaces } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
export const repo = resolve(here, "../..");
export const site = process.env.SWEEPDAY_SITE ?? join(repo, "build/web/site");

// A phone in portrait: CSS pixels, device pixel ratio 3.
export const phone = { width: 390, height: 844, scale: 3 };

// How long any wait for the game may take before the test gives up. Every wait ends as soon as
// what it waits for has happened, so this only decides how long a failing test takes to say so;
// it is generous because a busy two-core machine renders WebGL in software many times slower.
export const patience = 180000;

// Reads lines from a child's output until one matches; the match, or a rejection after `ms`.
function waitForLine(stream, pattern, ms, what) {
  return new Promise((resolvePromise, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error(`${what}: no ${pattern} within ${ms} ms; got: ${text}`)), ms);
    stream.on("data", (chunk) => {
      text += chunk;
      const match = text.match(pattern);
      if (match) {
        clearTimeout(timer);
        resolvePromise(match);
      }
    });
  });
}

// The site on a free port of `host` (the server's default, loopback, unless given).
export async function startServer({ host } = {}) {
  if (!existsSync(join(site, "index.html"))) throw new Error(`no web build in ${site}: build the web preset first`);
  const args = [join(repo, "scripts/serve_web.mjs"), site, "--port", "0"];
  if (host) args.push("--host", host);
  const child = spawn(process.execPath, args, { stdio: ["ignore", "pipe", "inherit"] });
  const [, url] = await waitForLine(child.stdout, /serving (\S+)/, patience, "the site server");
  return { url, stop: () => child.kill("SIGKILL") };
}

export function chromiumPath() {
  return process.env.CHROMIUM ?? execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
}

export function newProfile() {
  return mkdtempSync(join(tmpdir(), "sweepday-profile-"));
}

// Chromium's "Block cookies and site data" for every site, in a profile not yet started.
export function blockSiteData(profile) {
  mkdirSync(join(profile, "Default"), { recursive: true });
  writeFileSync(join(profile, "Default", "Preferences"),
                JSON.stringify({ profile: { default_content_setting_values: { cookies: 2 } } }));
}

// This machine's address on its network, as a phone there opens the game: plain http on it is
// not a secure origin (no Web Locks, no service worker), unlike loopback.
export function networkAddress() {
  for (const addresses of Object.values(networkInterfaces())) {
    for (const address of addresses ?? []) {
      if (address.family === "IPv4" && !address.internal) return address.address;
    }
  }
  throw new Error("this machine has no network address other than loopback to serve the site on");
}

export function removeProfile(dir) {
  rmSync(dir, { recursive: true, force: true });
}

// Chromium on a profile folder, headless with software WebGL, in a process group of its own
// so that kill() takes the whole browser down at once, as a crash or a phone's OOM killer does.
export async function launchBrowser(profile) {
  const args = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader",
    "--remote-debugging-port=0", `--user-data-dir=${profile}`, "about:blank",
  ];
  if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
  const child = spawn(chromiumPath(), args, { detached: true, stdio: ["ignore", "ignore", "pipe"] });
  const exited = new Promise((resolvePromise) => child.on("exit", resolvePromise));
  const [, endpoint] = await waitForLine(child.stderr, /DevTools listening on (ws:\S+)/, patience, "chromium");
  const browser = await chromium.connectOverCDP(endpoint);
  browser.contexts()[0].setDefaultTimeout(patience);
  return {
    browser,
    context: browser.contexts()[0],
    kill: async () => {
      try { process.kill(-child.pid, "SIGKILL"); } catch {}
      await exited;
    },
    close: async () => {
      await browser.close().catch(() => {});
      try { process.kill(-child.pid, "SIGKILL"); } catch {}
      await exited;
    },
  };
}

// Runs body with a browser on a fresh profile (`prepare` may change the profile before the
// start), closed and removed however the body ends.
export async function withBrowser(body, prepare = async () => {}) {
  const profile = newProfile();
  let browser;
  try {
    await prepare(profile);
    browser = await launchBrowser(profile);
    await body(browser, profile);
  } finally {
    await browser?.close();
    removeProfile(profile);
  }
}

// Runs before with a browser on a fresh profile, kills the whole browser as a crash would, then
// runs after with a new browser on the same profile, handing it what before returned.
export async function acrossAKill(before, after) {
  const profile = newProfile();
  try {
    let kept;
    let browser = await launchBrowser(profile);
    try {
      kept = await before(browser);
    } finally {
      await browser.kill();
    }
    browser = await launchBrowser(profile);
    try {
      await after(browser, kept);
    } finally {
      await browser.close();
    }
  } finally {
    removeProfile(profile);
  }
}

// The game's `state` line, as an object.
export const state = (page) => page.evaluate(() => window.sweepday_state());

// A page the size of a phone that takes touches, with the game's console kept for messages.
export async function openGame(context, url) {
  const page = context.pages()[0] ?? (await context.newPage());
  const cdp = await context.newCDPSession(page);
  await cdp.send("Emulation.setDeviceMetricsOverride", {
    width: phone.width, height: phone.height, deviceScaleFactor: phone.scale, mobile: true,
  });
  await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  const log = [];
  page.on("console", (message) => log.push(message.text()));
  page.on("pageerror", (error) => log.push(String(error)));
  if (url) await page.goto(url);
  return { page, cdp, log };
}

// Waits until the game has drawn and its scene is the one named, with its objects started.
export async function waitForScene(page, scene, ms = patience) {
  const built = await page.waitForFunction(
    (name) => window.sweepdayFirstFrameAt && window.sweepday_state && window.sweepday_state()?.scene === name &&
      { frame: window.sweepday_state().frame },
    scene, { timeout: ms, polling: 100 });
  // A scene is built at the end of a frame and starts its objects in the next one: until then
  // the state shows its name but not yet the player.
  const { frame } = await built.jsonValue();
  await page.waitForFunction((at) => window.sweepday_state().frame > at, frame, { timeout: ms, polling: "raf" });
}

// Waits until the game has run `count` more frames.
export async function waitForFrames(page, count) {
  const frame = await page.evaluate(() => window.sweepday_state().frame);
  await page.waitForFunction((until) => window.sweepday_state().frame >= until, frame + count, { polling: "raf" });
}

// Waits for `count` of the browser's animation frames, which go on while the game is paused.
export async function waitForBrowserFrames(page, count) {
  await page.evaluate((left) => new Promise((resolvePromise) => {
    const tick = () => (--left <= 0 ? resolvePromise() : requestAnimationFrame(tick));
    requestAnimationFrame(tick);
  }), count);
}

// One finger: down at `from`, through `steps` moves to `to` over `ms`, held there until
// `holdUntil()` resolves true (checked between the finger's moves), lifted.
export async function touchDrag(cdp, from, to, { steps = 10, ms = 300, holdUntil = null } = {}) {
  const point = (p) => [{ x: p.x, y: p.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from) });
  for (let i = 1; i <= steps; ++i) {
    const at = { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps };
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(at) });
    await new Promise((r) => setTimeout(r, ms / steps));
  }
  const deadline = Date.now() + patience;
  while (holdUntil && !(await holdUntil())) {
    if (Date.now() > deadline) throw new Error(`the finger was held for ${patience} ms without the awaited effect`);
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(to) });
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

export async function touchTap(cdp, at) {
  await touchDrag(cdp, at, at, { steps: 1, ms: 50 });
}

// Seeds the game's IndexedDB save of the site's origin with [key, type, value] entries before
// the game has opened it, from a page of the same origin that is not the game.
export async function seedSave(page, url, entries) {
  await page.goto(new URL("manifest.webmanifest", url).href);
  await page.evaluate((list) => new Promise((resolvePromise, reject) => {
    // Whatever version the game left it at.
    const request = indexedDB.open("sweepday");
    request.onupgradeneeded = () => request.result.createObjectStore("prefs");
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const transaction = request.result.transaction("prefs", "readwrite");
      for (const [key, type, value] of list) transaction.objectStore("prefs").put([type, value], key);
      transaction.oncomplete = () => { request.result.close(); resolvePromise(); };
      transaction.onerror = () => reject(transaction.error);
    };
  }), entries);
}

// How a screenshot spreads over colours: the share of its most common colour (quantised) and
// how many colours it has. A blank or single-colour page has one colour at share 1.
export async function screenshotColours(page, png) {
  return page.evaluate(async (data) => {
    const image = await createImageBitmap(await (await fetch(`data:image/png;base64,${data}`)).blob());
    const canvas = new OffscreenCanvas(image.width, image.height);
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const counts = new Map();
    for (let i = 0; i < pixels.length; i += 4) {
      const key = ((pixels[i] >> 4) << 8) | ((pixels[i + 1] >> 4) << 4) | (pixels[i + 2] >> 4);
      counts.set(key, (counts.get(key) ?? 0) + 1);
    }
    return { colours: counts.size, topShare: Math.max(...counts.values()) / (pixels.length / 4) };
  }, png.toString("base64"));
}
