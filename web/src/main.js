// Starts the web edition: loads the engine, builds the page, restores the address's setup and
// installs the service worker that keeps the site for use with no network.
import { loadEngine } from './engine.js';
import { wireDialogs } from './dialogs.js';
import { aboutPage } from './share.js';
import { Page } from './page.js';

const unavailableLine = 'This calculator needs WebAssembly, which this browser does not offer.';

function sayUnavailable() {
    const line = document.getElementById('unavailable');
    line.textContent = unavailableLine;
    line.hidden = false;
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

async function start() {
    if (typeof WebAssembly !== 'object') {
        sayUnavailable();
        return;
    }
    let engine;
    try {
        engine = await loadEngine();
    } catch {
        sayUnavailable();
        return;
    }
    wireDialogs();
    const page = new Page(engine, engine.separatorFrom(platformSeparator()));
    page.current = aboutPage;
    page.restore(location.hash);
    window.addEventListener('hashchange', () => page.restore(location.hash));
    // Texts already in fields stay as they are, as on the desktop.
    window.addEventListener('languagechange', () => {
        page.separator = engine.separatorFrom(platformSeparator());
    });
    document.documentElement.dataset.ready = 'true';

    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').catch(() => {});
    }
}

start();
