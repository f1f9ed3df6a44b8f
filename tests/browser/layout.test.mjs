// The UI's layout in Chromium at the sizes phones, tablets and desktops have, through every panel:
// each control at least 48 x 48 CSS px, each text at least 14, everything inside the page's safe
// area, no two HUD pieces over each other, and no reward that can still be taken covered by
// another panel. The page turns through the sizes in each state, so the layout also follows a
// turned screen.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import * as browserTest from "./support.mjs";

// 390 x 844 first: the tallest in UI units, where the closed panels' resting place is taken.
const sizes = [[390, 844], [360, 640], [844, 390], [820, 1180], [1280, 720]];
const slack = 0.5;

let server;
before(async () => { server = await browserTest.startServer(); });
after(() => server?.stop());

const { state } = browserTest;
const command = (page, line) => page.evaluate((text) => window.sweepday_command(text), line);

async function setSize(cdp, [width, height]) {
  await cdp.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: true });
}

// Frames, not time: the page has laid out again after a resize once a few frames have run.
const framesLater = browserTest.waitForFrames;

async function until(page, predicate, what, ms = browserTest.patience) {
  try {
    await page.waitForFunction(predicate, null, { timeout: ms, polling: 100 });
  } catch (error) {
    throw new Error(`waiting for ${what}: ${error.message}\nstate: ${JSON.stringify(await state(page))}`);
  }
}

// In front of the client, on the side of the map's middle, where the request panel opens.
function byClient({ x, z }) {
  const reach = Math.hypot(x, z);
  const k = reach > 1.5 ? 1 - 1.5 / reach : 0;
  return [x * k, z * k];
}

async function walkTo(page, x, z) {
  await command(page, `walkto ${x} ${z}`);
  await page.waitForFunction(([tx, tz]) => {
    const p = window.sweepday_state().player;
    return Math.hypot(p.x - tx, p.z - tz) < 0.6;
  }, [x, z], { polling: 100 });
}

const overlap = (a, b) =>
  a.x < b.x + b.width - slack && b.x < a.x + a.width - slack && a.y < b.y + b.height - slack && b.y < a.y + a.height - slack;

const claimable = (rects, r) =>
  /^Reward[123]$/.test(r.name) && !rects.some((other) => other.name === `ButtonCover${r.name.slice(-1)}`);

// Everything wrong with what the page shows now, as lines naming the item.
function problems(rects, canvas, where) {
  const found = [];
  for (const r of rects) {
    const name = `${where}: ${r.name} (${r.canvas})`;
    if (r.kind === "control" && (r.width < 48 - slack || r.height < 48 - slack))
      found.push(`${name} is ${r.width.toFixed(1)} x ${r.height.toFixed(1)} CSS px, under 48 x 48`);
    if (r.kind === "text" && r.fontSize < 14 - slack) found.push(`${name} has text of ${r.fontSize.toFixed(1)} CSS px`);
    if (r.x < canvas.x - slack || r.y < canvas.y - slack || r.x + r.width > canvas.x + canvas.width + slack ||
        r.y + r.height > canvas.y + canvas.height + slack)
      found.push(`${name} at ${[r.x, r.y, r.width, r.height].map((v) => v.toFixed(0))} leaves the safe area`);
  }
  // The HUD's pieces: a child of the HUD's (or a hint banner's, or the tips') canvas with what is
  // drawn under it. The goal card and the capacity meter (inside the FULL sign's piece) are among them.
  const pieces = new Map();
  for (const r of rects) {
    if (!["HUD", "Banner", "Tips"].includes(r.canvas) || ["FullFlash", "CleaningFill", "DayLabel"].includes(r.piece)) continue;
    const key = `${r.canvas}/${r.piece}`;
    const box = pieces.get(key);
    if (!box) { pieces.set(key, { ...r }); continue; }
    const right = Math.max(box.x + box.width, r.x + r.width);
    const bottom = Math.max(box.y + box.height, r.y + r.height);
    box.x = Math.min(box.x, r.x); box.y = Math.min(box.y, r.y);
    box.width = right - box.x; box.height = bottom - box.y;
  }
  const list = [...pieces.entries()];
  for (let i = 0; i < list.length; ++i)
    for (let j = i + 1; j < list.length; ++j)
      if (overlap(list[i][1], list[j][1])) found.push(`${where}: HUD pieces ${list[i][0]} and ${list[j][0]} overlap`);
  // A tip never lies over a control, whatever panel is up.
  for (const tip of rects.filter((r) => r.canvas === "Tips"))
    for (const control of rects.filter((r) => r.kind === "control"))
      if (overlap(tip, control)) found.push(`${where}: the tip ${tip.name} covers ${control.name} (${control.canvas})`);
  // A reward button whose cover is gone can be taken: nothing of another panel is drawn over it
  // (the ad and the settings window cover the whole game on purpose; the day's confetti falls over
  // everything for a few seconds and takes no taps).
  rects.forEach((reward, at) => {
    if (!claimable(rects, reward)) return;
    for (const r of rects.slice(at + 1))
      if (!["Requests", "Ad", "SettingsWindow"].includes(r.canvas) && r.name !== "Confetti" && overlap(r, reward))
        found.push(`${where}: ${r.name} (${r.canvas}) covers ${reward.name}, which can still be taken`);
  });
  return found;
}

