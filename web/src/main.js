// @ts-check
// Starts the web edition: builds the page from the calculators' list at once, so that it paints
// while the engine loads, then gives it the engine, restores the address's setup and installs
// the service worker that keeps the site for use with no network.
import { calculators } from './calculator-list.js';
import { wireDialogs } from './dialogs.js';
import { byId } from './dom.js';
import { loadEngine } from './engine.js';
import { Page } from './page.js';
import { aboutPage, readFragment } from './share.js';
import { wireShareButton } from './share-button.js';
import { unavailableLine } from './web-texts.js';

function sayUnavailable() {
    const line = byId('unavailable');
    line.textContent = unavailableLine;
    line.hidden = false;
    // The calculators cannot run: their tabs and panels go.
    byId('tabs').replaceChildren();
    byId('panels').replaceChildren();
}

// The decimal separator of the browser's language, as the desktop takes the system's.
function platformSeparator() {
    try {
        const parts = new Intl.NumberFormat(navigator.language).formatToParts(1.5);
        return parts.find((part) => part.type === 'decimal')?.value ?? '';
    } catch {
        return '';
    }
}

const nextTask = () => new Promise((resolve) => setTimeout(resolve));

async function start() {
    if (typeof WebAssembly !== 'object') {
        sayUnavailable();
        return;
    }
    const engineLoaded = loadEngine();
    const page = new Page(calculators);
    wireShareButton(page.statusLine);
    // The page the address names shows at once; its texts come with the engine.
    page.open(readFragment(page.forms, location.hash).page ?? aboutPage);
    // The browser's number formats load on first use, a long task on a slow phone: in a task of
    // its own, after the first paint.
    await nextTask();
    const separator = platformSeparator();
    /** @type {import('./engine.js').Engine} */
    let engine;
    try {
        engine = await engineLoaded;
    } catch {
        sayUnavailable();
        return;
    }
    wireDialogs();
    page.attachEngine(engine, engine.separatorFrom(separator));
    page.restore(location.hash);
    window.addEventListener('hashchange', () => page.restore(location.hash));
    // Texts already in fields stay as they are, as on the desktop.
    window.addEventListener('languagechange', () => {
        page.separator = engine.separatorFrom(platformSeparator());
        page.sheet.recompute();
    });
    document.documentElement.dataset.ready = 'true';

    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').catch(() => {});
    }
}

start();
