// Added to the page by the test server ahead of the page's own scripts: a browser without
// WebAssembly.
delete globalThis.WebAssembly;
