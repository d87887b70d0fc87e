// The built site served on 127.0.0.1 for the browser scenarios: a static server with the MIME
// types the page needs, which a scenario can stop (the network is gone) and start again on the
// same port. It can also add scripts of page-scripts/ to the page, ahead of the page's own, and
// serve the site without its service worker.
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';

const mimeTypes = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.wasm': 'application/wasm',
    '.png': 'image/png',
    '.svg': 'image/svg+xml',
    '.ico': 'image/x-icon',
    '.txt': 'text/plain; charset=utf-8',
};

const pageScripts = join(import.meta.dirname, 'page-scripts');
const pageScriptPath = '/page-scripts/';

export class SiteServer {
    #root;
    #scripts;
    #serviceWorker;
    #server = null;
    #sockets = new Set();

    // root: the site's folder; scripts: names of files in page-scripts/ to run before the page's;
    // serviceWorker false: sw.js is not found, so that the page registers no worker.
    constructor(root, { scripts = [], serviceWorker = true } = {}) {
        this.#root = resolve(root);
        this.#scripts = scripts;
        this.#serviceWorker = serviceWorker;
        this.port = 0;
    }

    // The site's address, ending in "/".
    get url() {
        return `http://127.0.0.1:${this.port}/`;
    }

    // Listens on the port it had before, or on any free one the first time.
    async start() {
        const server = createServer((request, response) => {
            this.#answer(request, response).catch(() => {
                if (!response.headersSent) response.writeHead(500);
                response.end();
            });
        });
        server.on('connection', (socket) => {
            this.#sockets.add(socket);
            socket.on('close', () => this.#sockets.delete(socket));
        });
        await new Promise((done, fail) => {
            server.once('error', fail);
            server.listen(this.port, '127.0.0.1', done);
        });
        this.#server = server;
        this.port = server.address().port;
        return this;
    }

    // Closes the port and every open connection: to the page, the network is gone.
    async stop() {
        const server = this.#server;
        if (!server) return;
        this.#server = null;
        const closed = new Promise((done) => server.close(done));
        for (const socket of this.#sockets) socket.destroy();
        await closed;
    }

    async #answer(request, response) {
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            response.writeHead(405).end();
            return;
        }
        const path = decodeURIComponent(new URL(request.url, this.url).pathname);
        const file = this.#fileFor(path);
        const info = file && await stat(file).catch(() => null);
        if (!info?.isFile()) {
            response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('not found');
            return;
        }
        let body = await readFile(file);
        if (file === join(this.#root, 'index.html') && this.#scripts.length > 0) body = this.#withScripts(body);
        response.writeHead(200, {
            'Content-Type': mimeTypes[extname(file)] ?? 'application/octet-stream',
            'Content-Length': body.length,
            // As a static host would: the browser asks again before using what it holds.
            'Cache-Control': 'no-cache',
        });
        response.end(request.method === 'HEAD' ? undefined : body);
    }

    // The file a path names: inside the site's folder (or page-scripts/), "/" is index.html.
    #fileFor(path) {
        if (path.startsWith(pageScriptPath)) {
            const name = path.slice(pageScriptPath.length);
            return this.#scripts.includes(name) ? join(pageScripts, name) : null;
        }
        if (path === '/sw.js' && !this.#serviceWorker) return null;
        const file = resolve(this.#root, `.${path.endsWith('/') ? `${path}index.html` : path}`);
        return file.startsWith(this.#root + sep) ? file : null;
    }

    #withScripts(html) {
        const tags = this.#scripts.map((name) => `<script src="${pageScriptPath}${name}"></script>\n`).join('');
        return Buffer.from(html.toString().replace('<script type="module"', `${tags}<script type="module"`));
    }
}

export async function serveSite(root, options) {
    return new SiteServer(root, options).start();
}
