// The web page's own texts are the desktop window's: each one must stand, exactly, in the
// desktop source that holds it.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { test } from 'node:test';
import { repository, siteModule } from './built-site.mjs';

const texts = await siteModule('desktop-texts.js');
const source = (file) => readFileSync(join(repository, 'app', file), 'utf8');
// A C++ string literal of the text, as the desktop source writes it.
const literal = (text) => JSON.stringify(text);

const cases = [
    ['program_title.h', texts.programTitle],
    ['platform/dialogs.cpp', texts.errorDialogTitle],
    ['platform/dialogs.cpp', texts.okCaption],
    ['page_table.h', texts.calcCaption],
    ['accessible_names.cpp', texts.calcDescription],
    ['form1.cpp', texts.aboutCaption],
    ['hint_texts.h', texts.pageHint],
    ['hint_texts.h', texts.pictureHint],
    ['about_page.h', texts.about.authorHomePage],
    ['about_page.h', texts.about.informationPage],
    ['about_page.cpp', texts.about.linkName],
    // The picture's name is the home page's host and this.
    ['about_page.cpp', texts.about.pictureName.replace(new URL(texts.about.authorHomePage).host, '')],
    ['about_page.cpp', texts.about.translation],
    ['about_page.cpp', texts.about.linkLead],
    ['about_page.cpp', texts.about.linkWord],
    ...texts.about.memoLines.filter((line) => line !== '').map((line) => ['about_page.cpp', line]),
];
for (const [file, text] of cases) {
    test(`${literal(text)} is the text of app/${file}`, () => {
        assert.ok(source(file).includes(literal(text)), `${literal(text)} not in app/${file}`);
    });
}

test('the memo has the desktop\'s lines, empty ones included, and the link on its line', () => {
    const memo = source('about_page.cpp').match(/memoLines\{([\s\S]*?)\n\};/)[1];
    const lines = [...memo.matchAll(/QStringLiteral\(("(?:[^"\\]|\\.)*")\)|QString\(\)/g)]
        .map((m) => (m[1] === undefined ? '' : JSON.parse(m[1])));
    assert.deepEqual(texts.about.memoLines, lines);
    assert.ok(source('about_page.cpp').includes(`constexpr int linkLine = ${texts.about.linkLine};`));
});
