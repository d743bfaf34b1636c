// SPDX-License-Identifier: MIT
// What the page does before the program starts. The form is in the page
// already; what the page needs only once the form is on screen (the program,
// the page's manifest and icon) it takes after its first paint, which they
// held back otherwise: on two cores the form painted at 1.41 of a
// hand-written page's time with them in the page's head, at 1.13 so. The
// program's bytes are fetched from the start (the page preloads them). The
// window is laid out in Tahoma's metrics, so the program waits for its faces.
// Once the page has loaded, it keeps a copy of itself, to work without the
// network.
function afterTheFirstPaint(then) {
    // A hidden page paints nothing until it is shown.
    if (document.visibilityState === 'hidden') {
        then();
    } else if (PerformanceObserver.supportedEntryTypes.includes('paint')) {
        const painted = new PerformanceObserver(function (entries) {
            if (entries.getEntriesByName('first-contentful-paint').length) {
                painted.disconnect();
                then();
            }
        });
        painted.observe({type: 'paint', buffered: true});
    } else {
        // A frame's callbacks run before its paint, a task queued by one after it.
        document.fonts.ready.then(function () {
            requestAnimationFrame(function () { setTimeout(then, 0); });
        });
    }
}
function addToHead(tag, attributes) {
    const element = document.createElement(tag);
    Object.assign(element, attributes);
    document.head.append(element);
}
var Module = {
    preRun: [function () {
        addRunDependency('fonts');
        Promise.all([document.fonts.load('11px Tahoma'), document.fonts.load('bold 11px Tahoma')])
            .finally(function () { removeRunDependency('fonts'); });
    }],
};
afterTheFirstPaint(function () {
    addToHead('link', {rel: 'manifest', href: 'manifest.webmanifest'});
    addToHead('link', {rel: 'icon', href: 'icons/recognizer.svg', type: 'image/svg+xml'});
    addToHead('script', {src: 'recognizer.js'});
});
if ('serviceWorker' in navigator)
    window.addEventListener('load', function () { navigator.serviceWorker.register('sw.js'); });
