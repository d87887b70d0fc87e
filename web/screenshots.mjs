// Takes the README's pictures of the web edition on a phone-sized screen, light and dark, from
// the site served at MOTREL_URL (default http://127.0.0.1:8080/, scripts/web.sh):
//   node web/screenshots.mjs
import { chromium } from '@playwright/test';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';

const url = process.env.MOTREL_URL ?? 'http://127.0.0.1:8080/';
const folder = join(import.meta.dirname, '..', 'docs', 'screenshots', 'web');
mkdirSync(folder, { recursive: true });

const browser = await chromium.launch({
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking'],
});
for (const colorScheme of ['light', 'dark']) {
    const context = await browser.newContext({
        viewport: { width: 360, height: 740 }, deviceScaleFactor: 2, colorScheme, locale: 'en-GB',
    });
    const page = await context.newPage();
    await page.goto(`${url}#page=speed&rpm=8000&select=speed`);
    await page.locator('html[data-ready="true"]').waitFor();
    await page.getByRole('button', { name: 'CALC!' }).click();
    await page.getByRole('textbox', { name: 'Speed km/h' }).focus();
    await page.screenshot({ path: join(folder, `phone-${colorScheme}.png`) });
    await context.close();
}
await browser.close();
