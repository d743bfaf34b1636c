// SPDX-License-Identifier: MIT
// A text box's element, an <input> (Edit.cpp makes it): what the user types
// is told; what is pasted or dropped is cut at its first line break
// (first-line.js) and put in as the user's own edit, which is told as typing.
mergeInto(LibraryManager.library, {
    $vclEdit: {
        tag: 'INPUT',
        parts: function(element) {
            return {input: element, caption: null, heard: {input: 'typed', paste: 'pasted', drop: 'dropped'}};
        },
    },
});
