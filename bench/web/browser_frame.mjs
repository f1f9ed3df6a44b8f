// The web build in headless Chromium (software WebGL) on a phone-sized page: how soon after
// the page load the first frame is drawn, over several fresh loads, then what a game frame
// costs in the browser (game and drawing, waiting not counted) and how many frames a second
// the page shows. Needs the web build and tests/browser's driver (see docs/performance.md):
//   node bench/web/browser_frame.mjs [loads] [seconds]
import * as browserTest from "../../tests/browser/support.mjs";

const loads = Number(process.argv[2] ?? 5);
const seconds = Number(process.argv[3] ?? 10);
const server = await browserTest.startServer();
try {
  const firstFrames = [];
  for (let i = 0; i < loads; ++i) {
    const profile = browserTest.newProfile();
    const browser = await browserTest.launchBrowser(profile);
    try {
      const { page } = await browserTest.openGame(browser.context, server.url);
      await browserTest.waitForScene(page, "GameDay");
      firstFrames.push(await page.evaluate(() => window.sweepdayFirstFrameAt));
      if (i + 1 < loads) continue;

      // Past the map's camera presentation, then a stretch of plain play.
      await page.waitForFunction(() => window.sweepday_state().time > 4, null, { timeout: 30000 });
      const start = await page.evaluate(() => ({ costs: window.sweepday_frame_costs(), at: performance.now() }));
      await page.waitForTimeout(seconds * 1000);
      const end = await page.evaluate(() => ({ costs: window.sweepday_frame_costs(), at: performance.now() }));
      const frames = end.costs.frames - start.costs.frames;
      console.log(JSON.stringify({
        viewport: `${browserTest.phone.width}x${browserTest.phone.height} CSS px at ${browserTest.phone.scale}x`,
        frames,
        meanFrameCostMs: +((1000 * (end.costs.seconds - start.costs.seconds)) / frames).toFixed(3),
        framesPerSecond: +((1000 * frames) / (end.at - start.at)).toFixed(1),
      }));
    } finally {
      await browser.close();
      browserTest.removeProfile(profile);
    }
  }
  const sorted = [...firstFrames].sort((a, b) => a - b);
  console.log(JSON.stringify({
    firstFrameMs: firstFrames.map((t) => Math.round(t)),
    medianFirstFrameMs: Math.round(sorted[Math.floor(sorted.length / 2)]),
  }));
} finally {
  server.stop();
}
