// SPDX-License-Identifier: MIT
// The memo's element, a <textarea> (Memo.cpp makes it). Its lines are its
// value's, split at "\n". The program's writes reset the user's undo
// history: the page forgets it when the program sets the value.
mergeInto(LibraryManager.library, {
    $vclMemo: {
        tag: 'TEXTAREA',
        parts: function(element) {
            return {input: element, caption: null, heard: {}};
        },
    },

    vclLineCount__deps: ['$vcl'],
    vclLineCount: function(memo) {
        return vcl.get(memo).input.value.split('\n').length;
    },

    vclLine__deps: ['$vcl', '$stringToNewUTF8'],
    vclLine: function(memo, index) {
        return stringToNewUTF8(vcl.get(memo).input.value.split('\n')[index]);
    },

    vclReplaceLine__deps: ['$vcl'],
    vclReplaceLine: function(memo, index, line) {
        const input = vcl.get(memo).input;
        const lines = input.value.split('\n');
        lines[index] = UTF8ToString(line);
        input.value = lines.join('\n');
    },

    vclAppendLine__deps: ['$vcl'],
    vclAppendLine: function(memo, line) {
        const input = vcl.get(memo).input;
        input.value += '\n' + UTF8ToString(line);
    },
});
