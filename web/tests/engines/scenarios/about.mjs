// The About page's links, the page's safety rules, its manifest, and the one line shown where
// WebAssembly is missing.
import assert from 'node:assert/strict';
import { desktopTexts } from '../reference.mjs';
import { pointAt, read, settles, textSettles } from '../user.mjs';

export const title = 'about and safety';

export const scenarios = [
    {
        name: 'the About page\'s links open in a new tab without a handle on this one',
        async run(session, t) {
            const page = await session.open(t);
            const links = await read(page, () => [...document.querySelectorAll('#panel-about a')]
                .map((a) => ({ name: a.getAttribute('aria-label'), href: a.getAttribute('href'), target: a.target, rel: a.rel })));
            assert.deepEqual(links, [
                { name: "www.dorvik.example: the author's home page", href: 'http://www.dorvik.example', target: '_blank', rel: 'noopener' },
                { name: "here: more information on the calculator's web page", href: 'http://www.moped-enthusiasts.example/motrel_calculator.php',
                  target: '_blank', rel: 'noopener' },
            ]);
            await pointAt(page, '#panel-about .picture-link');
            await textSettles(page, '#status', desktopTexts.pictureHint);
        },
    },
    {
        name: 'the page runs no inline script and no eval',
        async run(session, t) {
            const page = await session.open(t);
            const [policy, inline] = await read(page, () => [
                document.querySelector('meta[http-equiv="Content-Security-Policy"]').content,
                document.querySelectorAll('script:not([src])').length]);
            assert.ok(policy.includes("script-src 'self' 'wasm-unsafe-eval'"), policy);
            assert.doesNotMatch(policy, /unsafe-inline|'unsafe-eval'/);
            assert.equal(inline, 0);
        },
    },
    {
        name: 'the manifest names the program, its icons, its start address and standalone display',
        async run(session, t) {
            const page = await session.open(t);
            const address = await read(page, () => document.querySelector('link[rel=manifest]').href);
            const manifest = await (await fetch(address)).json();
            assert.deepEqual([manifest.name, manifest.start_url, manifest.display], ["Dorvik's Motrel Calculator", './', 'standalone']);
            for (const size of ['192x192', '512x512']) {
                const icon = manifest.icons.find((i) => i.sizes === size);
                assert.ok((await fetch(new URL(icon.src, address))).ok, `the ${size} icon`);
            }
        },
    },
    {
        name: 'without WebAssembly the page says so in one line instead of a dead form',
        async run(session, t) {
            const server = await session.serve(t, undefined, { scripts: ['no-webassembly.js'], serviceWorker: false });
            const page = await session.newPage(t);
            await page.goto(server.url);
            await textSettles(page, '#unavailable', 'This calculator needs WebAssembly, which this browser does not offer.');
            await settles(page, [false, 0], () => [document.querySelector('#unavailable').hidden,
                                                   document.querySelectorAll('[role=tab]').length]);
        },
    },
];
