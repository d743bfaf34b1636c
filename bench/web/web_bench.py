#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""What the page costs a first visit, beside the same form written directly
in HTML and CSS (reference.html) and an empty page (empty.html):

- the bytes it transfers, each file compressed as a server would send it
  (gzip at level 9), the fonts counted apart;
- the time from navigation to the first paint that shows the form with all
  its controls (the first contentful paint: the program's page paints
  nothing before its form), in a new headless Chromium each time, which has
  shown an empty page of the same server first (so that the page's own
  process is up, as it is when a user types the address) and fetches every
  file anew; the three pages alternating, RUNS rounds; medians, min/max and
  the per-round ratio;
- in those rounds, the time the program's main takes to build the form and
  show it, from the end of the run-time's start to the end of main, and in
  one more visit, the calls from the WebAssembly into the page's script
  during main (each function the WebAssembly imports, counted as it is
  called); and when main ended, from navigation: the form takes input from
  then on;
- all of it twice: with the browser free to use every core, and with it
  pinned to two (so that the figures compare across machines), in more
  rounds, shared among several browsers at once, each on two cores of its
  own (the server keeps two more; on fewer than four cores, one browser at
  a time on two cores beside the server);
- in each engine (Chromium, Firefox, WebKitGTK), a new browser each visit:
  the time from navigation to the form taken over by the program;
- in Chromium on two cores with the network throttled as for a phone (1.6
  Mbit/s down, 150 ms round trip), the files gzipped as a server sends
  them: the first paint, the form taken over, and the time between them.

    web_bench.py SITE RUNS"""

import gzip
import os
import shutil
import statistics
import sys
import tempfile
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(__file__), '..', '..', 'tests', 'web'))
import browser  # noqa: E402

FIRST_VISIT = ['index.html', 'fonts.css', 'recognizer.js', 'recognizer.wasm',
               'manifest.webmanifest', 'icons/recognizer.svg']
FONTS = ['fonts/tahoma.woff2', 'fonts/tahomabd.woff2']
FONTS_WHEN_NEEDED = ['fonts/tahoma-more.woff2', 'fonts/tahomabd-more.woff2']
SCRIPT_TARGET = 45 * 1024
PAINT_TARGETS = {'every core': 1.25, 'two cores': 1.10}
MAIN_TARGET = 12  # ms
# On two cores one browser at a time cannot tell 1.10 from 1.25 in 21 rounds: the two-core rounds are more,
# run by several browsers at once, each on two cores of its own.
TWO_CORE_ROUNDS = 120
TWO_CORE_LANES = 6
ENGINE_RUNS = 11
# A phone's network: 1.6 Mbit/s down, 750 kbit/s up, 150 ms round trip.
PHONE_NETWORK = {'offline': False, 'latency': 150, 'downloadThroughput': 1.6e6 / 8, 'uploadThroughput': 750e3 / 8}
TAKEN_OVER_AFTER_PAINT_TARGET = 500  # ms, on a phone's network

# Runs before the page's own scripts: takes hold of the program's Module as
# the page sets it, to time main and, if asked, to count the calls from the
# WebAssembly into the script while main runs.
WATCH_MAIN = '''(() => {
    const watch = window.recognizerMain = {start: null, end: null, calls: 0, counting: false};
    const count = %s;
    let module;
    Object.defineProperty(window, 'Module', {configurable: true, get: () => module, set: (value) => {
        module = value;
        value.onRuntimeInitialized = () => { watch.start = performance.now(); watch.counting = true; };
        value.postRun = [() => { watch.end = performance.now(); watch.counting = false; }].concat(value.postRun || []);
        if (!count)
            return;
        value.instantiateWasm = (imports, receive) => {
            for (const functions of Object.values(imports))
                for (const [name, imported] of Object.entries(functions))
                    if (typeof imported === 'function')
                        functions[name] = function () { if (watch.counting) ++watch.calls; return imported.apply(this, arguments); };
            WebAssembly.instantiateStreaming(fetch('recognizer.wasm'), imports)
                .then((result) => receive(result.instance, result.module));
            return {};
        };
    }});
})();'''


# Runs first in the page (the server puts it there): notes when the program
# takes the form over, which is when it stops waiting.
WATCH_TAKE_OVER = '''(() => {
    new MutationObserver((_, observer) => {
        const form = document.querySelector('.vcl-form');
        if (form && !form.classList.contains('vcl-waiting')) {
            window.takenOverAt = performance.now();
            observer.disconnect();
        }
    }).observe(document, {subtree: true, childList: true, attributes: true, attributeFilter: ['class']});
})();'''
TAKEN_OVER = ('return window.takenOverAt === undefined ? null : [window.takenOverAt,'
              ' performance.getEntriesByName("first-contentful-paint").map((p) => p.startTime)[0] ?? null]')


def compressed(path):
    return len(gzip.compress(open(path, 'rb').read(), 9, mtime=0))


def sizes(site):
    print('bytes of a first visit, each file gzipped at level 9:')
    total = 0
    for name in FIRST_VISIT:
        size = compressed(os.path.join(site, name))
        total += size
        print('  %-24s %8d' % (name, size))
    script = compressed(os.path.join(site, 'recognizer.js')) + compressed(os.path.join(site, 'recognizer.wasm'))
    fonts = sum(os.path.getsize(os.path.join(site, name)) for name in FONTS)
    rest = sum(os.path.getsize(os.path.join(site, name)) for name in FONTS_WHEN_NEEDED)
    print('  %-24s %8d' % ('all but the fonts', total))
    print('  %-24s %8d  (WOFF2, already compressed)' % ('the faces, as waited for', fonts))
    print('  %-24s %8d  (fetched only for text that needs them)' % ('the rest of the faces', rest))
    print('script and WebAssembly: %d bytes (%.1f kB), target at most %d kB: %s'
          % (script, script / 1024, SCRIPT_TARGET // 1024, 'within' if script <= SCRIPT_TARGET else 'ABOVE'))


def visit(address, page, entry, count_calls=False):
    """The first paint, and for the program's page what main took and the calls it made."""
    with browser.chromium() as chromium:
        chromium.get(address + 'empty.html')
        chromium.execute_cdp_cmd('Network.enable', {})
        chromium.execute_cdp_cmd('Network.setCacheDisabled', {'cacheDisabled': True})
        if page == 'index.html':
            chromium.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument',
                                     {'source': WATCH_MAIN % ('true' if count_calls else 'false')})
        chromium.get(address + page)
        deadline = time.monotonic() + 20
        while time.monotonic() < deadline:
            painted = chromium.execute_script(
                'const p = performance.getEntriesByName(arguments[0]); const m = window.recognizerMain;'
                'return p.length && (!m || m.end !== null) ? [p[0].startTime, m ? m.end - m.start : null,'
                ' m ? m.calls : null, m ? m.end : null] : null', entry)
            if painted is not None:
                return painted
            time.sleep(0.02)
    raise RuntimeError('%s did not paint within 20 s' % page)


