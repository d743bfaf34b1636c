// SPDX-License-Identifier: MIT
// A button's element, a <button> (Button.cpp makes it): its click is told.
mergeInto(LibraryManager.library, {
    $vclButton: {
        tag: 'BUTTON',
        parts: function(element) {
            return {input: element, caption: element, heard: {click: 'clicked'}};
        },
    },
});
