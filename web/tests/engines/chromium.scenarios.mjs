// The page's browser scenarios in Debian's Chromium (run-scenarios.mjs, drivers/chromium.mjs).
import { runScenarios } from './run-scenarios.mjs';

await runScenarios('chromium');
