// A new player's first day on an upright phone: the goal card, the capacity meter and the
// progress bar's marks are on the screen and clear of everything else, and the first day's tips
// name the client, the coins and the boost pad as the day goes on.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import * as browserTest from "./support.mjs";

let server;
before(async () => { server = await browserTest.startServer(); });
after(() => server?.stop());

const { withBrowser, state } = browserTest;
const slack = 0.5;
const command = (page, line) => page.evaluate((text) => window.sweepday_command(text), line);

async function until(page, predicate, what, arg) {
  try {
    await page.waitForFunction(predicate, arg, { timeout: browserTest.patience, polling: 100 });
  } catch (error) {
    throw new Error(`waiting for ${what}: ${error.message}\nstate: ${JSON.stringify(await state(page))}`);
  }
}

// The walk steers to within 0.5; on a slow machine a long last frame can carry the cleaner a
// little past that, so arriving counts within one unit.
async function walkTo(page, x, z) {
  await command(page, `walkto ${x} ${z}`);
  await until(page, ([tx, tz]) => {
    const p = window.sweepday_state().player;
    return Math.hypot(p.x - tx, p.z - tz) < 1;
  }, `the walk to ${x}, ${z}`, [x, z]);
}

const tipSays = (page, word) =>
  until(page, (w) => (window.sweepday_state().guide?.tip ?? "").includes(w), `a tip naming "${word}"`, word);

const overlap = (a, b) =>
  a.x < b.x + b.width - slack && b.x < a.x + a.width - slack && a.y < b.y + b.height - slack && b.y < a.y + a.height - slack;

// What is wrong with the UI item `name`: missing, outside the page, or under something of another piece.
function placeProblems(rects, page, name) {
  const at = rects.findIndex((r) => r.name === name);
  if (at < 0) return [`${name} is not on the screen`];
  const item = rects[at];
  const found = [];
  if (item.x < -slack || item.y < -slack || item.x + item.width > page.width + slack || item.y + item.height > page.height + slack)
    found.push(`${name} at ${[item.x, item.y, item.width, item.height].map((v) => v.toFixed(0))} leaves the page`);
  for (const r of rects.slice(at + 1))
    if (r.piece !== item.piece && overlap(r, item)) found.push(`${r.name} (${r.canvas}) is drawn over ${name}`);
  return found;
}

async function rectsNow(page) {
  return page.evaluate(() => {
    const box = document.getElementById("canvas").getBoundingClientRect();
    return { rects: window.sweepday_ui_rects(), page: { width: box.width, height: box.height } };
  });
}

test("a fresh game at 390 x 844 shows the goal, the meter and the marks, and the first day's tips teach the client, the coins and the boost pad", async () => {
  await withBrowser(async ({ context }) => {
    const { page } = await browserTest.openGame(context, server.url);
    await browserTest.waitForScene(page, "GameDay");
    await until(page, () => window.sweepday_state().controls.includes("GoalCard"), "the goal card taking taps");

    const { rects, page: size } = await rectsNow(page);
    const found = ["GoalCard", "GoalText", "CapacityMeter", "MeterValue", "Mark80", "Mark90", "TipMessage"]
      .flatMap((name) => placeProblems(rects, size, name));
    const tip = rects.find((r) => r.name === "TipBanner");
    for (const r of rects)
      if (tip && (r.kind === "control" || r.piece === "Full") && overlap(r, tip)) found.push(`the tip covers ${r.name}`);
    assert.deepEqual(found, []);
    const mark = (name) => rects.find((r) => r.name === name);
    const track = rects.find((r) => r.name === "CleaningTrack");
    assert.ok(Math.abs(mark("Mark80").x + mark("Mark80").width / 2 - (track.x + 0.8 * track.width)) < 3,
              "the 80 % mark stands at 80 % of the bar");
    assert.ok(mark("Mark90").x > mark("Mark80").x, "the 90 % mark is right of the 80 % mark");

    const start = await state(page);
    assert.equal(start.guide.goal, 1, "a fresh day works on the first request");
    assert.equal(start.guide.gauge, 0);
    assert.equal(start.guide.meterText, `0 / ${start.pump.massmax}`);
    await tipSays(page, "client");

    // The card opens the request panel and closes it again.
    await command(page, "tap GoalCard");
    await until(page, () => window.sweepday_state().panels.requests, "the request panel from the card");
    await command(page, "tap GoalCard");
    await until(page, () => !window.sweepday_state().panels.requests, "the request panel closed by the card");

    // Garbage until a bag rides behind the cleaner; the card and the meter follow the cleaning.
    for (let walks = 0; (await state(page)).pump.bags < 1; ++walks) {
      assert.ok(walks < 60, "a bag after 60 walks to garbage");
      const now = await state(page);
      const [x, z] = now.bushes.lying
        .filter(([, , level]) => level <= now.levels.power)
        .sort((a, b) => Math.hypot(a[0] - now.player.x, a[1] - now.player.z) -
                        Math.hypot(b[0] - now.player.x, b[1] - now.player.z))[0];
      await walkTo(page, x, z);
    }
    const cleaning = await state(page);
    assert.ok(cleaning.guide.gauge > 0, "the card's gauge grew with the cleaning");
    assert.ok(cleaning.guide.meter > 0 || cleaning.full, "the meter grew with the pump's mass");

    await walkTo(page, cleaning.cartZone.x, cleaning.cartZone.z);
    await tipSays(page, "coins");
    await walkTo(page, cleaning.upgradeZone.x, cleaning.upgradeZone.z);
    await until(page, () => window.sweepday_state().upgradePanel.shown, "the upgrade panel");
    await walkTo(page, 0, 0);
    await tipSays(page, "boost pad");
  });
});