def first_paint(address, page, entry, builds=None):
    painted, main, _, taken_over = visit(address, page, entry)
    if builds is not None and main is not None:
        builds.append((main, taken_over))
    return painted


def report(what, ours, reference, target=None):
    ratios = [a / b for a, b in zip(ours, reference)]
    line = '%-16s %8.1f %8.1f %8.1f   %8.1f %8.1f %8.1f   %6.3f %6.3f %6.3f' % (
        what, statistics.median(ours), min(ours), max(ours), statistics.median(reference), min(reference),
        max(reference), statistics.median(ratios), min(ratios), max(ratios))
    if target:
        line += '   %4.2f  %s' % (target, 'within' if statistics.median(ratios) <= target else 'ABOVE')
    print(line)
    print('%-16s the ratio of the medians: %.3f' % ('', statistics.median(ours) / statistics.median(reference)))


def timings(site, runs):
    folder = tempfile.mkdtemp(prefix='web-bench-')
    try:
        served = os.path.join(folder, 'site')
        shutil.copytree(site, served)
        for page in ('reference.html', 'empty.html'):
            shutil.copy(os.path.join(os.path.dirname(__file__), page), served)
        with browser.served(served) as site:
            cores = sorted(os.sched_getaffinity(0))
            rounds(site.address, runs, 'every core (%d)' % len(cores), PAINT_TARGETS['every core'], [set(cores)])
            lanes = two_core_lanes(cores)
            on = ' and '.join('cores ' + ','.join(map(str, sorted(lane))) for lane in lanes)
            if len(lanes) == 1:
                how = '1 browser at a time, on %s%s' % (on, ', beside the server' if len(cores) < 4 else '')
            else:
                how = '%d browsers at a time, on %s' % (len(lanes), on)
            rounds(site.address, max(runs, TWO_CORE_ROUNDS), 'two cores (%d), %s' % (len(lanes[0]), how),
                   PAINT_TARGETS['two cores'], lanes)
    finally:
        shutil.rmtree(folder)


def two_core_lanes(cores):
    """Two cores for each lane, up to TWO_CORE_LANES of them, the first two
    cores left to the server; on fewer than four cores, one lane on the last
    two there are, beside the server."""
    lanes = [set(cores[first:first + 2]) for first in range(2, len(cores) - 1, 2)][:TWO_CORE_LANES]
    return lanes or [set(cores[-2:])]


