// Takes the README's phone screenshot of the web build: headless Chromium, a 390 x 844 page at
// 3x, the game a few seconds in. Needs the web build and tests/browser's driver.
//   node scripts/web_screenshot.mjs [file]   (default docs/screenshot-phone.png)
import { join } from "node:path";
import * as browserTest from "../tests/browser/support.mjs";

const file = process.argv[2] ?? join(browserTest.repo, "docs/screenshot-phone.png");
const server = await browserTest.startServer();
const profile = browserTest.newProfile();
const browser = await browserTest.launchBrowser(profile);
try {
  const { page } = await browserTest.openGame(browser.context, server.url);
  await browserTest.waitForScene(page, "GameDay");
  await page.waitForFunction(() => window.sweepday_state().time > 4, null, { timeout: 30000 });
  await page.screenshot({ path: file });
  console.log(`wrote ${file}`);
} finally {
  await browser.close();
  browserTest.removeProfile(profile);
  server.stop();
}
