// The browser's save when storage fails: every kind of denial, transactions that abort, and
// two tabs opened at once where the page is not a secure origin.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import * as browserTest from "./support.mjs";

let server;
before(async () => { server = await browserTest.startServer(); });
after(() => server?.stop());

const { withBrowser, state } = browserTest;
const shownMessage = (page) => page.evaluate(() => {
  const message = document.getElementById("message");
  return message.style.display === "none" ? "" : message.textContent;
});

// What the game stored under `key`, read from IndexedDB beside it.
const storedValue = (page, key) => page.evaluate((name) => new Promise((resolve, reject) => {
  const request = indexedDB.open("sweepday");
  request.onerror = () => reject(request.error);
  request.onsuccess = () => {
    const read = request.result.transaction("prefs").objectStore("prefs").get(name);
    read.onsuccess = () => { request.result.close(); resolve(read.result ?? null); };
    read.onerror = () => reject(read.error);
  };
}), key);

// A profile whose save holds `entries`, written by a browser of its own: Chromium applies a
// quota set later only to storage it has not opened yet.
const seeded = (entries) => async (profile) => {
  const browser = await browserTest.launchBrowser(profile);
  try {
    await browserTest.seedSave((await browserTest.openGame(browser.context)).page, server.url, entries);
  } finally {
    await browser.close();
  }
};

const notKept = /^Progress will not be kept/;
const denials = [
  {
    name: "site data blocked (Chromium's cookie setting)",
    profile: async (profile) => browserTest.blockSiteData(profile),
  },
  {
    name: "no IndexedDB",
    script: () => Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true }),
  },
  {
    // The stored save still reads: the game plays on from it, in memory.
    name: "a quota of one byte",
    profile: seeded([["money", "i", 700]]),
    before: (cdp, url) => cdp.send("Storage.overrideQuotaForOrigin", { origin: new URL(url).origin, quotaSize: 1 }),
    money: 700,
  },
  {
    // The lock alone refused, storage allowed: the claim keeps other tabs out instead and progress is kept.
    name: "Web Locks refused with a SecurityError",
    script: () => {
      LockManager.prototype.request = () => Promise.reject(new DOMException("The request was denied.", "SecurityError"));
    },
    kept: true,
  },
];

for (const denial of denials) {
  test(`the game starts and plays under storage denial: ${denial.name}`, async () => {
    await withBrowser(async ({ context }) => {
      const { page, cdp } = await browserTest.openGame(context);
      if (denial.script) await page.addInitScript(denial.script);
      await denial.before?.(cdp, server.url);
      await page.goto(server.url);
      await browserTest.waitForScene(page, "GameDay");
      const { frame } = await state(page);
      await page.waitForFunction((at) => window.sweepday_state().frame > at + 30, frame);
      if (denial.money !== undefined) assert.equal((await state(page)).money, denial.money);
      if (denial.kept) {
        assert.equal(await shownMessage(page), "");
        await page.waitForFunction(() => window.sweepday_saving() === 0);
        assert.deepEqual(await storedValue(page, "START_LEVEL"), ["i", 1], "the game's first writes are stored");
      } else {
        assert.match(await shownMessage(page), notKept);
        assert.equal(await page.evaluate(() => window.sweepday_saving()), 0);
      }
    }, denial.profile);
  });
}

// Aborts every save transaction while `window.sweepdayFailSaves` is above zero, counting it down,
// as a full disk or quota would.
function failSaves() {
  window.sweepdayFailSaves = 0;
  const transaction = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (scope, mode, options) {
    const started = transaction.call(this, scope, mode, options);
    if (mode === "readwrite" && [].concat(scope).includes("prefs") && window.sweepdayFailSaves > 0) {
      --window.sweepdayFailSaves;
      queueMicrotask(() => started.abort());
    }
    return started;
  };
}

// Walks the player onto the `count` uncleaned bushes nearest to it, one at a time.
async function cleanNearestBushes(page, count) {
  const start = await state(page);
  const near = start.bushes.lying
    .filter(([, , level]) => level === 0)
    .sort((a, b) => Math.hypot(a[0] - start.player.x, a[1] - start.player.z) -
                    Math.hypot(b[0] - start.player.x, b[1] - start.player.z))
    .slice(0, count);
  for (const [x, z] of near) {
    await page.evaluate((line) => window.sweepday_command(line), `walkto ${x} ${z}`);
    await page.waitForFunction(([tx, tz]) => {
      const { player } = window.sweepday_state();
      return Math.hypot(player.x - tx, player.z - tz) <= 0.6;
    }, [x, z]);
  }
  await page.waitForFunction(([before, more]) => window.sweepday_state().bushes.cleaned >= before + more,
                             [start.bushes.cleaned, count]);
}

// What the player sees of their progress.
const progress = ({ bushes, pump, money }) => ({ cleaned: bushes.cleaned, lying: bushes.lying.length, mass: pump.mass, money });

