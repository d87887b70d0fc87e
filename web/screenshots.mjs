// Takes the README's pictures of the web edition on a phone-sized screen, light and dark, in
// Debian's Chromium through the browser scenarios' driver, from the site served at MOTREL_URL
// (default http://127.0.0.1:8080/, scripts/web.sh):
//   node web/screenshots.mjs
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser } from './tests/engines/drivers/chromium.mjs';
import { openPage } from './tests/engines/session.mjs';

const url = process.env.MOTREL_URL ?? 'http://127.0.0.1:8080/';
const folder = join(import.meta.dirname, '..', 'docs', 'screenshots', 'web');
mkdirSync(folder, { recursive: true });

const browser = await launchBrowser({ locale: 'en-GB' });
try {
    for (const colorScheme of ['light', 'dark']) {
        const page = await browser.newPage({ width: 360, height: 740, colorScheme, deviceScaleFactor: 2 });
        await openPage(page, `${url}#page=speed&rpm=8000&select=speed`);
        await page.click('#panel-speed button.calc');
        // The field in focus, the page from its top, without the caret, which a still picture would catch mid-blink.
        await page.evaluate(() => {
            const field = document.querySelector('#speed-speed');
            field.style.caretColor = 'transparent';
            field.focus({ preventScroll: true });
            window.scrollTo(0, 0);
        });
        writeFileSync(join(folder, `phone-${colorScheme}.png`), await page.screenshot());
        await page.close();
    }
} finally {
    await browser.close();
}
