// The page's browser scenarios in WebKitGTK's MiniBrowser (run-scenarios.mjs, drivers/webkit.mjs).
import { runScenarios } from './run-scenarios.mjs';

await runScenarios('webkit');
