// SPDX-License-Identifier: MIT
// A check box's element, a <label> holding its <input> and its caption
// (CheckBox.cpp makes it): it has toggled by the time its change is told.
mergeInto(LibraryManager.library, {
    $vclCheckBox: {
        tag: 'LABEL',
        parts: function(element) {
            return {input: element.firstElementChild, caption: element.lastElementChild, heard: {change: 'clicked'}};
        },
    },

    vclChecked__deps: ['$vcl'],
    vclChecked: function(number) {
        return vcl.get(number).input.checked;
    },
});
