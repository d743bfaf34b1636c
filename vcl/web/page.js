// SPDX-License-Identifier: MIT
// What the web half sets before the program's run-time starts.
//
// The file the program was loaded from, whose name is the application's
// default title.
Module['programFile'] =
    typeof document !== 'undefined' && document.currentScript ? document.currentScript.src : undefined;

// The page's event loop goes on after main returns: the run-time's quitting,
// which throws to stop what runs, has nothing to stop (it took 1.2 ms of
// main's 12 in the page's first start, web_bench.py).
Module['quit'] = function() {};
