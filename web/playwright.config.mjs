// The page's browser tests: Debian's Chromium, driven headless, against the built site
// (scripts/web.sh build) served by Python's static server on its own port.
import { defineConfig } from '@playwright/test';
import { join } from 'node:path';

const port = Number(process.env.MOTREL_TEST_PORT ?? 8181);
const site = process.env.MOTREL_SITE ?? join(import.meta.dirname ?? '.', '..', 'build-web', 'site');

export default defineConfig({
    testDir: 'tests/browser',
    testMatch: '*.browser.mjs',
    workers: 2,
    fullyParallel: true,
    timeout: 30_000,
    reporter: [['line']],
    use: {
        baseURL: `http://127.0.0.1:${port}/`,
        browserName: 'chromium',
        launchOptions: {
            executablePath: '/usr/bin/chromium',
            args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-background-networking',
                   '--disable-component-update', '--disable-sync', '--no-first-run'],
        },
        locale: 'en-US',
        serviceWorkers: 'block',
    },
    webServer: {
        command: `python3 -m http.server ${port} --bind 127.0.0.1 --directory "${site}"`,
        url: `http://127.0.0.1:${port}/`,
        reuseExistingServer: false,
        stdout: 'ignore',
        stderr: 'ignore',
    },
});
