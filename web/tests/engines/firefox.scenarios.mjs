// The page's browser scenarios in Debian's Firefox ESR (run-scenarios.mjs, drivers/firefox.mjs).
import { runScenarios } from './run-scenarios.mjs';

await runScenarios('firefox');
