// @ts-check
// Computes the engine sheet: reads each input once, then runs every figure's rule
// (sheet-rules.js) as a click, in batches of rules whose texts are all known, so that a figure
// computed from another takes that figure's text as the sheet shows it.
import { ignitionInputs, portInputs, ports } from './sheet-inputs.js';
import { sheetRules } from './sheet-rules.js';

/** @typedef {import('./engine.js').Engine} Engine */
/** @typedef {import('./engine.js').Failure} Failure */
/** @typedef {import('./sheet-rules.js').Rule} Rule */

/**
 * A figure, or an input as the figures see it: its text; or the failure that ended its click or
 * the reading of the input; or nothing, where an input it needs is empty or failed.
 * @typedef {{text: string, rule?: Rule} | {failure: Failure, rule?: Rule} | {missing: true}} Value
 */

// The library writes a value that rounds to 0 as an empty text, which on a sheet of figures
// would read as "not computed"; the sheet shows it as 0, a text every calculator reads as 0.
/** @param {string} text */
export const shownText = (text) => (text === '' ? '0' : text);

/**
 * A rule as the engine takes it: the calculator's index, its field keys in order and the selector
 * that fills the rule's field.
 * @typedef {{calculator: number, fields: string[], selector: number}} CompiledRule
 */

const missing = /** @type {const} */ ({ missing: true });

/**
 * The inputs that count, of every input's text by key: those filled in, but a port's timing where
 * its height is given (the height wins), and the ignition advance other than the one typed last.
 * @param {Map<string, string>} texts
 * @param {string} ignitionSource the key of the ignition advance typed last
 */
export function givenInputs(texts, ignitionSource) {
    const given = new Map([...texts].filter(([, text]) => text !== ''));
    for (const port of ports) {
        if (given.has(portInputs[port].height.key)) given.delete(portInputs[port].timing.key);
    }
    for (const { key } of ignitionInputs) if (key !== ignitionSource) given.delete(key);
    return given;
}

export class SheetModel {
    /** @param {Engine} engine */
    constructor(engine) {
        this.engine = engine;
        /** @type {Map<string, CompiledRule>} */
        this.compiled = new Map(sheetRules.map((rule) => [rule.figure, this.#compile(rule)]));
        // Reading a text is linear in its length: each input's text is read once, however many
        // clicks take it and however often the others change.
        /** @type {Map<string, {text: string, separator: string, failure: Failure | null}>} */
        this.readings = new Map();
    }

    /**
     * Every figure of the sheet.
     * @param {Map<string, string>} given the inputs that count, by key: those the user filled in,
     *     but for a port's timing where its height is given, and the ignition advance not typed last
     * @param {string} separator
     * @returns {Map<string, Value>} every input and figure by name
     */
    compute(given, separator) {
        /** @type {Map<string, Value>} */
        const values = new Map();
        for (const [key, text] of given) {
            if (text === '') continue;
            const failure = this.#reading(key, text, separator);
            values.set(key, failure ? { failure } : { text });
        }
        // A figure given as an input is not computed; the others run in batches, each after the
        // figures it takes.
        const rules = new Map(sheetRules.filter((rule) => !values.has(rule.figure)).map((r) => [r.figure, r]));
        /** @type {Map<string, number>} */
        const depths = new Map();
        /**
         * 0 for an input, 1 + the deepest source for a figure, -1 for what cannot be had: an empty
         * input, or a port given by neither its height nor its timing.
         * @param {string} name @param {Set<string>} visiting
         * @returns {number}
         */
        const depthOf = (name, visiting) => {
            if (values.has(name)) return 0;
            const rule = rules.get(name);
            if (!rule || visiting.has(name)) return -1;
            const known = depths.get(name);
            if (known !== undefined) return known;
            visiting.add(name);
            let depth = 1;
            for (const source of Object.values(rule.texts)) {
                if (typeof source !== 'string') continue;
                const sourceDepth = depthOf(source, visiting);
                if (sourceDepth < 0) {
                    depth = -1;
                    break;
                }
                depth = Math.max(depth, sourceDepth + 1);
            }
            visiting.delete(name);
            depths.set(name, depth);
            return depth;
        };
        /** @type {Rule[][]} */
        const batches = [];
        for (const rule of rules.values()) {
            const depth = depthOf(rule.figure, new Set());
            if (depth < 0) values.set(rule.figure, missing);
            else (batches[depth] ??= []).push(rule);
        }
        for (const batch of batches) if (batch) this.#run(batch, values, separator);
        return values;
    }

    /**
     * @param {Rule[]} rules rules whose sources are all settled
     * @param {Map<string, Value>} values
     * @param {string} separator
     */
    #run(rules, values, separator) {
        /** @type {Rule[]} */
        const runnable = [];
        /** @type {import('./engine.js').Click[]} */
        const clicks = [];
        for (const rule of rules) {
            const { calculator, fields, selector } = /** @type {CompiledRule} */ (this.compiled.get(rule.figure));
            /** @type {string[]} */
            const texts = [];
            let complete = true;
            for (const key of fields) {
                const source = rule.texts[key];
                if (source === undefined) texts.push('');
                else if (typeof source !== 'string') texts.push(source.text);
                else {
                    const value = values.get(source);
                    if (value && 'text' in value) texts.push(value.text);
                    else complete = false;
                }
            }
            if (!complete) {
                values.set(rule.figure, missing);
                continue;
            }
            runnable.push(rule);
            clicks.push({ calculator, texts, selector });
        }
        const outcomes = this.engine.clicks(clicks, separator);
        runnable.forEach((rule, i) => {
            const outcome = outcomes[i];
            if (outcome.kind === 'write') values.set(rule.figure, { text: shownText(outcome.text), rule });
            else if (outcome.kind === 'failure') values.set(rule.figure, { failure: outcome, rule });
            else throw new Error(`the rule of ${rule.figure} left fields empty that its calculator needs`);
        });
    }

    /** @param {string} key @param {string} text @param {string} separator */
    #reading(key, text, separator) {
        const last = this.readings.get(key);
        if (last && last.text === text && last.separator === separator) return last.failure;
        const failure = this.engine.readField(text, separator);
        this.readings.set(key, { text, separator, failure });
        return failure;
    }

    /**
     * A rule naming what the engine's list does not have is the sheet's fault.
     * @param {Rule} rule
     * @returns {CompiledRule}
     */
    #compile(rule) {
        const calculator = this.engine.calculators.findIndex((c) => c.name === rule.calculator);
        if (calculator < 0) throw new Error(`no calculator "${rule.calculator}" for ${rule.figure}`);
        const fields = this.engine.calculators[calculator].fields.map((f) => f.key);
        for (const key of Object.keys(rule.texts)) {
            if (!fields.includes(key)) throw new Error(`${rule.calculator} has no field "${key}" for ${rule.figure}`);
        }
        const selector = this.engine.calculators[calculator].selectors.indexOf(fields.indexOf(rule.gives));
        if (selector < 0) throw new Error(`${rule.calculator} cannot compute "${rule.gives}" for ${rule.figure}`);
        return { calculator, fields, selector };
    }
}
