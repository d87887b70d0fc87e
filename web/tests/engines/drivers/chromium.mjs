// Debian's Chromium (/usr/bin/chromium), driven headless over the DevTools protocol by
// puppeteer-core.
import puppeteer from 'puppeteer-core';
import { openPuppeteerPage } from './puppeteer-page.mjs';

export const name = 'chromium';

// No sandbox: test machines often run as root, where Chromium's sandbox will not start. The rest
// keep the browser from talking to anyone but the page's own server.
const flags = ['--no-sandbox', '--disable-gpu', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', '--no-first-run'];

export async function launchBrowser({ locale = 'en-US' } = {}) {
    // navigator.language follows --accept-lang; --lang and LANG set the browser's own language.
    const browser = await puppeteer.launch({
        executablePath: '/usr/bin/chromium',
        headless: true,
        // A command the browser does not answer fails within a scenario's time, naming itself.
        protocolTimeout: 60_000,
        args: [...flags, `--lang=${locale}`, `--accept-lang=${locale}`],
        env: { ...process.env, LANG: `${locale.replace('-', '_')}.UTF-8` },
    });
    return {
        // Beyond the common interface: deviceScaleFactor, the device pixels of a CSS pixel, for
        // sharp screenshots (web/screenshots.mjs).
        async newPage({ width = 1280, height = 800, colorScheme = 'light', deviceScaleFactor = 1 } = {}) {
            const page = await openPuppeteerPage(browser, { width, height, deviceScaleFactor });
            await page.puppeteerPage.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: colorScheme }]);
            return page;
        },
        async close() {
            await browser.close();
        },
    };
}
