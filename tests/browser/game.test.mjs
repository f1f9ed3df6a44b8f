// The web build in headless Chromium on a phone-sized touch screen.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdirSync } from "node:fs";
import { join } from "node:path";
import * as browserTest from "./support.mjs";

let server;
before(async () => { server = await browserTest.startServer(); });
after(() => server?.stop());

const { withBrowser, state } = browserTest;

test("the game boots, a touch drag moves the player, a hidden page pauses, and the screen shows the game after a lost context", async () => {
  await withBrowser(async ({ context }) => {
    const { page, cdp, log } = await browserTest.openGame(context, server.url);
    await browserTest.waitForScene(page, "GameDay");
    // The boot's loading screen draws at one pixel a CSS pixel; the game at the device's ratio.
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas");
      return { pixels: [c.width, c.height], css: [c.clientWidth, c.clientHeight] };
    });
    assert.deepEqual(canvas.pixels, canvas.css.map((size) => Math.round(size * browserTest.phone.scale)),
                     `the game's canvas is ${canvas.pixels} pixels for ${canvas.css} CSS pixels`);
    // Past the map's camera presentation, with the player standing.
    await page.waitForFunction(() => window.sweepday_state().time > 3);
    const before = (await state(page)).player;
    const movedFrom = (start) => page.evaluate(({ x, z }) => {
      const { player } = window.sweepday_state();
      return Math.hypot(player.x - x, player.z - z);
    }, start);

    const centre = { x: browserTest.phone.width / 2, y: browserTest.phone.height * 0.7 };
    await browserTest.touchDrag(cdp, centre, { x: centre.x, y: centre.y - 80 },
                                { holdUntil: async () => (await movedFrom(before)) > 1 });
    const after = (await state(page)).player;
    const moved = Math.hypot(after.x - before.x, after.z - before.z);
    assert.ok(moved > 1, `the player moved ${moved} units (from ${JSON.stringify(before)} to ${JSON.stringify(after)})`);
    // Let go: the joystick is back at rest, the player stops.
    await browserTest.waitForFrames(page, 20);
    const resting = (await state(page)).player;
    await browserTest.waitForFrames(page, 20);
    const still = (await state(page)).player;
    assert.ok(Math.hypot(still.x - resting.x, still.z - resting.z) < 0.05, "the player stopped after the finger lifted");

    // A hidden page stops the game until it shows again.
    const setHidden = (hidden) => page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { value, configurable: true });
      Object.defineProperty(document, "visibilityState", { value: value ? "hidden" : "visible", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    const hiddenAt = (await state(page)).frame;
    await browserTest.waitForBrowserFrames(page, 20);
    assert.equal((await state(page)).frame, hiddenAt, "no frames ran while the page was hidden");
    await setHidden(false);
    await page.waitForFunction((frame) => window.sweepday_state().frame > frame + 5, hiddenAt);

    // The GPU process may drop the context (a phone does in the background): the game draws again.
    await page.evaluate(() => new Promise((resolve) => {
      const canvas = document.getElementById("canvas");
      const lose = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
      canvas.addEventListener("webglcontextlost", () => requestAnimationFrame(() => lose.restoreContext()),
                              { once: true });
      canvas.addEventListener("webglcontextrestored", resolve, { once: true });
      lose.loseContext();
    }));
    const frameAfterRestore = (await state(page)).frame;
    await page.waitForFunction((frame) => window.sweepday_state().frame > frame + 10, frameAfterRestore);

    const shot = await page.screenshot();
    mkdirSync(join(browserTest.repo, "build/web"), { recursive: true });
    await page.screenshot({ path: join(browserTest.repo, "build/web/screenshot-phone.png") });
    const { colours, topShare } = await browserTest.screenshotColours(page, shot);
    assert.ok(colours > 20 && topShare < 0.9, `the screenshot has ${colours} colours, the commonest on ${topShare} of it`);
    assert.deepEqual(log.filter((line) => /error|abort/i.test(line) && !/GL Driver/.test(line)), []);
  });
});

test("a tap on a HUD control works, and a second tab of the game is refused", async () => {
  await withBrowser(async ({ context }) => {
    const { page, cdp } = await browserTest.openGame(context);
    // A day stored complete opens on the next-day panel; its control opens the money dialog.
    await browserTest.seedSave(page, server.url, [["isdaycomplete", "i", 1]]);
    await page.goto(server.url);
    await browserTest.waitForScene(page, "GameDay");
    await page.waitForFunction(() => window.sweepday_ui_point("Continue") !== null);
    assert.equal(await page.evaluate(() => window.sweepday_ui_point("MoneyDialog")), null);
    await browserTest.touchTap(cdp, await page.evaluate(() => window.sweepday_ui_point("Continue")));
    await page.waitForFunction(() => window.sweepday_ui_point("MoneyDialog") !== null);

    const second = await context.newPage();
    await second.goto(server.url);
    await second.waitForFunction(() => document.getElementById("message").textContent.includes("already open"));
    assert.equal(await second.evaluate(() => window.sweepdayFirstFrameAt), undefined, "the second tab did not start");
    await second.close();
  });
});

test("cleaned bushes stay cleaned after the whole browser is killed", async () => {
  await browserTest.acrossAKill(async (browser) => {
    const { page } = await browserTest.openGame(browser.context, server.url);
    await browserTest.waitForScene(page, "GameDay");
    const start = await state(page);
    const near = start.bushes.lying
      .filter(([, , level]) => level === 0)
      .sort((a, b) => Math.hypot(a[0] - start.player.x, a[1] - start.player.z) -
                      Math.hypot(b[0] - start.player.x, b[1] - start.player.z))
      .slice(0, 3);
    // One walk at a time, so the player stands still once the last one has arrived.
    for (const [x, z] of near) {
      await page.evaluate((line) => window.sweepday_command(line), `walkto ${x} ${z}`);
      await page.waitForFunction(([tx, tz]) => {
        const { player } = window.sweepday_state();
        return Math.hypot(player.x - tx, player.z - tz) <= 0.6;
      }, [x, z]);
    }
    await page.waitForFunction(() => window.sweepday_state().bushes.cleaned >= 3);
    // Everything sent has reached the disk: what a kill may take is only what is still on its way.
    await page.waitForFunction(() => window.sweepday_saving() === 0);
    return (await state(page)).bushes;
  }, async (browser, cleanedBefore) => {
    const { page } = await browserTest.openGame(browser.context, server.url);
    await browserTest.waitForScene(page, "GameDay");
    const bushes = (await state(page)).bushes;
    assert.equal(bushes.cleaned, cleanedBefore.cleaned);
    assert.equal(bushes.lying.length, cleanedBefore.lying.length);
  });
});
