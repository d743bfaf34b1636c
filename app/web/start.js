// SPDX-License-Identifier: MIT
// What the page does before the program starts. Once it has shown the form,
// or after a short time, it fetches the program, the manifest and the icon
// (beside its first paint they held that paint back) and tells the form so
// (the layer's waiting.js then gives it the focus). Until the program has
// taken the form over, the page says that it is loading, and what the user
// does on the form waits for the program (the layer's waiting.js); where the
// program cannot be had or started, the page says so. The window is laid out in Tahoma's
// metrics, so the program waits for its faces. Once the program runs, the
// page keeps a copy of itself, to work without the network; fetched sooner,
// that copy held back the paint or the program.
//
// Every file fetched from here on names the build the page is of, so that
// the offline copy answers with that build's files alone (sw.js).
const build = '@BUILD@';
const ofThisBuild = (file) => file + '?v=' + build;

// What the page says when the program cannot run, in the window's language.
function failed(what) {
    const box = document.getElementById('failure');
    if (box.open)
        return;
    document.getElementById('loading').hidden = true;
    document.getElementById('failure-text').textContent = what + ' Перезагрузка страницы может помочь.';
    // It stays until the page is loaded again: put away, it would leave the
    // form busy without a word. Chromium lets a cancel be refused only after
    // the user has done something on the page, so Escape is kept from it too,
    // and a box closed all the same opens again.
    box.addEventListener('keydown', (event) => {
        if (event.key === 'Escape')
            event.preventDefault();
    });
    box.addEventListener('cancel', (event) => event.preventDefault());
    box.addEventListener('close', () => box.showModal());
    box.showModal();
}

function takenOver() {
    return !document.querySelector('.vcl-form.vcl-waiting');
}

function keepACopy() {
    if (!('serviceWorker' in navigator))
        return;
    const register = () => navigator.serviceWorker.register('sw.js');
    if (document.readyState === 'complete')
        register();
    else
        window.addEventListener('load', register);
}

// The faces the window is laid out in, which both the start and the program wait for.
const facesIn = Promise.all([document.fonts.load('11px Tahoma'), document.fonts.load('bold 11px Tahoma')]);

var Module = {
    preRun: [function() {
        addRunDependency('fonts');
        facesIn.finally(function() {
            removeRunDependency('fonts');
        });
    }],
    postRun: [function() {
        if (takenOver()) {
            document.getElementById('loading').hidden = true;
            keepACopy();
        } else {
            failed('Программа не запустилась.');
        }
    }],
    locateFile: ofThisBuild,
    onAbort: function() {
        if (!takenOver())
            failed('Не удалось загрузить или запустить программу (файл recognizer.wasm).');
    },
};

(() => {
    document.getElementById('failure-retry').addEventListener('click', () => location.reload());

    let started = false;
    function start() {
        if (started)
            return;
        started = true;
        const icon = document.querySelector('link[rel="icon"]');
        icon.type = 'image/svg+xml';
        // The manifest's icon too: one request for both.
        icon.href = 'icons/recognizer.svg';
        const manifest = document.createElement('link');
        manifest.rel = 'manifest';
        manifest.href = ofThisBuild('manifest.webmanifest');
        // The WebAssembly is fetched beside the script that compiles it.
        const webAssembly = document.createElement('link');
        webAssembly.rel = 'preload';
        webAssembly.as = 'fetch';
        webAssembly.type = 'application/wasm';
        webAssembly.crossOrigin = 'anonymous';
        webAssembly.href = ofThisBuild('recognizer.wasm');
        const script = document.createElement('script');
        script.src = ofThisBuild('recognizer.js');
        const notHad = () => failed('Не удалось загрузить программу (файл recognizer.js).');
        script.onerror = notHad;
        // A script cut short may still be run (Firefox): it never gets as far as its run().
        script.onload = () => {
            if (!Module.run)
                notHad();
        };
        document.head.append(manifest, webAssembly, script);
        // Once the program is on its way: the focus lays the page out again.
        document.querySelector('.vcl-form').dispatchEvent(new Event('vcl-painted'));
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
    // WebKit tells a first visit's paint seldom: the form has been painted
    // once its faces are in and the page has drawn a frame since.
    const aFrame = () => new Promise(requestAnimationFrame);
    facesIn.then(aFrame).then(aFrame).then(start, start);
    // However long the faces take.
    setTimeout(start, 300);
})();
