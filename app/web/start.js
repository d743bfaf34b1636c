// SPDX-License-Identifier: MIT
// What the page does before the program starts: the window is laid out in
// Tahoma's metrics, so the program waits for its faces; and, once the page
// has loaded, it keeps a copy of itself, to work without the network.
var Module = {
    preRun: [function () {
        addRunDependency('fonts');
        Promise.all([document.fonts.load('11px Tahoma'), document.fonts.load('bold 11px Tahoma')])
            .finally(function () { removeRunDependency('fonts'); });
    }],
};
if ('serviceWorker' in navigator)
    window.addEventListener('load', function () { navigator.serviceWorker.register('sw.js'); });
