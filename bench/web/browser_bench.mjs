// The web build in headless Chromium (software WebGL): what the browser downloads, what a
// first and a second visit move over the network, how soon the page draws and the game can be
// played, and what a frame costs the page's main thread on the largest map. Needs the web
// build and tests/browser's driver (see docs/performance.md):
//   node bench/web/browser_bench.mjs [--loads N] [--site DIR] [--server SCRIPT] [--visits-at ADDRESS]
//                                    [--frames-only] [--start-only] [--cpu-profile FILE] [--count-calls]
// --site and --server measure another build or server (an older release, for a before figure).
// --visits-at makes the two visits on another address of this machine, for example its network
// address, which is not a secure origin (no service worker), as a phone sees ./run.sh --web.
// --frames-only measures only the frame on the walk, --start-only only the first frame and
// playable of the fresh loads (for before and after runs in turns); --cpu-profile writes the page's CPU profile of
// the walk at 390 x 844 (open it in Chromium's DevTools); --count-calls counts the WebGL calls and
// the bytes written into buffers in each frame of the walk (the counting itself slows the frame).
import { spawn, execFileSync } from "node:child_process";
import { createServer, connect } from "node:net";
import { readdirSync, statSync, existsSync, rmSync, writeFileSync } from "node:fs";
import { join, resolve } from "node:path";

import * as browserTest from "../../tests/browser/support.mjs";
// The driver tests/browser pins (`npm ci` there).
import { chromium } from "../../tests/browser/node_modules/playwright-core/index.mjs";

const option = (name, fallback) => {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
};
const loads = Number(option("--loads", "5"));
const site = resolve(option("--site", browserTest.site));
const serverScript = resolve(option("--server", join(browserTest.repo, "scripts/serve_web.mjs")));
const visitsAt = option("--visits-at", "127.0.0.1");
const framesOnly = process.argv.includes("--frames-only");
const startOnly = process.argv.includes("--start-only");
const cpuProfile = option("--cpu-profile", null);
const countCalls = process.argv.includes("--count-calls");
// The largest map, and a walk over it past three bushes the first pump can take.
const largestMap = 9;
const walk = [[8.5, -6.0], [-6.9, 4.6], [27.8, -14.1]];
const viewports = [
  { name: "390x844 at 3x", width: 390, height: 844, scale: 3, mobile: true },
  { name: "1280x720 at 1x", width: 1280, height: 720, scale: 1, mobile: false },
];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
// Chromium's last writes may still land while the folder goes.
const removeProfile = (dir) => rmSync(dir, { recursive: true, force: true, maxRetries: 5, retryDelay: 200 });

// Each file the browser may fetch, with its size as sent compressed (the site's own .gz and .br
// neighbours where it has them, else compressed here with gzip -9 and brotli -q 11).
function downloadSizes() {
  const rows = [];
  for (const name of readdirSync(site).sort()) {
    const path = join(site, name);
    if (!statSync(path).isFile() || /\.(gz|br)$/.test(name)) continue;
    const compressed = (suffix, command, args) => (existsSync(path + suffix) ? statSync(path + suffix).size
      : execFileSync(command, [...args, path], { maxBuffer: 1 << 26 }).length);
    rows.push({
      file: name, bytes: statSync(path).size,
      gzip: compressed(".gz", "gzip", ["-9", "-n", "-c"]), brotli: compressed(".br", "brotli", ["-q", "11", "-c"]),
    });
  }
  return rows;
}

