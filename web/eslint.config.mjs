// The web code's lint (run by scripts/check-format.sh): ESLint's recommended rules, and a few
// more that catch real faults. Each folder gets the globals of where its code runs.
import js from '@eslint/js';
import globals from 'globals';

export default [
    js.configs.recommended,
    {
        linterOptions: { reportUnusedDisableDirectives: 'error' },
        rules: {
            'no-unused-vars': 'error',
            eqeqeq: 'error',
            'no-implicit-globals': 'error',
            'prefer-const': 'error',
        },
    },
    // The page's modules, in the browser.
    { files: ['src/**/*.js'], ignores: ['src/sw.template.js'], languageOptions: { globals: globals.browser } },
    // The service worker is a classic script, not a module: its top-level names are the
    // worker's globals.
    {
        files: ['src/sw.template.js'],
        languageOptions: { sourceType: 'script', globals: globals.serviceworker },
    },
    // The build's and the tests' scripts, under Node.
    { files: ['*.mjs', 'bench/*.mjs', 'tests/**/*.mjs'], languageOptions: { globals: globals.node } },
    // The browser tests hand functions to the page, which run there.
    { files: ['tests/engines/**/*.mjs', 'tests/engines/**/*.js', 'screenshots.mjs', 'bench/typing-speed.mjs'], languageOptions: { globals: { ...globals.node, ...globals.browser } } },
];
