// SPDX-License-Identifier: MIT
// What the page does before the program starts: the window is laid out in
// Tahoma's metrics, so the program waits for its faces, and it waits for the
// page to have painted the form it will take over, which it would otherwise
// hold back while it starts; once the page has loaded, it keeps a copy of
// itself, to work without the network.
function afterThePaint(then) {
    // A frame's callbacks run before its paint, a task queued by one after it;
    // a hidden page paints nothing.
    if (document.visibilityState === 'hidden')
        then();
    else
        requestAnimationFrame(function () { setTimeout(then, 0); });
}
var Module = {
    preRun: [function () {
        addRunDependency('fonts');
        Promise.all([document.fonts.load('11px Tahoma'), document.fonts.load('bold 11px Tahoma')])
            .finally(function () { afterThePaint(function () { removeRunDependency('fonts'); }); });
    }],
};
if ('serviceWorker' in navigator)
    window.addEventListener('load', function () { navigator.serviceWorker.register('sw.js'); });
