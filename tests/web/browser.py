# SPDX-License-Identifier: MIT
"""What the web tests and benchmarks share: a folder served on 127.0.0.1,
and a page in each browser engine, driven the same way: Chromium through
ChromeDriver and WebKitGTK through WebKitWebDriver, both with Debian's
Selenium, and Firefox through the WebDriver BiDi it speaks itself. All of
them are stopped when their `with` block ends, however it ends."""

import atexit
import base64
import contextlib
import fcntl
import faulthandler
import functools
import gzip
import http.server
import json
import os
import re
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import threading
import time

from selenium import webdriver
from selenium.common.exceptions import NoSuchFrameException
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.remote.remote_connection import RemoteConnection

ENGINES = ('chromium', 'firefox', 'webkit')
CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'
FIREFOX = '/usr/bin/firefox-esr'
WEBKIT_DRIVER = '/usr/bin/WebKitWebDriver'
WEBKIT_BROWSER = '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser'
START_LIMIT = 30  # seconds for a browser to come up
# A driver's command that has not been answered by then fails, rather than hang the suite.
RemoteConnection.set_timeout(60)


def end_within(seconds):
    """However a suite ends before its `with` blocks do, told to stop (SIGTERM,
    SIGHUP, SIGINT) or past its time limit, it ends with a status and one line
    saying why, after stopping every process it started: a browser, driver or
    X server left behind would outlive the test run. Past the limit it first
    prints where each thread is. The browsers' temporary files are put in a
    folder of the suite's, removed at the end."""
    folder = tempfile.mkdtemp(prefix='page-suite-')
    os.environ['TMPDIR'] = tempfile.tempdir = folder
    atexit.register(shutil.rmtree, folder, True)

    def end(why, status):
        print('%s: %s; stopping what it started' % (os.path.basename(sys.argv[0]), why), file=sys.stderr, flush=True)
        _stop_descendants()
        shutil.rmtree(folder, ignore_errors=True)
        os._exit(status)

    def told_to_stop(number, frame):
        end('told to stop (%s)' % signal.Signals(number).name, 128 + number)

    for number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        signal.signal(number, told_to_stop)

    def past_the_limit():
        faulthandler.dump_traceback(all_threads=True)
        end('not done within %g s' % seconds, 1)

    watch = threading.Timer(seconds, past_the_limit)
    watch.daemon = True
    watch.start()


