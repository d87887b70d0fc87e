// @ts-check
// What the engine sheet asks for: one cylinder's engine, ports, pipe and ignition advance. Each
// input's key is its name in the address; its unit and hint are those of the library's field of
// the same quantity (`field`: calculator and field key), its caption the sheet's own.

/**
 * @typedef {object} SheetInput
 * @property {string} key the input's name in the address and in the figures' rules
 * @property {string} caption the input's name, as the page speaks it
 * @property {string} [label] the caption shown, where the group around it says the rest
 * @property {{calculator: string, key: string}} field the library field of the same quantity
 * @property {string} [hint] the sheet's own hint, where the library field's would mislead
 */

/** @typedef {'exhaust' | 'transfer' | 'boost' | 'intake'} Port */

/** @type {Port[]} the ports, in the order of the port table */
export const ports = ['exhaust', 'transfer', 'boost', 'intake'];

/** @type {Record<Port, string>} */
export const portCaptions = { exhaust: 'Exhaust', transfer: 'Transfer', boost: 'Boost', intake: 'Intake' };

/** @type {SheetInput[]} */
export const engineInputs = [
    { key: 'bore', caption: 'Bore', field: { calculator: 'sweptVolume', key: 'bore' } },
    { key: 'stroke', caption: 'Stroke', field: { calculator: 'sweptVolume', key: 'stroke' } },
    { key: 'rod', caption: 'Connecting rod', field: { calculator: 'pistonPosition', key: 'rod' } },
    { key: 'deck', caption: 'Deck', field: { calculator: 'trappedCompression', key: 'deck' } },
    { key: 'headVolume', caption: 'Head volume', field: { calculator: 'trappedCompression', key: 'headVolume' } },
];

// A port is given by its height, or by its timing where the height is empty; the intake's
// height is its bottom edge, opened by the piston skirt.
/** @type {Record<Port, {height: SheetInput, timing: SheetInput, target: SheetInput}>} */
export const portInputs = /** @type {Record<Port, {height: SheetInput, timing: SheetInput, target: SheetInput}>} */ (Object.fromEntries(ports.map((port) => {
    const name = portCaptions[port];
    const lower = name.toLowerCase();
    const height = port === 'intake'
        ? { key: 'intakeHeight', caption: `${name} height`, label: 'Height', field: { calculator: 'intakeTiming', key: 'intakeHeight' } }
        : {
            key: `${port}Height`, caption: `${name} height`, label: 'Height', field: { calculator: 'portTiming', key: 'portHeight' },
            hint: `Distance between the ${lower} port's top edge and the cylinder top edge in mm; empty: given by its timing.`,
        };
    return [port, {
        height,
        timing: {
            key: `${port}Timing`, caption: `${name} timing`, label: 'Timing', field: { calculator: 'portAngles', key: 'timing' },
            hint: `${name} port timing in degrees of the crankshaft; used where the height is empty.`,
        },
        target: {
            key: `${port}Target`, caption: `${name} target`, label: 'Target timing', field: { calculator: 'portAngles', key: 'timing' },
            hint: `The ${lower} port timing wanted, in degrees of the crankshaft; empty: none.`,
        },
    }];
})));

/** @type {SheetInput} */
export const pistonLengthInput = {
    key: 'pistonLength', caption: 'Piston length', field: { calculator: 'intakeTiming', key: 'pistonLength' },
};

/** @type {SheetInput[]} */
export const pipeInputs = [
    { key: 'rpm', caption: 'RPM', field: { calculator: 'tunedPipe', key: 'rpm' } },
    { key: 'waveSpeed', caption: 'Wave speed', field: { calculator: 'tunedPipe', key: 'waveSpeed' } },
];

// Ignition advance, in mm before TDC and in degrees: the one typed last is turned into the other.
/** @type {SheetInput[]} */
export const ignitionInputs = [
    {
        key: 'ignitionDrop', caption: 'Advance', field: { calculator: 'pistonPosition', key: 'pistonDrop' },
        hint: 'Ignition advance as the piston\'s distance below TDC in mm.',
    },
    {
        key: 'ignitionAngle', caption: 'Advance', field: { calculator: 'pistonPosition', key: 'crankAngle' },
        hint: 'Ignition advance as the crank angle before TDC in degrees.',
    },
];

/** Every input, in the address's order. */
export const sheetInputs = [
    ...engineInputs,
    ...ports.flatMap((port) => {
        const { height, timing, target } = portInputs[port];
        return port === 'intake' ? [height, pistonLengthInput, timing, target] : [height, timing, target];
    }),
    ...pipeInputs,
    ...ignitionInputs,
];
