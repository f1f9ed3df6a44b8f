// The save's side in the page (built into sweepday.js): opening the IndexedDB save, the claim
// that lets one tab at a time play on it, and the transaction of each frame's changes.
//
// The claim is a record {id, beat} in the "claim" store that its tab renews every second.
// Taking it is one readwrite transaction, and IndexedDB runs those one after the other, so two
// tabs opened at the same instant cannot both take it; the second finds a fresh claim, waits
// until it would go stale and, if it was renewed meanwhile, is refused. Every save checks the
// claim in its own transaction, so a tab whose claim was taken (it slept too long) writes
// nothing more and stops. Where Web Locks work, the tab that holds the lock takes the claim
// outright: the lock already keeps the others out.
Module.sweepdaySave = (() => {
  const BEAT_MS = 1000;
  // A claim not renewed for this long belongs to a tab that is gone or asleep.
  const STALE_MS = 3000;
  const RETRY_MS = 250;
  // An opening that hangs (some browsers never answer) plays from memory instead.
  const OPEN_LIMIT_MS = 15000;
  const STORED = 1, FAILED = 0, TAKEN_OVER = 2;
  const me = Date.now().toString(36) + Math.random().toString(36).slice(2);
  let database = null;
  let gaveUp = false;

  const owner = (record) =>
    record && typeof record.id === "string" && Number.isFinite(record.beat) ? record : null;
  const fresh = (record) => record && Math.abs(Date.now() - record.beat) <= STALE_MS;
  const putMine = (claims) => claims.put({ id: me, beat: Date.now() }, "owner");
  // The claim of the last page that left this site, kept where a leaving page's write lands.
  const RELEASED = "sweepday-released";
  const released = () => { try { return localStorage.getItem(RELEASED); } catch (e) { return null; } };

  // One readwrite transaction over `stores`: `body(transaction)` runs once the claim is read and
  // it is this tab's (or nobody's, or `take` says so); the result is "done", "busy" or "failed".
  function claimed(stores, options, take, body) {
    return new Promise((resolve) => {
      let result = "failed";
      let transaction;
      try {
        transaction = database.transaction(stores, "readwrite", options);
        const claims = transaction.objectStore("claim");
        const read = claims.get("owner");
        read.onsuccess = () => {
          const holder = owner(read.result);
          if (holder && holder.id !== me && !take(holder)) {
            result = "busy";
            return;
          }
          putMine(claims);
          body(transaction);
          result = "done";
        };
      } catch (e) {
        console.error("Sweep Day: the save could not be used: " + e);
        if (transaction) transaction.abort();
        resolve("failed");
        return;
      }
      transaction.oncomplete = () => resolve(result);
      transaction.onabort = () => resolve(result === "busy" ? "busy" : "failed");
    });
  }

  function openDatabase() {
    return new Promise((resolve) => {
      let request;
      let blocked = false;
      try { request = indexedDB.open("sweepday", 2); } catch (e) { resolve(null); return; }
      request.onupgradeneeded = () => {
        const upgraded = request.result;
        for (const name of ["prefs", "claim"]) if (!upgraded.objectStoreNames.contains(name)) upgraded.createObjectStore(name);
      };
      request.onerror = () => resolve(null);
      // An older page of the game keeps the save open and will not let it be upgraded.
      request.onblocked = () => { blocked = true; resolve("busy"); };
      request.onsuccess = () => {
        if (blocked) request.result.close();
        else resolve(request.result);
      };
    });
  }

  // "held" (this tab has the lock), "busy" (another tab has it) or "none" (no Web Locks here).
  function lock() {
    if (!navigator.locks) return Promise.resolve("none");
    return new Promise((resolve) => {
      try {
        navigator.locks.request("sweepday-save", { ifAvailable: true }, (held) => {
          resolve(held ? "held" : "busy");
          return held ? new Promise(() => {}) : undefined;  // held as long as the page lives
        }).catch(() => resolve("none"));
      } catch (e) {
        resolve("none");
      }
    });
  }

  function readEntries() {
    return new Promise((resolve) => {
      const entries = [];
      let cursor;
      try { cursor = database.transaction("prefs", "readonly").objectStore("prefs").openCursor(); }
      catch (e) { resolve(null); return; }
      cursor.onerror = () => resolve(null);
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) { resolve(JSON.stringify(entries)); return; }
        if (Array.isArray(at.value) && at.value.length === 2) entries.push([String(at.key), at.value[0], at.value[1]]);
        at.continue();
      };
    });
  }

  // This tab lost the save to another: it writes nothing more and the game stops.
  function handOver() {
    database = null;
    Module.sweepdayRefuse();
    Module._sweepday_save_settled(TAKEN_OVER);
  }

  function keepClaim() {
    const beat = setInterval(() => {
      if (!database) { clearInterval(beat); return; }
      claimed("claim", undefined, () => false, () => {}).then((result) => {
        if (result === "busy" && database) handOver();
      });
    }, BEAT_MS);
    // Leaving lets the next page (a reload) take the save at once. A page on its way out gets
    // no answers, and its IndexedDB writes may not land, so it also leaves its id in
    // localStorage, whose writes do. A page that comes back from the back/forward cache takes
    // the claim again on its next beat if nobody else has; if somebody has, it stops.
    addEventListener("pagehide", () => {
      if (!database) return;
      try { localStorage.setItem(RELEASED, me); } catch (e) {}
      try {
        const transaction = database.transaction("claim", "readwrite");
        transaction.objectStore("claim").delete("owner");
        if (transaction.commit) transaction.commit();
      } catch (e) {}
    });
    addEventListener("pageshow", (event) => {
      if (event.persisted && released() === me) try { localStorage.removeItem(RELEASED); } catch (e) {}
    });
  }

  // {locked: true} when another tab plays; else {entries, writable}, entries empty without storage.
  async function openSave() {
    const held = await lock();
    if (held === "busy") return { locked: true };
    if (!window.indexedDB) return { entries: "", writable: false };
    const opened = await openDatabase();
    if (opened === "busy") return { locked: true };
    if (!opened) return { entries: "", writable: false };
    database = opened;
    const take = (holder) => held === "held" || !fresh(holder) || holder.id === released();
    let result = await claimed("claim", undefined, take, () => {});
    if (result === "busy") {
      await new Promise((resolve) => setTimeout(resolve, STALE_MS + 100));
      result = await claimed("claim", undefined, take, () => {});
    }
    if (result === "busy") {
      database.close();
      database = null;
      return { locked: true };
    }
    const entries = await readEntries();
    // Storage that reads but takes no writes (no quota): the save as it stands, from memory.
    if (result !== "done" || entries === null) {
      database.close();
      database = null;
      return { entries: entries || "", writable: false };
    }
    if (gaveUp) {
      database.close();
      database = null;
      return null;
    }
    keepClaim();
    return { entries, writable: true };
  }

  return {
    opened: null,
    open() {
      let limit;
      const late = new Promise((resolve) => {
        limit = setTimeout(() => {
          console.error("Sweep Day: the save did not open in time");
          gaveUp = true;
          resolve({ entries: "", writable: false });
        }, OPEN_LIMIT_MS);
      });
      const opening = openSave().catch((e) => {
        console.error("Sweep Day: the save could not be opened: " + e);
        return { entries: "", writable: false };
      });
      return Promise.race([opening, late]).then((opened) => {
        clearTimeout(limit);
        this.opened = opened;
        return opened;
      });
    },

    // Strict durability: the transaction completes only once the data is on disk.
    send(text) {
      if (!database) return false;
      const changes = JSON.parse(text);
      claimed(["prefs", "claim"], { durability: "strict" }, () => false, (transaction) => {
        const prefs = transaction.objectStore("prefs");
        for (const change of changes) {
          if (change.length === 1) prefs.delete(change[0]);
          else prefs.put([change[1], change[2]], change[0]);
        }
      }).then((result) => {
        if (result === "busy") handOver();
        else Module._sweepday_save_settled(result === "done" ? STORED : FAILED);
      });
      return true;
    },

    retryLater() { setTimeout(() => Module._sweepday_save_retry(), RETRY_MS); },
  };
})();
