// engine/motrel.js is emscripten's loader of the engine, written by scripts/web.sh: these are
// the functions it exports (engine.cpp's extern "C" block) and the runtime parts engine.js uses.
// Addresses and sizes are byte offsets into the engine's memory.

export interface EngineOptions {
    /** The bytes of motrel.wasm, where the loader cannot fetch them (under Node). */
    wasmBinary?: ArrayBuffer | Uint8Array;
}

export interface MotrelModule {
    /** Views of the engine's memory; a call that may grow the memory replaces them. */
    readonly HEAPU8: Uint8Array;
    readonly HEAPU32: Uint32Array;
    UTF8ToString(address: number): string;
    _motrel_calculators_json(): number;
    _motrel_outcome_layout_json(): number;
    _motrel_input(size: number): number;
    _motrel_click(calculator: number, count: number, selector: number, separator: number): number;
    _motrel_clicks(count: number, words: number, separator: number): number;
    _motrel_read_field(size: number, separator: number): number;
    _motrel_separator_from(size: number): number;
}

export default function createMotrelEngine(options?: EngineOptions): Promise<MotrelModule>;