test("every control, text and HUD piece fits a thumb, reads and stays clear at five screen sizes", async () => {
  const profile = browserTest.newProfile();
  const browser = await browserTest.launchBrowser(profile);
  const found = [];
  try {
    const page = browser.context.pages()[0] ?? (await browser.context.newPage());
    const cdp = await browser.context.newCDPSession(page);
    await setSize(cdp, sizes[0]);
    await cdp.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    // The first request met already: picking up the map's screws completes the day.
    await browserTest.seedSave(page, server.url, [["isRequestChecked0", "i", 1]]);
    await page.goto(server.url);
    await browserTest.waitForScene(page, "GameDay");
    await until(page, () => window.sweepday_state().time > 1, "the game running");

    // Returns what the first size showed.
    const check = async (view) => {
      let first;
      for (const size of sizes) {
        await setSize(cdp, size);
        await framesLater(page, 3);
        const { rects, canvas } = await page.evaluate(() => {
          const box = document.getElementById("canvas").getBoundingClientRect();
          return { rects: window.sweepday_ui_rects(), canvas: { x: box.x, y: box.y, width: box.width, height: box.height } };
        });
        assert.ok(rects.length > 5, `${view} at ${size.join(" x ")}: the page shows ${rects.length} UI items`);
        found.push(...problems(rects, canvas, `${view} at ${size.join(" x ")}`));
        first ??= rects;
      }
      await setSize(cdp, sizes[0]);
      await framesLater(page, 3);
      return first;
    };

    await check("the HUD");
    const start = await state(page);

    await walkTo(page, start.upgradeZone.x, start.upgradeZone.z);
    await until(page, () => window.sweepday_state().upgradePanel.shown, "the upgrade panel");
    await framesLater(page, 40);
    await check("the upgrade panel");
    await until(page, () => window.sweepday_state().controls.includes("FreeRange"), "a video to buy with");
    await command(page, "tap FreeRange");
    await until(page, () => window.sweepday_state().ads.showing, "the ad");
    await check("the ad");
    const close = (await page.evaluate(() => window.sweepday_ui_rects())).find((r) => r.name === "AdClose");
    await browserTest.touchTap(cdp, { x: close.x + close.width / 2, y: close.y + close.height / 2 });
    await until(page, () => !window.sweepday_state().ads.showing, "the ad closed");

    await walkTo(page, start.boostZone.x, start.boostZone.z);
    await until(page, () => window.sweepday_state().boost.shown, "the boost panel");
    await framesLater(page, 40);
    await check("the boost panel");

    await walkTo(page, 0, 0);
    await command(page, "tap SettingsButton");
    await until(page, () => window.sweepday_state().settings.open, "the settings window");
    assert.equal((await state(page)).paused, true, "the game stands still under the settings window");
    await check("the settings window");
    await command(page, "tap CloseSettings");

    await walkTo(page, ...byClient(start.client));
    await until(page, () => window.sweepday_state().panels.requests, "the request panel");
    await framesLater(page, 40);
    await check("the request panel");

    for (const [x, z] of (await state(page)).mapScrews.lying) await walkTo(page, x, z);
    await until(page, () => window.sweepday_state().panels.dayComplete, "the day's completion");
    assert.ok(await page.evaluate(() => window.Module.sweepdayVibrations > 0), "the day's end asked the phone to vibrate");
    await walkTo(page, ...byClient(start.client));
    await until(page, () => window.sweepday_state().panels.requests, "the request panel with the day complete");
    await framesLater(page, 40);
    const shown = await check("the day-complete panel over the request panel");
    assert.ok(shown.some((r) => claimable(shown, r)), "the day completed with a reward still to take");

    await command(page, "tap Next");
    await until(page, () => window.sweepday_state().panels.nextDay, "the next-day panel");
    await check("the next-day panel");
    await command(page, "tap Continue");
    await until(page, () => window.sweepday_state().panels.moneyDialog, "the money dialog");
    await check("the money dialog");
    const { results } = await state(page);
    assert.match(results?.offer ?? "", /^(Watch a video to collect \d+ more|Every coin of the day is picked up)$/,
      "the results card puts the money dialog's offer in words");
  } finally {
    await browser.close();
    browserTest.removeProfile(profile);
  }
  assert.deepEqual(found, []);
});
