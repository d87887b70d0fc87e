// Takes the README's pictures of the web edition on a phone-sized screen, light and dark, and of
// the engine sheet, in Debian's Chromium through the browser scenarios' driver, from the site
// served at MOTREL_URL (default http://127.0.0.1:8080/, scripts/web.sh):
//   node web/screenshots.mjs
import { mkdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser } from './tests/engines/drivers/chromium.mjs';
import { openPage } from './tests/engines/session.mjs';

const url = process.env.MOTREL_URL ?? 'http://127.0.0.1:8080/';
const sheetSetup = new URLSearchParams({
    page: 'engineSheet', bore: '40', stroke: '39.2', rod: '85', deck: '0.5', headVolume: '5.2', exhaustHeight: '25.6',
    exhaustTarget: '190', transferHeight: '30.6', boostTiming: '118', intakeHeight: '62', pistonLength: '40',
    rpm: '9500', waveSpeed: '500', ignitionDrop: '1.8',
}).toString();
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
    // The engine sheet with a whole cylinder, scrolled to its figures.
    const sheet = await browser.newPage({ width: 360, height: 740, colorScheme: 'light', deviceScaleFactor: 2 });
    await openPage(sheet, `${url}#${sheetSetup}`);
    await sheet.evaluate(() => document.querySelector('#engineSheet-figures').scrollIntoView());
    writeFileSync(join(folder, 'sheet-phone-light.png'), await sheet.screenshot());
    await sheet.close();
} finally {
    await browser.close();
}
