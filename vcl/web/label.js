// SPDX-License-Identifier: MIT
// A label's element, a <div> (Label.cpp makes it): its caption, and no input.
mergeInto(LibraryManager.library, {
    $vclLabel: {
        tag: 'DIV',
        parts: function(element) {
            return {input: null, caption: element, heard: {}};
        },
    },
});
