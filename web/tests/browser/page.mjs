// What the browser tests share: opening the page and reading it as a user meets it.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { expect } from '@playwright/test';

export const site = process.env.MOTREL_SITE ?? join(import.meta.dirname, '..', '..', '..', 'build-web', 'site');

// The engine under Node: the reference the page's outcomes must equal.
export async function nodeEngine() {
    const { loadEngine } = await import(join(site, 'engine.js'));
    return loadEngine({ wasmBinary: readFileSync(join(site, 'engine', 'motrel.wasm')) });
}

export async function openPage(page, fragment = '') {
    await page.goto(`./${fragment}`);
    await expect(page.locator('html[data-ready="true"]')).toHaveCount(1);
}

export const tabNames = ['Transfer / Exhaust', 'Intake', 'Port width', 'Speed , RPM', 'About'];

// The accessible name of a field: its caption and unit, as in the desktop window.
export function fieldName(field) {
    const spoken = (text) => text.trim().replace(/:$/, '').trim();
    return [spoken(field.caption), spoken(field.unit)].filter((part) => part !== '').join(' ');
}

// Every request the page makes whose origin is not the given one.
export function watchOrigins(page, origin) {
    const foreign = [];
    page.on('request', (request) => {
        if (new URL(request.url()).origin !== origin) foreign.push(request.url());
    });
    return foreign;
}
