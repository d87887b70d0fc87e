// A quick check that the WebKit driver works on this machine: serves the built site
// (scripts/web.sh build), opens it in MiniBrowser at a phone's 360 × 640, computes 8000 rpm on
// the Speed page, and says how long each stage took.
//
//   node web/tests/engines/webkit-smoke.mjs
import { spawn } from 'node:child_process';
import { site } from '../built-site.mjs';
import { launchBrowser } from './drivers/webkit.mjs';
import { freePort } from './drivers/webkit-processes.mjs';

const expectedSpeed = '57.21';

async function serveSite() {
    const port = await freePort();
    const server = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', site], { stdio: 'ignore' });
    const address = `http://127.0.0.1:${port}/`;
    const deadline = Date.now() + 10_000;
    for (;;) {
        try {
            if ((await fetch(address)).ok) return { address, server };
        } catch {
            // Not listening yet.
        }
        if (Date.now() > deadline || server.exitCode !== null) {
            server.kill();
            throw new Error(`the site's server did not answer on ${address}`);
        }
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

const stages = [];
let stageStart = performance.now();
function stage(name) {
    const now = performance.now();
    stages.push(`${name} ${Math.round(now - stageStart)} ms`);
    stageStart = now;
}

const { address, server } = await serveSite();
let browser;
try {
    stageStart = performance.now();
    browser = await launchBrowser({ locale: 'en-US' });
    stage('launch (Xvfb)');
    const page = await browser.newPage({ width: 360, height: 640 });
    stage('first page (driver, MiniBrowser, window at 360 × 640)');
    await page.goto(`${address}#page=speed&select=speed`);
    await page.waitFor(() => document.documentElement.dataset.ready === 'true');
    stage('page loaded and ready');
    await page.type('#speed-rpm', '8000');
    await page.press('Enter');
    const speed = await page.evaluate(() => document.querySelector('#speed-speed').value);
    stage('typed 8000, pressed Enter');
    if (speed !== expectedSpeed) throw new Error(`#speed-speed reads ${JSON.stringify(speed)}, not ${expectedSpeed}`);
} finally {
    await browser?.close();
    stage('closed');
    server.kill();
}
console.log(`webkit smoke: 8000 rpm gives ${expectedSpeed} km/h\n  ${stages.join('\n  ')}`);
