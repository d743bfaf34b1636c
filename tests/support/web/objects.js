// SPDX-License-Identifier: MIT
// The page's objects that the program holds, for the web half's test drivers.

mergeInto(LibraryManager.library, {
    // The object of that number as embind's handle: a form's element, or a
    // control's record of its element and its parts.
    vclTestPageObject__deps: ['$vcl', '$Emval'],
    vclTestPageObject: function(number) {
        return Emval.toHandle(vcl.get(number));
    },
});
