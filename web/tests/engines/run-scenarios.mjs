// The page's browser scenarios (scenarios/*.mjs) in one engine: a suite named after the
// engine, and one per group of scenarios within it. Each engine has its file, which Node's test
// runner runs:
//
//   node --test tests/engines/firefox.scenarios.mjs
//   node --test tests/engines/*.scenarios.mjs           every engine
//
// An engine whose driver is missing or does not start fails every one of its scenarios. A step
// its driver cannot do (drivers/index.mjs, unsupportedSteps) is reported with the driver's
// reason on each scenario that needs it.
import { readdirSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import { loadDriver, steps } from './drivers/index.mjs';
import { Session } from './session.mjs';

// Longer than a driver's own wait for one command (60 s), so that a hung command is named.
const scenarioTimeout = 120_000;

// Every file of scenarios/, so that none can be left out of the run.
const scenarioFolder = join(import.meta.dirname, 'scenarios');
const groups = await Promise.all(readdirSync(scenarioFolder).filter((file) => file.endsWith('.mjs')).sort()
    .map((file) => import(join(scenarioFolder, file))));

// Why a scenario cannot run in an engine, or false.
function limitOf(engineName, driver, scenario) {
    const reasons = (scenario.needs ?? []).filter((step) => driver.unsupportedSteps?.[step])
        .map((step) => `${engineName} cannot give ${steps[step]}: ${driver.unsupportedSteps[step]}`);
    return reasons.length > 0 ? reasons.join('; ') : false;
}

export async function runScenarios(engineName) {
    const driver = await loadDriver(engineName).catch((error) => ({ error }));
    describe(engineName, () => {
        const session = new Session(engineName);
        // Why the engine did not start, if it did not: each of its scenarios fails with it.
        let startFailure = driver.error ? `its driver cannot be loaded: ${driver.error.message}` : null;
        before(async () => {
            if (startFailure === null) await session.start().catch((error) => { startFailure = error.message; });
        });
        after(() => session.stop());
        for (const group of groups) {
            describe(group.title, () => {
                for (const scenario of group.scenarios) {
                    const skip = driver.error ? false : limitOf(engineName, driver, scenario);
                    // The engine in the name too, as Node's list of failures shows names alone.
                    test(`${scenario.name} [${engineName}]`, { skip, timeout: scenarioTimeout }, (t) => {
                        if (startFailure !== null) throw new Error(`${engineName} did not start: ${startFailure}`);
                        return scenario.run(session, t);
                    });
                }
            });
        }
    });
}
