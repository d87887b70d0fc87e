// calculator-list.js is written into the site by the build (web/build_page.mjs): the engine's
// list, so that the page paints before the engine has loaded.
export const calculators: import('./engine.js').Calculator[];