function startSiteServer() {
  const child = spawn(process.execPath, [serverScript, site, "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolvePromise, reject) => {
    let text = "";
    child.stdout.on("data", (part) => {
      text += part;
      const match = text.match(/serving http:\/\/[^:]+:(\d+)\//);
      if (match) resolvePromise({ port: Number(match[1]), stop: () => child.kill("SIGKILL") });
    });
    child.on("exit", () => reject(new Error(`the server stopped: ${text}`)));
  });
}

// A proxy in front of the server that counts every byte it carries, both ways.
async function startCountingProxy(port) {
  const counter = { bytes: 0, lastAt: Date.now() };
  const sockets = new Set();
  const proxy = createServer((client) => {
    const upstream = connect(port, "127.0.0.1");
    sockets.add(client);
    sockets.add(upstream);
    const count = (part) => { counter.bytes += part.length; counter.lastAt = Date.now(); };
    client.on("data", count);
    upstream.on("data", count);
    client.pipe(upstream);
    upstream.pipe(client);
    const close = () => { client.destroy(); upstream.destroy(); sockets.delete(client); sockets.delete(upstream); };
    client.on("close", close);
    upstream.on("close", close);
    client.on("error", close);
    upstream.on("error", close);
  });
  await new Promise((r) => proxy.listen(0, visitsAt, r));
  return {
    url: `http://${visitsAt}:${proxy.address().port}/`,
    counter,
    // Resolves once nothing has moved for quietMs.
    quiet: async (quietMs = 1500) => { while (Date.now() - counter.lastAt < quietMs) await sleep(100); },
    stop: () => { for (const s of sockets) s.destroy(); proxy.close(); },
  };
}

// Chromium on a profile, closed the way a user closes it, so its caches are written out.
async function launch(profile) {
  const args = [
    "--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader",
    "--remote-debugging-port=0", `--user-data-dir=${profile}`, "about:blank",
  ];
  if (process.getuid && process.getuid() === 0) args.unshift("--no-sandbox");
  const child = spawn(browserTest.chromiumPath(), args, { detached: true, stdio: ["ignore", "ignore", "pipe"] });
  const exited = new Promise((r) => child.on("exit", r));
  const endpoint = await new Promise((resolvePromise, reject) => {
    let text = "";
    // Only for the start: a browser that started runs as long as its measurement takes.
    const giveUp = setTimeout(() => {
      try { process.kill(-child.pid, "SIGKILL"); } catch {}
      reject(new Error(`chromium did not start: ${text}`));
    }, 30000);
    child.stderr.on("data", (part) => {
      text += part;
      const match = text.match(/DevTools listening on (ws:\S+)/);
      if (match) {
        clearTimeout(giveUp);
        resolvePromise(match[1]);
      }
    });
  });
  let browser;
  try {
    browser = await chromium.connectOverCDP(endpoint);
  } catch (error) {
    process.kill(-child.pid, "SIGKILL");
    throw error;
  }
  return {
    context: browser.contexts()[0],
    close: async () => {
      try {
        const session = await browser.newBrowserCDPSession();
        await session.send("Browser.close");
      } catch {}
      await Promise.race([exited, sleep(10000)]);
      try { process.kill(-child.pid, "SIGKILL"); } catch {}
      await exited;
    },
  };
}

// Times every animation frame's work on the page, and notes when the game first shows its
// game scene with its objects started: the first frame a player can play.
const frameProbe = (counting) => {
  const request = window.requestAnimationFrame.bind(window);
  const probe = { record: false, costs: [], playableAt: null, calls: 0, bytes: 0, perFrame: [] };
  window.sweepdayBench = probe;
  if (counting) {
    const gl = WebGL2RenderingContext.prototype;
    for (const name of Object.getOwnPropertyNames(gl)) {
      const descriptor = Object.getOwnPropertyDescriptor(gl, name);
      if (typeof descriptor.value !== "function" || name === "constructor") continue;
      const call = descriptor.value;
      const uploads = name === "bufferSubData" || name === "bufferData";
      gl[name] = function (...args) {
        probe.calls += 1;
        if (uploads && args[2] && args[2].byteLength !== undefined) {
          // (target, offset, view, srcOffset, length): a length given counts in elements
          const element = args[2].BYTES_PER_ELEMENT ?? 1;
          probe.bytes += args[4] !== undefined ? args[4] * element : args[2].byteLength - (args[3] ?? 0) * element;
        }
        return call.apply(this, args);
      };
    }
  }
  window.requestAnimationFrame = (callback) => request((time) => {
    probe.calls = 0;
    probe.bytes = 0;
    const start = performance.now();
    callback(time);
    const end = performance.now();
    if (probe.record) probe.costs.push(end - start);
    if (probe.record && counting) probe.perFrame.push([probe.calls, probe.bytes]);
    if (probe.playableAt === null && window.sweepdayFirstFrameAt && window.sweepday_state) {
      const state = window.sweepday_state();
      if (state && state.scene === "GameDay" && state.player) probe.playableAt = end;
    }
  });
};

async function openPage(context, url, viewport = viewports[0]) {
  const { page, cdp } = await browserTest.openGame(context, null);
  await cdp.send("Emulation.setDeviceMetricsOverride", {
    width: viewport.width, height: viewport.height, deviceScaleFactor: viewport.scale, mobile: viewport.mobile,
  });
  await page.addInitScript(frameProbe, countCalls);
  if (url) await page.goto(url);
  page.cdp = cdp;
  return page;
}

const waitPlayable = (page) =>
  page.waitForFunction(() => window.sweepdayBench?.playableAt !== null, null, { timeout: 60000, polling: 50 });

async function visits(proxy) {
  const profile = browserTest.newProfile();
  try {
    const moved = [];
    for (let visit = 0; visit < 2; ++visit) {
      const browser = await launch(profile);
      try {
        await proxy.quiet(300);
        proxy.counter.bytes = 0;
        const page = await openPage(browser.context, proxy.url);
        await waitPlayable(page);
        // The service worker (where the page is a secure origin) has kept its files.
        await page.evaluate(() => navigator.serviceWorker?.ready);
        await proxy.quiet();
        moved.push(proxy.counter.bytes);
      } finally {
        await browser.close();
      }
    }
    return { first: moved[0], second: moved[1] };
  } finally {
    removeProfile(profile);
  }
}

async function startTimes(url) {
  const firstFrames = [];
  const playable = [];
  for (let i = 0; i < loads; ++i) {
    const profile = browserTest.newProfile();
    const browser = await launch(profile);
    try {
      const page = await openPage(browser.context, url);
      await waitPlayable(page);
      const times = await page.evaluate(() => ({ first: window.sweepdayFirstFrameAt, playable: window.sweepdayBench.playableAt }));
      firstFrames.push(times.first);
      playable.push(times.playable);
    } finally {
      await browser.close();
      removeProfile(profile);
    }
  }
  return { firstFrames, playable };
}

async function frameCost(url, viewport, profileTo) {
  const profile = browserTest.newProfile();
  const browser = await launch(profile);
  try {
    const page = await openPage(browser.context, null, viewport);
    await browserTest.seedSave(page, url, [["daytotal", "i", largestMap]]);
    await page.goto(url);
    await waitPlayable(page);
    // Past the map's camera presentation.
    await page.waitForFunction(() => window.sweepday_state().time > 4, null, { timeout: 60000 });
    if (profileTo) {
      await page.cdp.send("Profiler.enable");
      await page.cdp.send("Profiler.setSamplingInterval", { interval: 200 });
      await page.cdp.send("Profiler.start");
    }
    await page.evaluate((points) => {
      window.sweepdayBench.record = true;
      for (const [x, z] of points) window.sweepday_command(`walkto ${x} ${z}`);
    }, walk);
    const [x, z] = walk[walk.length - 1];
    await page.waitForFunction(([tx, tz]) => {
      const p = window.sweepday_state().player;
      return p && Math.hypot(p.x - tx, p.z - tz) < 1;
    }, [x, z], { timeout: 120000, polling: 250 });
    const { costs, perFrame } = await page.evaluate(() => {
      window.sweepdayBench.record = false;
      return { costs: window.sweepdayBench.costs, perFrame: window.sweepdayBench.perFrame };
    });
    if (profileTo) writeFileSync(profileTo, JSON.stringify((await page.cdp.send("Profiler.stop")).profile));
    const map = (await page.evaluate(() => window.sweepday_state().map)) ?? largestMap;
    const counts = perFrame.length ? { glCalls: median(perFrame.map((f) => f[0])), bufferBytes: median(perFrame.map((f) => f[1])) } : {};
    return { viewport: viewport.name, map, frames: costs.length, medianMs: +median(costs).toFixed(3), ...counts };
  } finally {
    await browser.close();
    removeProfile(profile);
  }
}

async function printStartTimes(url) {
  const times = await startTimes(url);
  const round = (list) => list.map((t) => Math.round(t));
  console.log(`first frame: median ${Math.round(median(times.firstFrames))} ms (${round(times.firstFrames).join(", ")})`);
  console.log(`playable:    median ${Math.round(median(times.playable))} ms (${round(times.playable).join(", ")})`);
  return times;
}

const server = await startSiteServer();
const proxy = await startCountingProxy(server.port);
try {
  const url = `http://127.0.0.1:${server.port}/`;
  if (startOnly) {
    await printStartTimes(url);
  } else if (framesOnly) {
    for (const viewport of viewports) {
      const cost = await frameCost(url, viewport, viewport === viewports[0] ? cpuProfile : null);
      const counted = countCalls ? `; per frame (median) ${cost.glCalls} WebGL calls, ${cost.bufferBytes} bytes written into buffers` : "";
      console.log(`main thread per frame at ${cost.viewport}, walk on map ${cost.map}: median ${cost.medianMs} ms over ${cost.frames} frames${counted}`);
    }
  } else {
  const files = downloadSizes();
  const total = files.reduce((sum, f) => ({ gzip: sum.gzip + f.gzip, brotli: sum.brotli + f.brotli }), { gzip: 0, brotli: 0 });
  console.log("download (bytes as sent):");
  for (const f of files) console.log(`  ${f.file.padEnd(36)} ${String(f.bytes).padStart(8)} raw ${String(f.gzip).padStart(8)} gzip ${String(f.brotli).padStart(8)} brotli`);
  console.log(`  ${"everything".padEnd(36)} ${"".padStart(12)} ${String(total.gzip).padStart(8)} gzip ${String(total.brotli).padStart(8)} brotli`);

  const moved = await visits(proxy);
  console.log(`bytes moved at ${visitsAt}: first visit ${moved.first} (${(moved.first / total.gzip).toFixed(3)} x the gzip download, ${(moved.first / total.brotli).toFixed(3)} x the brotli), second visit ${moved.second}`);

  const times = await printStartTimes(url);

  const costs = [];
  for (const viewport of viewports) {
    const cost = await frameCost(url, viewport, viewport === viewports[0] ? cpuProfile : null);
    costs.push(cost);
    console.log(`main thread per frame at ${cost.viewport}, walk on map ${cost.map}: median ${cost.medianMs} ms over ${cost.frames} frames`);
  }
  console.log(JSON.stringify({
    download: { gzip: total.gzip, brotli: total.brotli, files },
    moved,
    firstFrameMs: Math.round(median(times.firstFrames)),
    playableMs: Math.round(median(times.playable)),
    frameCosts: costs,
  }));
  }
} finally {
  proxy.stop();
  server.stop();
}
