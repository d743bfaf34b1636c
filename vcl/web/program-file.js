// SPDX-License-Identifier: MIT
// Runs first in the program's script: the file the program was loaded from,
// whose name is the application's default title.
Module['programFile'] = typeof document !== 'undefined' && document.currentScript ? document.currentScript.src
                                                                                    : undefined;
