import { chromium } from '@playwright/test';
const browser = await chromium.launch({ executablePath: '/usr/bin/chromium', args: ['--headless', '--no-sandbox'] });
for (let run = 0; run < 3; run++) {
const context = await browser.newContext({ viewport: { width: 412, height: 823 } });
const page = await context.newPage();
await page.addInitScript(() => {
  window.__lt = [];
  new PerformanceObserver((list) => { for (const e of list.getEntries()) window.__lt.push({ d: Math.round(e.duration), t: Math.round(e.startTime) }); }).observe({ type: 'longtask', buffered: true });
  window.__m = [];
  for (const type of ['paint', 'largest-contentful-paint']) new PerformanceObserver((list) => { for (const e of list.getEntries()) window.__m.push([e.name || 'lcp', Math.round(e.startTime)]); }).observe({ type, buffered: true });
});
const cdp = await context.newCDPSession(page);
await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
await page.goto('http://127.0.0.1:8191/');
await page.waitForSelector('html[data-ready="true"]');
await page.waitForTimeout(1000);
console.log(JSON.stringify(await page.evaluate(() => ({ lt: window.__lt, m: window.__m, ready: performance.now() }))));
await context.close();
}
await browser.close();
