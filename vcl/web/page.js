// SPDX-License-Identifier: MIT
// The web half's own part of the program's script, which runs first in it.
//
// The file the program was loaded from, whose name is the application's
// default title.
Module['programFile'] = typeof document !== 'undefined' && document.currentScript ? document.currentScript.src
                                                                                    : undefined;

// The page's event loop goes on after main returns: the run-time's quitting,
// which throws to stop what runs, has nothing to stop (it took 1.2 ms of
// main's 12 in the page's first start).
Module['quit'] = function () {};

// The page's objects that the program holds, by number: 0 is none. A number
// is given back when the program lets its object go.
Module['vcl'] = {
    objects: [null],
    free: [],
    keep: function (object) {
        if (object === null || object === undefined)
            return 0;
        const number = this.free.length ? this.free.pop() : this.objects.length;
        this.objects[number] = object;
        return number;
    },
    get: function (number) { return this.objects[number]; },
    drop: function (number) {
        if (number) {
            this.objects[number] = null;
            this.free.push(number);
        }
    },
    // A text handed to the program, which frees it.
    text: function (value) {
        const size = lengthBytesUTF8(value) + 1;
        const text = _malloc(size);
        stringToUTF8(value, text, size);
        return text;
    },
};