def rounds(address, runs, cores, paint_target, lanes):
    """RUNS rounds shared among the lanes, each a set of cores its browsers
    are pinned to, all at once."""
    ours, reference, empty, builds = [], [], [], []
    lock = threading.Lock()

    def lane(allowed, share):
        # The browsers this thread starts inherit its cores.
        os.sched_setaffinity(0, allowed)
        for round in range(-1, share):  # one round to warm the disk cache
            order = [('index.html', ours), ('reference.html', reference)]
            if round % 2:
                order.reverse()
            kept_builds = [] if round >= 0 else None
            samples = [(first_paint(address, page, 'first-contentful-paint', kept_builds), kept)
                       for page, kept in order]
            samples.append((first_paint(address, 'empty.html', 'first-paint'), empty))
            if round >= 0:
                with lock:
                    for value, kept in samples:
                        kept.append(value)
                    builds.extend(kept_builds)

    threads = [threading.Thread(target=lane, args=(allowed, (runs + len(lanes) - 1 - number) // len(lanes)))
               for number, allowed in enumerate(lanes)]
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    if len(ours) != runs:
        raise RuntimeError('%d of %d rounds done: a lane failed (above)' % (len(ours), runs))
    every_core = os.sched_getaffinity(0)
    os.sched_setaffinity(0, lanes[0])
    try:
        _, _, calls, _ = visit(address, 'index.html', 'first-contentful-paint', count_calls=True)
    finally:
        os.sched_setaffinity(0, every_core)
    print('\nthe browser on %s: first paint of the whole form from navigation (ms), %d rounds, alternating, '
          'a new browser each time' % (cores, runs))
    print('%-16s %26s   %26s   %20s' % ('', 'page: median min max', 'reference: median min max',
                                         'ratio: median min max'))
    report('first paint', ours, reference, paint_target)
    print('empty page: first paint %.1f ms (median)' % statistics.median(empty))
    mains = [main for main, _ in builds]
    main = statistics.median(mains)
    print("the form's first build (main): %.1f ms median (%.1f to %.1f), target at most %d ms: %s; "
          '%d calls from the WebAssembly into the page during it' % (
              main, min(mains), max(mains), MAIN_TARGET, 'within' if main <= MAIN_TARGET else 'ABOVE', calls))
    taken_over = [end for _, end in builds]
    print('the form taken over by the program (the end of main), from navigation: %.1f ms median (%.1f to %.1f)'
          % (statistics.median(taken_over), min(taken_over), max(taken_over)))


def taken_over(page, address):
    """When the program took the form over, and when the form first painted, from navigation (ms)."""
    page.open(address)
    deadline = time.monotonic() + 60
    while time.monotonic() < deadline:
        times = page.run(TAKEN_OVER)
        if times is not None:
            return times
        time.sleep(0.02)
    raise RuntimeError('the program did not take the form over within 60 s')


def in_every_engine(site, runs):
    print('\nthe form taken over by the program, from navigation (ms), a first visit in a new browser each time, '
          '%d visits each:' % runs)
    with browser.served(site, first_script=WATCH_TAKE_OVER) as served:
        for engine in browser.ENGINES:
            times = []
            for visit_number in range(runs):
                with browser.page_in(engine) as page:
                    times.append(taken_over(page, served.address + 'index.html?visit=%d' % visit_number)[0])
            print('  %-9s %7.1f median (%.1f to %.1f)' % (engine, statistics.median(times), min(times), max(times)))


def on_a_phones_network(site, runs):
    every_core = os.sched_getaffinity(0)
    with browser.served(site, first_script=WATCH_TAKE_OVER, compressed=True) as served:
        os.sched_setaffinity(0, set(sorted(every_core)[:2]))
        try:
            painted, taken = [], []
            for visit_number in range(runs):
                with browser.page_in('chromium') as page:
                    page.cdp('Network.enable', {})
                    page.cdp('Network.setCacheDisabled', {'cacheDisabled': True})
                    page.cdp('Network.emulateNetworkConditions', PHONE_NETWORK)
                    over, paint = taken_over(page, served.address + 'index.html?visit=%d' % visit_number)
                    taken.append(over)
                    painted.append(paint)
        finally:
            os.sched_setaffinity(0, every_core)
    after = [over - paint for over, paint in zip(taken, painted)]
    print('\non a phone\'s network (1.6 Mbit/s down, 150 ms round trip), Chromium on two cores, %d first visits:'
          % runs)
    print('  first paint          %7.1f ms median (%.1f to %.1f)' % (statistics.median(painted), min(painted),
                                                                     max(painted)))
    print('  form taken over      %7.1f ms median (%.1f to %.1f)' % (statistics.median(taken), min(taken), max(taken)))
    print('  taken over after the first paint %.1f ms median (%.1f to %.1f), target at most %d ms: %s' % (
        statistics.median(after), min(after), max(after), TAKEN_OVER_AFTER_PAINT_TARGET,
        'within' if statistics.median(after) <= TAKEN_OVER_AFTER_PAINT_TARGET else 'ABOVE'))


def main():
    site, runs = sys.argv[1], int(sys.argv[2])
    sizes(site)
    timings(site, runs)
    in_every_engine(site, min(runs, ENGINE_RUNS))
    on_a_phones_network(site, min(runs, ENGINE_RUNS))


if __name__ == '__main__':
    main()
