// What a killed browser keeps: a page on the site's origin writes a counter as fast as it can,
// into localStorage and, in a second round, into IndexedDB with strict durability, noting each
// write that returned (localStorage) or completed (IndexedDB). The whole browser is then killed
// with SIGKILL and started again on the same profile, and the stored counter is read back.
//   node bench/web/storage_kill.mjs [rounds]
import * as browserTest from "../../tests/browser/support.mjs";

const rounds = Number(process.argv[2] ?? 5);

const writers = {
  localStorage: () => {
    window.acknowledged = 0;
    let n = 0;
    const step = () => {
      for (let i = 0; i < 50; ++i) {
        localStorage.setItem("counter", String(++n));
        window.acknowledged = n;
      }
      setTimeout(step, 0);
    };
    step();
  },
  indexedDB: () => new Promise((started) => {
    window.acknowledged = 0;
    const request = indexedDB.open("bench", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("kv");
    request.onsuccess = () => {
      const database = request.result;
      let n = 0;
      const step = () => {
        const value = ++n;
        const transaction = database.transaction("kv", "readwrite", { durability: "strict" });
        transaction.objectStore("kv").put(value, "counter");
        transaction.oncomplete = () => { window.acknowledged = value; step(); };
      };
      step();
      started();
    };
  }),
};

const readers = {
  localStorage: () => Number(localStorage.getItem("counter") ?? 0),
  indexedDB: () => new Promise((resolve) => {
    const request = indexedDB.open("bench", 1);
    request.onupgradeneeded = () => request.result.createObjectStore("kv");
    request.onsuccess = () => {
      const get = request.result.transaction("kv").objectStore("kv").get("counter");
      get.onsuccess = () => resolve(Number(get.result ?? 0));
    };
  }),
};

const server = await browserTest.startServer();
const page = (url) => new URL("manifest.webmanifest", url).href;
try {
  for (const kind of Object.keys(writers)) {
    for (let round = 0; round < rounds; ++round) {
      const profile = browserTest.newProfile();
      try {
        let browser = await browserTest.launchBrowser(profile);
        const writing = (await browserTest.openGame(browser.context)).page;
        await writing.goto(page(server.url));
        await writing.evaluate(writers[kind]);
        await writing.waitForTimeout(1000 + 200 * round);
        const acknowledged = await writing.evaluate(() => window.acknowledged);
        await browser.kill();

        browser = await browserTest.launchBrowser(profile);
        const reading = (await browserTest.openGame(browser.context)).page;
        await reading.goto(page(server.url));
        const stored = await reading.evaluate(readers[kind]);
        await browser.close();
        console.log(JSON.stringify({ kind, round, acknowledged, stored, lost: Math.max(0, acknowledged - stored) }));
      } finally {
        browserTest.removeProfile(profile);
      }
    }
  }
} finally {
  server.stop();
}
