// Debian's Firefox ESR (/usr/bin/firefox-esr), driven headless over WebDriver BiDi by
// puppeteer-core.
import puppeteer from 'puppeteer-core';
import { openPuppeteerPage } from './puppeteer-page.mjs';

export const name = 'firefox';

// WebDriver BiDi has no colour-scheme emulation; Firefox takes the scheme of its content from a
// preference read at start. So a browser here is one Firefox per colour scheme, the dark one
// started when a dark page is first asked for.
const schemePreference = { dark: 0, light: 1 };

// Over BiDi, puppeteer sends preferCSSPageSize as shrinkToFit: false: without it Firefox would
// shrink a page wider than the paper instead of printing it at 100 %.
const pdfOptions = { preferCSSPageSize: true };

function launchFirefox(locale, colorScheme) {
    return puppeteer.launch({
        browser: 'firefox',
        executablePath: '/usr/bin/firefox-esr',
        headless: true,
        // A command the browser does not answer fails within a scenario's time, naming itself.
        protocolTimeout: 60_000,
        extraPrefsFirefox: {
            // navigator.language and the Accept-Language header.
            'intl.locale.requested': locale,
            'intl.accept_languages': locale,
            'layout.css.prefers-color-scheme.content-override': schemePreference[colorScheme],
            // Scroll bars over the page, as on a phone, so that the layout width is the viewport's.
            'ui.useOverlayScrollbars': 1,
        },
    });
}

export async function launchBrowser({ locale = 'en-US' } = {}) {
    const browsers = new Map([['light', launchFirefox(locale, 'light')]]);
    await browsers.get('light');
    return {
        async newPage({ width = 1280, height = 800, colorScheme = 'light' } = {}) {
            if (!(colorScheme in schemePreference)) throw new Error(`unsupported: colour scheme "${colorScheme}"`);
            if (!browsers.has(colorScheme)) browsers.set(colorScheme, launchFirefox(locale, colorScheme));
            return openPuppeteerPage(await browsers.get(colorScheme), { width, height, pdfOptions });
        },
        async close() {
            // A Firefox that failed to start has nothing to close.
            await Promise.all([...browsers.values()].map((launched) => launched.then((browser) => browser.close(), () => {})));
        },
    };
}
