// Takes the web build's screenshots at five screen sizes, at the start of a day and with the
// request panel open: docs/screenshot-web-WxH-start.png and docs/screenshot-web-WxH-requests.png.
// Headless Chromium at 1 CSS px per pixel, a fresh save, the page turned through the sizes.
// Needs the web build and tests/browser's driver.
//   node scripts/web_layout_screenshots.mjs [folder]   (default docs/)
import { join } from "node:path";
import * as browserTest from "../tests/browser/support.mjs";

const folder = process.argv[2] ?? join(browserTest.repo, "docs");
// 390 x 844 first: the tallest in UI units, where the closed panels' resting place is taken.
const sizes = [[390, 844], [360, 640], [844, 390], [820, 1180], [1280, 720]];

const server = await browserTest.startServer();
const profile = browserTest.newProfile();
const browser = await browserTest.launchBrowser(profile);
try {
  const page = browser.context.pages()[0] ?? (await browser.context.newPage());
  const cdp = await browser.context.newCDPSession(page);
  const setSize = ([width, height]) =>
    cdp.send("Emulation.setDeviceMetricsOverride", { width, height, deviceScaleFactor: 1, mobile: true });
  const framesLater = async (count) => {
    const frame = await page.evaluate(() => window.sweepday_state().frame);
    await page.waitForFunction((at) => window.sweepday_state().frame >= at, frame + count, { polling: "raf" });
  };
  const shoot = async (moment) => {
    for (const size of sizes) {
      await setSize(size);
      // The camera eases into a new screen's framing over a few frames.
      await framesLater(20);
      const file = join(folder, `screenshot-web-${size.join("x")}-${moment}.png`);
      await page.screenshot({ path: file });
      console.log(`wrote ${file}`);
    }
    await setSize(sizes[0]);
    await framesLater(5);
  };

  await setSize(sizes[0]);
  await page.goto(server.url);
  await browserTest.waitForScene(page, "GameDay");
  await page.waitForFunction(() => window.sweepday_state().time > 2, null, { timeout: 30000 });
  await shoot("start");

  const client = await page.evaluate(() => window.sweepday_state().client);
  const reach = Math.hypot(client.x, client.z);
  const [x, z] = [client.x * (1 - 1.5 / reach), client.z * (1 - 1.5 / reach)];
  await page.evaluate((line) => window.sweepday_command(line), `walkto ${x} ${z}`);
  await page.waitForFunction(() => window.sweepday_state().panels.requests, null, { timeout: 30000 });
  // The panel slides up over half a second.
  await framesLater(45);
  await shoot("requests");
} finally {
  await browser.close();
  browserTest.removeProfile(profile);
  server.stop();
}