def _stop_descendants():
    """Every process below this one: all found before any is stopped, since a
    child's children go to init once it has gone."""
    parents = {}
    for entry in os.listdir('/proc'):
        if entry.isdigit():
            try:
                with open('/proc/%s/stat' % entry) as stat:
                    parents[int(entry)] = int(stat.read().rsplit(')', 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                pass
    found, below = [], [os.getpid()]
    while below:
        parent = below.pop()
        children = [pid for pid, ppid in parents.items() if ppid == parent]
        found += children
        below += children
    for sent in (signal.SIGTERM, signal.SIGKILL):
        for pid in found:
            with contextlib.suppress(ProcessLookupError):
                os.kill(pid, sent)
        deadline = time.monotonic() + 5
        while sent == signal.SIGTERM and time.monotonic() < deadline and any(_alive(pid) for pid in found):
            time.sleep(0.1)


def _alive(pid):
    """Whether it runs still: one that has ended but is not yet waited for is
    a zombie, gone for what it holds."""
    try:
        with open('/proc/%d/stat' % pid) as stat:
            return stat.read().rsplit(')', 1)[1].split()[0] != 'Z'
    except OSError:
        return False


# How long a file that a test has answered late waits, in seconds.
LATE = 0.2
# What a server compresses when it is asked to.
COMPRESSIBLE = {'.html', '.js', '.wasm', '.css', '.webmanifest', '.svg'}


class Files(http.server.SimpleHTTPRequestHandler):
    """A plain static server's answers and headers, with what a test asks of
    it: a file answered 404, its connection cut or held until the test lets it, a
    script put first in the page's head, every request noted, and, for a
    bench, its files gzipped as a server that compresses sends them."""

    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      '.wasm': 'application/wasm', '.webmanifest': 'application/manifest+json',
                      '.woff2': 'font/woff2', '.js': 'text/javascript'}

    def log_message(self, format, *arguments):
        pass

    def send_response(self, code, message=None):
        self.server.requests.append((self.path, code))
        super().send_response(code, message)

    def do_GET(self):
        name = self.path.split('?')[0].lstrip('/') or 'index.html'
        fault = self.server.faults.get(name)
        if fault == 'missing':
            self.send_error(404)
        elif fault == 'cut':
            self.server.requests.append((self.path, 'cut'))
            self.close_connection = True
            # Half of it, then nothing: the connection closed mid-answer.
            with open(os.path.join(self.directory, name), 'rb') as file:
                data = file.read()
            self.send_response(200)
            self.send_header('Content-Length', str(len(data)))
            self.end_headers()
            self.wfile.write(data[:len(data) // 2])
            self.wfile.flush()
            self.connection.shutdown(2)
        elif fault == 'paused':
            self.server.requests.append((self.path, 'paused'))
            self.server.resumed.wait()
            super().do_GET()
        elif fault == 'late':
            self.server.released.wait(LATE)
            super().do_GET()
        elif (name == 'index.html' and self.server.first_script) or (
                self.server.compressed and os.path.splitext(name)[1] in COMPRESSIBLE and
                'gzip' in self.headers.get('Accept-Encoding', '') and os.path.isfile(self.translate_path(self.path))):
            self.send_whole(name)
        else:
            super().do_GET()

    def send_whole(self, name):
        """The file in one answer: with the first script in it, if it is the page, and gzipped if asked."""
        with open(os.path.join(self.directory, name), 'rb') as file:
            data = file.read()
        if name == 'index.html' and self.server.first_script:
            data = data.replace(b'<head>', ('<head>\n<script>%s</script>' % self.server.first_script).encode(), 1)
        self.send_response(200)
        self.send_header('Content-Type', self.guess_type(name))
        if self.server.compressed:
            data = gzip.compress(data, 9, mtime=0)
            self.send_header('Content-Encoding', 'gzip')
        self.send_header('Content-Length', str(len(data)))
        self.end_headers()
        self.wfile.write(data)


class _Server(http.server.ThreadingHTTPServer):
    daemon_threads = True

    def handle_error(self, request, client_address):
        """A browser may close a connection before its answer ends (a page
        left, a fetch given up): that is no error of the server's."""
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


class Site:
    """A folder's files at http://127.0.0.1:PORT/, a port of the system's
    choosing. faults maps a file's name to 'missing', 'cut', 'paused'
    (answered once resume() is called) or 'late'
    (answered after LATE), and may change while it serves; compressed gzips
    what can be."""

    def __init__(self, folder, faults=None, first_script='', compressed=False):
        self.server = _Server(('127.0.0.1', 0), functools.partial(Files, directory=folder))
        self.server.faults = dict(faults or {})
        self.server.first_script = first_script
        self.server.compressed = compressed
        self.server.requests = []
        self.server.released = threading.Event()
        self.server.resumed = threading.Event()
        self.faults = self.server.faults
        self.requests = self.server.requests
        self.address = 'http://127.0.0.1:%d/' % self.server.server_address[1]
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def resume(self):
        """Answers what is paused, and what will be."""
        self.server.resumed.set()

    def close(self):
        self.server.released.set()
        self.server.resumed.set()
        self.server.shutdown()
        self.server.server_close()
        self.thread.join()


@contextlib.contextmanager
def served(folder, faults=None, first_script='', compressed=False):
    site = Site(folder, faults, first_script, compressed)
    try:
        yield site
    finally:
        site.close()


def spoken(text):
    return re.sub(' +', ' ', text)


# Runs a function body with JSON arguments and gives back its JSON result: the
# same in every engine, an awaited promise included. A body that awaits
# nothing runs as a plain function: WebKitWebDriver now and then never
# answered a script that gave it a promise, while the page loaded.
CALL = ('function (json) { const result = (function () { %s }).apply(null, JSON.parse(json));'
        ' return JSON.stringify(result === undefined ? null : result); }')
AWAITING_CALL = ('async function (json) { const result = await (async function () { %s }).apply(null,'
                 ' JSON.parse(json)); return JSON.stringify(result === undefined ? null : result); }')


def call_of(body):
    return (AWAITING_CALL if re.search(r'\bawait\b', body) else CALL) % body


class Page:
    """One tab of a browser engine, of a set viewport size: what a test does
    with it, the same in every engine. Keys are WebDriver's key values
    (selenium's Keys)."""

    engine = None
    # Whether the engine's driver hands Enter and Space to the page's buttons
    # as a user's keys (Firefox's keeps them from a focused button's default).
    keys_press_buttons = True

    def run(self, body, *arguments):
        """The result of a JavaScript function body, run with those arguments."""
        raise NotImplementedError

    def open(self, address):
        """Goes to the address, once its document has been read."""
        raise NotImplementedError

    def click_at(self, x, y):
        """A click of the mouse at that place of the viewport, in CSS pixels."""
        raise NotImplementedError

    def press(self, *keys):
        """The keys pressed together, then let go in the reverse order."""
        raise NotImplementedError

    def type(self, text):
        for key in text:
            self.press(key)

    def screenshot(self, selector=None):
        """A PNG of the viewport, or of the element that selector finds."""
        raise NotImplementedError

    def accessible_name(self, selector):
        """What a screen reader is told the element is called, or None where
        the engine's driver does not say (Firefox's finds elements by name)."""
        raise NotImplementedError

    def has_accessible_name(self, selector, name):
        """Whether it is called that, its runs of spaces taken as one as a
        screen reader speaks them."""
        return spoken(self.accessible_name(selector) or '') == spoken(name)

    def accessible_description(self, selector):
        """None where the engine's driver does not tell descriptions."""
        return None

    def click(self, selector):
        """A click at the middle of the element."""
        x, y = self.run('const r = document.querySelector(arguments[0]).getBoundingClientRect();'
                        'return [r.left + r.width / 2, r.top + r.height / 2]', selector)
        self.click_at(x, y)


class SeleniumPage(Page):
    def __init__(self, driver):
        self.driver = driver

    def run(self, body, *arguments):
        return json.loads(self.driver.execute_script('return (%s)(arguments[0])' % call_of(body),
                                                     json.dumps(arguments)))

    def open(self, address):
        self.driver.get(address)

    def click_at(self, x, y):
        actions = ActionBuilder(self.driver)
        actions.pointer_action.move_to_location(round(x), round(y)).click()
        actions.perform()

    def press(self, *keys):
        actions = ActionBuilder(self.driver)
        for key in keys:
            actions.key_action.key_down(key)
        for key in reversed(keys):
            actions.key_action.key_up(key)
        actions.perform()

    def screenshot(self, selector=None):
        if selector is None:
            return self.driver.get_screenshot_as_png()
        return self.driver.find_element(By.CSS_SELECTOR, selector).screenshot_as_png

    def accessible_name(self, selector):
        return self.driver.find_element(By.CSS_SELECTOR, selector).accessible_name


class WebKitPage(SeleniumPage):
    engine = 'webkit'

    def open(self, address):
        """Its driver waits for no load (now and then, waiting for one, it
        answered no later command): the page is watched until it has read
        its new document."""
        self.driver.execute_script('window.vclLeft = true')
        self.driver.get(address)
        deadline = time.monotonic() + START_LIMIT
        while not self.has_read_its_new_document():
            if time.monotonic() > deadline:
                raise RuntimeError('WebKit did not read %s within %d s' % (address, START_LIMIT))
            time.sleep(0.02)

    def has_read_its_new_document(self):
        try:
            return self.driver.execute_script('return !window.vclLeft && document.readyState !== "loading"')
        except NoSuchFrameException:
            # Asked as the old document unloads.
            return False

    def screenshot(self, selector=None):
        """WebKitWebDriver's picture of an element leaves what lies above
        the viewport's middle black: the element is cut from the viewport's."""
        whole = self.driver.get_screenshot_as_png()
        if selector is None:
            return whole
        cut = self.run('''
            const [data, selector] = arguments;
            const image = new Image();
            await new Promise((loaded) => { image.onload = loaded; image.src = 'data:image/png;base64,' + data; });
            const r = document.querySelector(selector).getBoundingClientRect(), s = devicePixelRatio;
            const canvas = document.createElement('canvas');
            canvas.width = Math.round(r.width * s);
            canvas.height = Math.round(r.height * s);
            canvas.getContext('2d').drawImage(image, -Math.round(r.left * s), -Math.round(r.top * s));
            return canvas.toDataURL('image/png').split(',')[1];''', base64.b64encode(whole).decode(), selector)
        return base64.b64decode(cut)


class ChromiumPage(SeleniumPage):
    engine = 'chromium'

    def accessible_name(self, selector):
        return self.heard(selector).get('name', {}).get('value', '')

    def accessible_description(self, selector):
        return self.heard(selector).get('description', {}).get('value', '')

    def heard(self, selector):
        self.driver.execute_cdp_cmd('Accessibility.enable', {})
        found = self.driver.execute_cdp_cmd('Runtime.evaluate', {
            'expression': 'document.querySelector(%s)' % json.dumps(selector)})['result']
        node = self.driver.execute_cdp_cmd('DOM.describeNode', {'objectId': found['objectId']})['node']
        nodes = self.driver.execute_cdp_cmd('Accessibility.getPartialAXTree', {
            'backendNodeId': node['backendNodeId'], 'fetchRelatives': False})['nodes']
        return nodes[0] if nodes else {}

    def cdp(self, command, parameters):
        return self.driver.execute_cdp_cmd(command, parameters)


class Bidi:
    """A WebDriver BiDi session over its websocket: one command at a time."""

    def __init__(self, address):
        import websocket
        self.socket = websocket.create_connection(address, suppress_origin=True, timeout=60)
        self.last = 0

    def __call__(self, method, **parameters):
        self.last += 1
        self.socket.send(json.dumps({'id': self.last, 'method': method, 'params': parameters}))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get('id') == self.last:
                if answer.get('type') == 'error':
                    raise RuntimeError('%s: %s: %s' % (method, answer.get('error'), answer.get('message')))
                return answer['result']

    def close(self):
        self.socket.close()


class FirefoxPage(Page):
    engine = 'firefox'
    keys_press_buttons = False

    def __init__(self, bidi, context):
        self.bidi = bidi
        self.context = context

    def run(self, body, *arguments):
        result = self.bidi('script.callFunction', functionDeclaration=call_of(body), awaitPromise=True,
                           target={'context': self.context},
                           arguments=[{'type': 'string', 'value': json.dumps(arguments)}])
        if result['type'] == 'exception':
            raise RuntimeError('in the page: %s' % result['exceptionDetails'].get('text'))
        return json.loads(result['result']['value'])

    def open(self, address):
        self.bidi('browsingContext.navigate', context=self.context, url=address, wait='interactive')

    def act(self, source):
        self.bidi('input.performActions', context=self.context, actions=[source])

    def click_at(self, x, y):
        self.act({'type': 'pointer', 'id': 'mouse', 'parameters': {'pointerType': 'mouse'}, 'actions': [
            {'type': 'pointerMove', 'x': round(x), 'y': round(y), 'origin': 'viewport'},
            {'type': 'pointerDown', 'button': 0}, {'type': 'pointerUp', 'button': 0}]})

    def press(self, *keys):
        self.act({'type': 'key', 'id': 'keyboard', 'actions':
                  [{'type': 'keyDown', 'value': key} for key in keys] +
                  [{'type': 'keyUp', 'value': key} for key in reversed(keys)]})

    def node(self, selector):
        found = self.bidi('script.evaluate', expression='document.querySelector(%s)' % json.dumps(selector),
                          target={'context': self.context}, awaitPromise=False)
        return {'sharedId': found['result']['sharedId']}

    def screenshot(self, selector=None):
        clip = {'clip': {'type': 'element', 'element': self.node(selector)}} if selector else {}
        return base64.b64decode(self.bidi('browsingContext.captureScreenshot', context=self.context, **clip)['data'])

    def accessible_name(self, selector):
        return None

    def has_accessible_name(self, selector, name):
        wanted = self.node(selector)['sharedId']
        for called in {name, spoken(name)}:
            found = self.bidi('browsingContext.locateNodes', context=self.context,
                              locator={'type': 'accessibility', 'value': {'name': called}})['nodes']
            if any(node.get('sharedId') == wanted for node in found):
                return True
        return False


def _no_sandbox():
    return ['--no-sandbox'] if os.geteuid() == 0 else []


@contextlib.contextmanager
def _chromium(width, height, scale, dark, arguments):
    """Headless Chromium with a profile of its own that nothing outside
    reaches: no background network, no updates, no sync. Its sandbox is off
    only for root, whom it refuses to start for otherwise."""
    from selenium.webdriver.chrome.service import Service
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    options.page_load_strategy = 'eager'
    for argument in ['--headless=new', *_no_sandbox(), '--disable-gpu', '--disable-dev-shm-usage',
                     '--window-size=%d,%d' % (width, height), '--force-device-scale-factor=%g' % scale,
                     '--no-first-run', '--disable-background-networking', '--disable-component-update',
                     '--disable-sync', '--disable-quic', *arguments]:
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
    try:
        page = ChromiumPage(driver)
        if dark:
            page.cdp('Emulation.setEmulatedMedia', {'features': [{'name': 'prefers-color-scheme', 'value': 'dark'}]})
        yield page
    finally:
        driver.quit()


# A new profile of Firefox asks the network for much at its start: none of it.
FIREFOX_PREFERENCES = {
    'browser.shell.checkDefaultBrowser': False,
    'browser.startup.homepage_override.mstone': 'ignore',
    'datareporting.policy.dataSubmissionEnabled': False,
    'datareporting.healthreport.uploadEnabled': False,
    'toolkit.telemetry.enabled': False,
    'toolkit.telemetry.server': '',
    'network.captive-portal-service.enabled': False,
    'network.connectivity-service.enabled': False,
    'browser.safebrowsing.malware.enabled': False,
    'browser.safebrowsing.phishing.enabled': False,
    'browser.safebrowsing.downloads.enabled': False,
    'browser.safebrowsing.update.enabled': False,
    'services.settings.server': 'http://127.0.0.1:9/',
    'app.update.enabled': False,
    'app.normandy.enabled': False,
    'extensions.update.enabled': False,
    'extensions.getAddons.cache.enabled': False,
    'browser.newtabpage.enabled': False,
    'network.dns.disablePrefetch': True,
    'network.prefetch-next': False,
    'browser.region.network.url': '',
    'geo.provider.network.url': '',
}


def _end(process):
    """Waits for a process asked to end, and kills it after 10 s."""
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


@contextlib.contextmanager
def _firefox(width, height, scale, dark):
    profile = tempfile.mkdtemp(prefix='firefox-profile-')
    preferences = dict(FIREFOX_PREFERENCES)
    if dark:
        preferences.update({'ui.systemUsesDarkTheme': 1, 'layout.css.prefers-color-scheme.content-override': 0})
    with open(os.path.join(profile, 'user.js'), 'w', encoding='utf-8') as file:
        for name, value in preferences.items():
            file.write('user_pref(%s, %s);\n' % (json.dumps(name), json.dumps(value)))
    process = subprocess.Popen([FIREFOX, '--headless', '--no-remote', '--profile', profile,
                                '--remote-debugging-port', '0', 'about:blank'],
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                               text=True)
    bidi = None
    try:
        said = []
        address = None
        deadline = time.monotonic() + START_LIMIT
        while address is None:
            line = process.stderr.readline()
            if not line or time.monotonic() > deadline:
                raise RuntimeError('Firefox did not start its WebDriver BiDi (status %s): %s'
                                   % (process.poll(), ''.join(said[-5:])))
            said.append(line)
            found = re.search(r'WebDriver BiDi listening on (ws://\S+)', line)
            address = found and found.group(1)
        # What it says from then on is read, so that it never waits on a full pipe.
        threading.Thread(target=process.stderr.read, daemon=True).start()
        bidi = Bidi(address + '/session')
        bidi('session.new', capabilities={})
        context = bidi('browsingContext.getTree')['contexts'][0]['context']
        bidi('browsingContext.setViewport', context=context, viewport={'width': width, 'height': height},
             devicePixelRatio=scale)
        yield FirefoxPage(bidi, context)
    finally:
        if bidi:
            with contextlib.suppress(Exception):
                bidi('browser.close')
            bidi.close()
        _end(process)
        shutil.rmtree(profile, ignore_errors=True)


# A desktop's usual font settings (GNOME's own). On a bare X server WebKitGTK
# hints fully and rounds each glyph's advance to a whole pixel, which lays
# 8-point text out up to 5 % wider than Chromium, Firefox and WebKit on a
# desktop do.
DESKTOP_FONTS = b'Xft.antialias: 1\nXft.hinting: 1\nXft.hintstyle: hintslight\nXft.rgba: none\n'


def _set_desktop_fonts(display):
    subprocess.run(['xrdb', '-merge'], input=DESKTOP_FONTS, env=dict(os.environ, DISPLAY=display), check=True,
                   stdout=subprocess.DEVNULL, timeout=30)


@contextlib.contextmanager
def _x_server(width, height):
    """An X server of its own for a browser that needs one."""
    read, write = os.pipe()
    server = subprocess.Popen(['Xvfb', '-displayfd', str(write), '-screen', '0', '%dx%dx24' % (width, height),
                               '-nolisten', 'tcp', '-noreset'], pass_fds=[write], stdin=subprocess.DEVNULL,
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    try:
        with os.fdopen(read) as said:
            display = said.readline().strip()
        if not display:
            raise RuntimeError('Xvfb did not start (status %s)' % server.wait())
        _set_desktop_fonts(':' + display)
        yield ':' + display
    finally:
        server.terminate()
        server.wait()


def _listening(port):
    """Whether a socket listens on 127.0.0.1:port, from the kernel's table."""
    with open('/proc/net/tcp') as table:
        return any(fields[1] == '0100007F:%04X' % port and fields[3] == '0A'
                   for fields in (line.split() for line in table.readlines()[1:]))


@contextlib.contextmanager
def _inspector_port():
    """A port on 127.0.0.1 for one WebKit browser's inspector, held for it
    until it ends. WebKitWebDriver would take a free port of the system's
    choosing, close it and hand it to the browser, and another program's
    bind to any port could take it in between (it did, one start in some
    thousands). So the port comes from below the range the system chooses
    from, where no bind to any port lands, and a lock on its number keeps it
    from this machine's other suites."""
    with open('/proc/sys/net/ipv4/ip_local_port_range') as ports:
        lowest_chosen = int(ports.read().split()[0])
    folder = os.path.join('/tmp', 'recognizer-inspector-ports-%d' % os.getuid())
    os.makedirs(folder, exist_ok=True)
    first = lowest_chosen - 8192
    for port in sorted(range(first, lowest_chosen), key=lambda port: (port - os.getpid()) % 8192):
        lock = open(os.path.join(folder, str(port)), 'w')
        try:
            fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
            with socket.socket() as probe:
                probe.bind(('127.0.0.1', port))
        except OSError:
            lock.close()
            continue
        try:
            yield port
        finally:
            lock.close()
        return
    raise RuntimeError('no port for the inspector free from %d to %d' % (first, lowest_chosen - 1))


@contextlib.contextmanager
def _webkit_browser(environment):
    """MiniBrowser under automation, its inspector on a port of its own;
    yields that port once the browser listens on it."""
    with _inspector_port() as port:
        browser = subprocess.Popen([WEBKIT_BROWSER, '--automation'], stdin=subprocess.DEVNULL,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                   env=dict(environment, WEBKIT_INSPECTOR_SERVER='127.0.0.1:%d' % port))
        said = []
        threading.Thread(target=lambda: said.extend(browser.stderr), daemon=True).start()
        try:
            deadline = time.monotonic() + START_LIMIT
            while not _listening(port):
                if browser.poll() is not None or time.monotonic() > deadline:
                    raise RuntimeError('MiniBrowser did not listen on 127.0.0.1:%d (%s); it said: %s' % (
                        port, 'status %s' % browser.returncode if browser.returncode is not None
                        else 'in %d s' % START_LIMIT,
                        b''.join(said).decode(errors='replace').strip()))
                time.sleep(0.01)
            yield port
        finally:
            browser.terminate()
            _end(browser)


@contextlib.contextmanager
def _webkit(width, height, scale, dark):
    from selenium.webdriver.webkitgtk.service import Service
    if scale != 1:
        raise ValueError('WebKitGTK is driven here at one device pixel per CSS pixel only')
    with _x_server(width + 200, height + 200) as display:
        environment = {key: value for key, value in os.environ.items() if key != 'WAYLAND_DISPLAY'}
        # Drawn by the processor alone: left to choose, it draws some tiles
        # through OpenGL (Mesa's, on this X server) and some not, which
        # anti-alias their text and edges a little apart, so that a tile
        # looked one way or the other from one start to the next.
        environment.update({'DISPLAY': display, 'GDK_BACKEND': 'x11', 'GDK_SCALE': '1',
                            'WEBKIT_SKIA_ENABLE_CPU_RENDERING': '1'})
        if dark:
            environment['GTK_THEME'] = 'Adwaita:dark'
        # A text cursor that does not blink: each blink draws the cursor's
        # box anew even where the cursor is transparent, and the focus ring's
        # corner beside it came out a level apart, in a picture taken after.
        with tempfile.TemporaryDirectory(prefix='webkit-settings-') as settings:
            os.makedirs(os.path.join(settings, 'gtk-3.0'))
            with open(os.path.join(settings, 'gtk-3.0', 'settings.ini'), 'w') as ini:
                ini.write('[Settings]\ngtk-cursor-blink=false\n')
            environment['XDG_CONFIG_HOME'] = settings
            with _webkit_browser(environment) as inspector:
                service = Service(WEBKIT_DRIVER, service_args=['--target=127.0.0.1:%d' % inspector],
                                  env=environment)
                service.start()
                try:
                    yield from _webkit_session(service, width, height)
                finally:
                    service.stop()


def _webkit_session(service, width, height):
    from selenium.webdriver import WebKitGTKOptions
    options = WebKitGTKOptions()
    options.binary_location = WEBKIT_BROWSER
    options.set_capability('pageLoadStrategy', 'none')
    driver = webdriver.Remote(command_executor=service.service_url, options=options)
    try:
        # The window's size less its tool bar's is the viewport's.
        driver.set_window_rect(0, 0, width, height)
        inner = driver.execute_script('return [innerWidth, innerHeight]')
        driver.set_window_rect(0, 0, 2 * width - inner[0], 2 * height - inner[1])
        yield WebKitPage(driver)
    finally:
        driver.quit()


@contextlib.contextmanager
def page_in(engine, width=1280, height=1024, scale=1.0, dark=False, arguments=()):
    """A page of that engine, its viewport of that size in CSS pixels and of
    that device pixel ratio, in the light or the dark scheme; arguments are
    Chromium's command line's, for it alone."""
    if engine == 'chromium':
        opened = _chromium(width, height, scale, dark, arguments)
    elif engine == 'firefox':
        opened = _firefox(width, height, scale, dark)
    elif engine == 'webkit':
        opened = _webkit(width, height, scale, dark)
    else:
        raise ValueError('no engine %r; the engines are %s' % (engine, ', '.join(ENGINES)))
    with opened as page:
        yield page


@contextlib.contextmanager
def chromium(width=1280, height=1024, scale=1.0, arguments=()):
    """Headless Chromium's Selenium driver itself, for what only Chromium tells (the DevTools protocol)."""
    with _chromium(width, height, scale, False, arguments) as page:
        yield page.driver
