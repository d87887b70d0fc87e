// @ts-check
// The engine sheet's figures: the cylinder's, each port's, and the degrees table. Each shows the
// library's text with its unit, the library's message where its click failed, or a dash where
// an input it needs is empty or no number.
import { element } from './dom.js';
import { portCaptions, ports } from './sheet-inputs.js';
import { belowTopFigure, dropFigure, tableAngles } from './sheet-rules.js';
import {
    figureCaptions, figureSources, groupCaptions, noFigure, portAnglesText, sourcesIntro, tableCaption, tableHeads,
} from './sheet-texts.js';

/** @typedef {import('./sheet-model.js').Value} Value */

/**
 * How a figure's text is shown: its unit after it, or the whole phrase it stands in.
 * @typedef {(text: string) => string} Phrase
 */

const unit = (/** @type {string} */ name) => (/** @type {string} */ text) => `${text} ${name}`;
const degrees = (/** @type {string} */ text) => `${text}\u00b0`;

/** The cylinder's figures, in the order shown. @type {[string, string, Phrase][]} */
const cylinderFigures = [
    ['sweptVolume', figureCaptions.sweptVolume, unit('cc')],
    ['geometricRatio', figureCaptions.geometricRatio, (text) => `${text}:1`],
    ['trappedRatio', figureCaptions.trappedRatio, (text) => `${text}:1`],
    ['blowdown', figureCaptions.blowdown, degrees],
    ['tunedLength', figureCaptions.tunedLength, unit('mm')],
];

/**
 * A port's figures: the suffix of each figure's name, its caption and phrase.
 * @param {boolean} intake
 * @returns {[string, string, Phrase][]}
 */
const portFigures = (intake) => [
    ['Height', figureCaptions.height, unit('mm')],
    ['Timing', figureCaptions.timing, degrees],
    ['FromDeadCentre', figureCaptions.angles, (text) => portAnglesText(text, intake)],
    ['TargetHeight', figureCaptions.targetHeight, unit('mm')],
    ['Raise', figureCaptions.raise, unit('mm')],
];

// The degrees table in three blocks of rows, side by side where the page is wide enough.
const tableBlocks = [tableAngles.slice(0, 61), tableAngles.slice(61, 121), tableAngles.slice(121)];

export class SheetFigures {
    /**
     * @param {HTMLElement} panel
     * @param {import('./engine.js').Calculator[]} calculators the engine's list, for the captions
     *     of the calculators that check the figures
     */
    constructor(panel, calculators) {
        /** @type {Map<string, {cell: HTMLElement, phrase: Phrase}>} */
        this.cells = new Map();
        const list = element('dl', { className: 'sheet-figures-list' });
        for (const [name, caption, phrase] of cylinderFigures) list.append(...this.#entry(name, caption, phrase));
        const portCards = ports.map((port) => {
            const card = element('dl', { className: 'sheet-port-figures' });
            for (const [suffix, caption, phrase] of portFigures(port === 'intake')) {
                card.append(...this.#entry(`${port}${suffix}`, caption, phrase));
            }
            return element('section', { className: 'sheet-port-card', 'aria-label': portCaptions[port] }, [
                element('h3', { text: portCaptions[port] }), card,
            ]);
        });
        panel.append(
            element('section', { className: 'sheet-figures', 'aria-labelledby': 'engineSheet-figures' }, [
                element('h2', { id: 'engineSheet-figures', text: groupCaptions.figures }),
                list,
                element('div', { className: 'sheet-port-cards' }, portCards),
            ]),
            element('section', { className: 'sheet-table', 'aria-labelledby': 'engineSheet-table' }, [
                element('h2', { id: 'engineSheet-table', text: groupCaptions.table }),
                element('p', { className: 'sheet-note', text: tableCaption }),
                element('div', { className: 'sheet-table-blocks' }, tableBlocks.map((angles) => this.#tableBlock(angles))),
            ]),
        );
        this.sources = element('section', { className: 'sheet-sources', 'aria-labelledby': 'engineSheet-sources' }, [
            element('h2', { id: 'engineSheet-sources', text: groupCaptions.sources }),
            element('p', { className: 'sheet-note', text: sourcesIntro }),
            element('dl', {}, figureSources.flatMap(({ figures, calculator, formula }) => {
                const checker = calculators.find((c) => c.name === calculator)?.caption.trim() ?? calculator;
                return [element('dt', { text: figures }), element('dd', { text: `${checker}: ${formula}` })];
            })),
        ]);
    }

    /**
     * Shows every figure the model computed.
     * @param {Map<string, Value>} values
     */
    show(values) {
        for (const [name, { cell, phrase }] of this.cells) {
            const value = values.get(name);
            let text = noFigure;
            if (value && 'text' in value) text = phrase(value.text);
            else if (value && 'failure' in value) text = value.failure.message;
            if (cell.textContent !== text) cell.textContent = text;
            cell.classList.toggle('failed', value !== undefined && 'failure' in value);
        }
    }

    /** @param {string} name @param {string} caption @param {Phrase} phrase */
    #entry(name, caption, phrase) {
        const cell = element('dd', { id: `engineSheet-figure-${name}`, text: noFigure });
        this.cells.set(name, { cell, phrase });
        return [element('dt', { text: caption }), cell];
    }

    /** @param {number[]} angles */
    #tableBlock(angles) {
        const head = element('tr', {}, [tableHeads.angle, tableHeads.drop, tableHeads.belowTop]
            .map((text) => element('th', { scope: 'col', text })));
        const rows = angles.map((angle) => {
            const cells = [dropFigure(angle), belowTopFigure(angle)].map((name) => {
                const cell = element('td', { id: `engineSheet-figure-${name}`, text: noFigure });
                this.cells.set(name, { cell, phrase: (text) => text });
                return cell;
            });
            return element('tr', {}, [element('th', { scope: 'row', text: String(angle) }), ...cells]);
        });
        return element('table', { className: 'degrees' }, [element('thead', {}, [head]), element('tbody', {}, rows)]);
    }
}
