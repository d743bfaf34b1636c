// SPDX-License-Identifier: MIT
// What the page does before the program starts. It fetches the program, the
// manifest and the icon only once it has shown the form: beside its first
// paint they held that paint back by about a quarter on two cores. Until the
// program has taken the form over, the form takes no input (the layer's
// markup sees to that). The window is laid out in Tahoma's metrics, so the
// program waits for its faces. Once the program runs, the page keeps a copy
// of itself, to work without the network; fetched sooner, that copy held
// back the paint or the program.
function keepACopy() {
    if (!('serviceWorker' in navigator))
        return;
    const register = () => navigator.serviceWorker.register('sw.js');
    if (document.readyState === 'complete')
        register();
    else
        window.addEventListener('load', register);
}
var Module = {
    preRun: [function () {
        addRunDependency('fonts');
        Promise.all([document.fonts.load('11px Tahoma'), document.fonts.load('bold 11px Tahoma')])
            .finally(function () { removeRunDependency('fonts'); });
    }],
    postRun: [keepACopy],
};
(() => {
    let started = false;
    function start() {
        if (started)
            return;
        started = true;
        const icon = document.querySelector('link[rel="icon"]');
        icon.type = 'image/svg+xml';
        icon.href = 'icons/recognizer.svg';
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = 'manifest.webmanifest';
        // The WebAssembly is fetched beside the script that compiles it.
        const webAssembly = document.createElement('link');
        webAssembly.rel = 'preload';
        webAssembly.as = 'fetch';
        webAssembly.type = 'application/wasm';
        webAssembly.crossOrigin = 'anonymous';
        webAssembly.href = 'recognizer.wasm';
        const script = document.createElement('script');
        script.src = 'recognizer.js';
        document.head.append(manifest, webAssembly, script);
    }
    // A hidden page paints nothing, and a browser that tells no paints is not waited for.
    const told = 'PerformanceObserver' in window && (PerformanceObserver.supportedEntryTypes || []).includes('paint');
    if (document.visibilityState === 'hidden' || !told) {
        start();
        return;
    }
    document.addEventListener('visibilitychange', start, {once: true});
    new PerformanceObserver((paints, observer) => {
        if (paints.getEntriesByName('first-contentful-paint').length) {
            observer.disconnect();
            start();
        }
    }).observe({type: 'paint', buffered: true});
})();
