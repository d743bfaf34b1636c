// SPDX-License-Identifier: MIT
// ESLint's recommended rules over the page's script, run from the project's
// root by the web tree's tests; each file with the names it is given.
import js from '@eslint/js';
import globals from 'globals';

// What an Emscripten library file is given: its way of adding to the
// library, the run-time's helpers, the library's own items and the exports
// of the program that it calls.
const emscriptenLibrary = {
    mergeInto: 'readonly',
    LibraryManager: 'readonly',
    Module: 'readonly',
    UTF8ToString: 'readonly',
    stringToNewUTF8: 'readonly',
    getValue: 'readonly',
    setValue: 'readonly',
    Emval: 'readonly',
    vcl: 'readonly',
    vclKindOf: 'readonly',
    vclLabel: 'readonly',
    vclEdit: 'readonly',
    vclButton: 'readonly',
    vclCheckBox: 'readonly',
    vclMemo: 'readonly',
    vclTell: 'readonly',
    vclInsertFirstLine: 'readonly',
    _vclClicked: 'readonly',
    _vclTyped: 'readonly',
    _vclInserted: 'readonly',
};

export default [
    js.configs.recommended,
    {
        files: ['**/*.js'],
        languageOptions: {ecmaVersion: 2022, sourceType: 'script', globals: {...globals.browser}},
    },
    {
        files: ['vcl/web/library.js', 'vcl/web/{label,edit,button,checkbox,memo}.js', 'tests/support/web/*.js'],
        languageOptions: {globals: emscriptenLibrary}
    },
    // Beside the page's paste cut (first-line.js), in the page and in the program's script.
    {files: ['vcl/web/waiting.js'], languageOptions: {globals: {vclInsertFirstLine: 'readonly'}}},
    // Run inside the program's script, before its run-time starts.
    {files: ['vcl/web/page.js'], languageOptions: {globals: {Module: 'writable'}}},
    // The page's start script makes the run-time's Module, and adds to what it waits for.
    {
        files: ['app/web/start.js'],
        languageOptions: {globals: {addRunDependency: 'readonly', removeRunDependency: 'readonly'}}
    },
    {files: ['**/sw.js'], languageOptions: {globals: {...globals.serviceworker}}},
];
