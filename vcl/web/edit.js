// SPDX-License-Identifier: MIT
// A text box's element, an <input> (Edit.cpp makes it): what the user types,
// pastes or drops is told; what is pasted or dropped the program cuts at its
// first line break and puts in itself, as the user's own edit.
mergeInto(LibraryManager.library, {
    $vclEdit: {
        tag: 'INPUT',
        parts: function(element) {
            return {input: element, caption: null, heard: {input: 'typed', paste: 'pasted', drop: 'dropped'}};
        },
    },

    // What the user pastes or drops; none where the event carries no text.
    vclInsertedText__deps: ['$vcl', '$stringToNewUTF8'],
    vclInsertedText: function(event) {
        const e = vcl.get(event);
        const data = e.clipboardData || e.dataTransfer;
        return data ? stringToNewUTF8(data.getData('text/plain')) : 0;
    },

    vclInsertInstead__deps: ['$vcl'],
    vclInsertInstead: function(event, line, dropped) {
        const e = vcl.get(event);
        if (dropped)
            e.target.focus();
        e.preventDefault();
        document.execCommand('insertText', false, UTF8ToString(line));
    },
});