test("saves that abort are sent again until they land, the player is told meanwhile, and nothing shown is lost", async () => {
  await browserTest.acrossAKill(async (browser) => {
    const { page } = await browserTest.openGame(browser.context);
    await page.addInitScript(failSaves);
    await page.goto(server.url);
    await browserTest.waitForScene(page, "GameDay");
    await page.waitForFunction(() => window.sweepday_saving() === 0);

    // A couple of aborts are retried without troubling the player.
    await page.evaluate(() => { window.sweepdayFailSaves = 2; });
    await cleanNearestBushes(page, 1);
    await page.waitForFunction(() => window.sweepdayFailSaves === 0 && window.sweepday_saving() === 0);
    assert.equal(await shownMessage(page), "");

    // Saving that keeps failing: the frames wait, counted, and the player sees why.
    await page.evaluate(() => { window.sweepdayFailSaves = Infinity; });
    await cleanNearestBushes(page, 2);
    await page.waitForFunction(() => document.getElementById("message").textContent.startsWith("Progress is not being saved"));
    assert.ok(await page.evaluate(() => window.sweepday_saving()) > 0, "the unsaved frames are counted");

    // The storage takes writes again: everything waiting lands and the notice goes.
    await page.evaluate(() => { window.sweepdayFailSaves = 0; });
    await page.waitForFunction(() => window.sweepday_saving() === 0);
    assert.equal(await shownMessage(page), "");
    return progress(await state(page));
  }, async (browser, shown) => {
    const { page } = await browserTest.openGame(browser.context, server.url);
    await browserTest.waitForScene(page, "GameDay");
    assert.deepEqual(progress(await state(page)), shown);
  });
});

// Over plain http on a network address, as a phone opens the game from `./run.sh --web`.
test("two tabs opened at the same moment over plain http never both play", async () => {
  const insecure = await browserTest.startServer({ host: browserTest.networkAddress() });
  try {
    await withBrowser(async ({ context }) => {
      const playing = () => window.sweepdayFirstFrameAt !== undefined;
      const refused = () => document.getElementById("message").textContent.includes("already open");
      for (let round = 1; round <= 5; ++round) {
        const tabs = await Promise.all([context.newPage(), context.newPage()]);
        await Promise.all(tabs.map((tab) => tab.goto(insecure.url)));
        assert.deepEqual(await tabs[0].evaluate(() => [window.isSecureContext, "locks" in navigator]), [false, false]);
        await Promise.all(tabs.map((tab) => tab.waitForFunction(
          `(${playing})() || (${refused})()`, null, { polling: 100 })));
        const outcomes = await Promise.all(tabs.map((tab) => tab.evaluate(`[(${playing})(), (${refused})()]`)));
        assert.deepEqual(outcomes.map(([plays]) => plays).sort(), [false, true], `round ${round}: ${JSON.stringify(outcomes)}`);
        const winner = tabs[outcomes[0][0] ? 0 : 1];
        const loser = tabs[outcomes[0][0] ? 1 : 0];
        assert.deepEqual(outcomes[tabs.indexOf(loser)], [false, true], `round ${round}: the other tab was refused`);
        // The winner plays on (in front: a tab behind pauses) and the loser never starts.
        await winner.bringToFront();
        await browserTest.waitForScene(winner, "GameDay");
        const { frame } = await state(winner);
        await winner.waitForFunction((at) => window.sweepday_state().frame > at + 30, frame);
        assert.equal(await loser.evaluate(playing), false, `round ${round}: the refused tab stayed still`);
        if (round < 5) {
          await Promise.all(tabs.map((tab) => tab.close()));
          continue;
        }
        // The last round: with the refused tab gone, the one that played reloads and plays again.
        await loser.close();
        await winner.reload();
        await browserTest.waitForScene(winner, "GameDay");
        assert.equal(await winner.evaluate(refused), false);
      }
    });
  } finally {
    insecure.stop();
  }
});

// Waits for `count` of the page's animation frames, whether the game runs or not.
const pageFrames = (page, count) => page.evaluate((total) => new Promise((resolve) => {
  let shown = 0;
  const next = () => (++shown >= total ? resolve() : requestAnimationFrame(next));
  requestAnimationFrame(next);
}), count);

test("a tab whose save was taken by another stops and says so", async () => {
  const insecure = await browserTest.startServer({ host: browserTest.networkAddress() });
  try {
    await withBrowser(async ({ context }) => {
      const { page } = await browserTest.openGame(context, insecure.url);
      await browserTest.waitForScene(page, "GameDay");
      const { frame: playing } = await state(page);
      await pageFrames(page, 30);
      assert.ok((await state(page)).frame > playing, "the game runs before");
      // Another tab that found this one's claim stale (a phone asleep in the background) takes it.
      await page.evaluate(() => new Promise((resolve, reject) => {
        const request = indexedDB.open("sweepday");
        request.onsuccess = () => {
          const transaction = request.result.transaction("claim", "readwrite");
          transaction.objectStore("claim").put({ id: "another tab", beat: Date.now() }, "owner");
          transaction.oncomplete = () => { request.result.close(); resolve(); };
          transaction.onabort = () => reject(transaction.error);
        };
        request.onerror = () => reject(request.error);
      }));
      await page.waitForFunction(() => document.getElementById("message").textContent.includes("already open"));
      // Thirty of the page's own frames later, the game's frame has not moved.
      const { frame } = await state(page);
      await pageFrames(page, 30);
      assert.equal((await state(page)).frame, frame, "the game stopped");
      assert.equal(await page.evaluate(() => window.sweepday_saving()), 0);
    });
  } finally {
    insecure.stop();
  }
});
