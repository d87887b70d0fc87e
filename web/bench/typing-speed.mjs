// A keystroke in a field that holds a long text, in Debian's Chromium through the browser
// scenarios' driver: the median time from the key to the end of the page's work for it (its
// input handlers write the address; the engine sheet's also recomputes the whole sheet), over 40
// keys, in the Speed page's RPM field, in the engine sheet's bore field, and, as the baseline, in
// a bare text field on an empty page of the same origin, where the browser's own handling of the
// long text is all there is. Run by scripts/bench-web.sh with the site served at MOTREL_URL.
import { launchBrowser } from '../tests/engines/drivers/chromium.mjs';
import { openPage } from '../tests/engines/session.mjs';

const url = process.env.MOTREL_URL ?? 'http://127.0.0.1:8080/';
const lengths = [0, 32_767, 500_000, 3_000_000];
const keys = 40;

// The time of each real keystroke, as the page's own clock sees it: from the key's event to the
// end of the work the page does for it (its input handler writes the address synchronously).
async function keystrokeTimes(page, selector, length) {
    await page.evaluate((s, n) => {
        const field = document.querySelector(s);
        field.value = '9'.repeat(n);
        field.dispatchEvent(new Event('input', { bubbles: true }));
        globalThis.keystrokes = [];
        field.addEventListener('keydown', () => { globalThis.keyAt = performance.now(); });
        // After the page's own handlers, on the field or around it, as the event bubbles up last here.
        window.addEventListener('input', () => { globalThis.keystrokes.push(performance.now() - globalThis.keyAt); });
    }, selector, length);
    await page.type(selector, '1'.repeat(keys));
    const times = await page.evaluate(() => globalThis.keystrokes);
    times.sort((a, b) => a - b);
    return times[Math.floor(times.length / 2)];
}

const browser = await launchBrowser({ locale: 'en-US' });
try {
    for (const length of lengths) {
        const page = await browser.newPage({ width: 360, height: 740 });
        await openPage(page, `${url}#page=speed`);
        const inPage = await keystrokeTimes(page, '#speed-rpm', length);
        await openPage(page, `${url}#page=engineSheet&exhaustHeight=25.6&transferHeight=30.6&intakeHeight=62&pistonLength=40`);
        const inSheet = await keystrokeTimes(page, '#engineSheet-bore', length);
        await page.goto(`${url}manifest.webmanifest`);
        await page.evaluate(() => { document.body.replaceChildren(document.createElement('input')); });
        const bare = await keystrokeTimes(page, 'input', length);
        console.log(`${String(length).padStart(9)} characters: a bare field ${bare.toFixed(2)} ms a keystroke; ` +
                    `the Speed page ${inPage.toFixed(2)} ms (${(inPage / bare).toFixed(2)}x), ` +
                    `the engine sheet ${inSheet.toFixed(2)} ms (${(inSheet / bare).toFixed(2)}x)`);
        await page.close();
    }
} finally {
    await browser.close();
}
