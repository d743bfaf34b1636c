#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program's page end to end: the built site served on 127.0.0.1, in
headless Chromium driven through WebDriver, with real clicks and keys.

    e2e_test.py SITE GOLDEN_DIR ARTIFACT_DIR [unittest arguments]

UPDATE_GOLDEN=1 writes the pictures it takes into GOLDEN_DIR instead of
comparing them: look at every one that changed before committing it."""

import ast
import base64
import os
import re
import subprocess
import tempfile
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import browser

SITE, GOLDEN, ARTIFACTS = sys.argv[1:4]
TIMEOUT = 15  # seconds
# The third-party checkers' node_modules folder (the web tree installs them).
CHECKERS = os.environ.get('PAGE_CHECKERS', '')

def designed_window():
    """The rows of the table of what the window shows at start, which the other
    halves' suites read too: (name, kind, sized to its caption, left, top,
    width, height, text)."""
    table = os.path.join(os.path.dirname(__file__), '..', 'support', 'DesignedWindow.inc')
    rows = re.findall(r'^CONTROL\("(\w+)", (\w+), (true|false), (\d+), (\d+), (\d+), (\d+), ("(?:[^"\\]|\\.)*")\)$',
                      open(table, encoding='utf-8').read(), re.M)
    return [(name, kind, sized == 'true', int(left), int(top), int(width), int(height), ast.literal_eval(text))
            for name, kind, sized, left, top, width, height, text in rows]


DESIGN = designed_window()

# Button4 is disabled at start; Edit14 was added last.
TAB_ORDER = ['Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Button1', 'Button2', 'CheckBox1',
             'CheckBox2', 'CheckBox3', 'CheckBox4', 'CheckBox5', 'CheckBox6', 'Edit8', 'Edit9', 'Edit10', 'Edit11',
             'Edit12', 'Edit13', 'Edit15', 'Edit16', 'Edit17', 'Edit18', 'Edit19', 'Edit20', 'Edit21', 'Memo1',
             'Edit14']


def screen_reader_names():
    """The rows of the table that every half's window suite reads."""
    table = os.path.join(os.path.dirname(__file__), '..', 'support', 'ScreenReaderNames.inc')
    return re.findall(r'^HEARD\((\w+), "([^"]*)", "([^"]*)", "([^"]*)"\)$', open(table, encoding='utf-8').read(), re.M)


# The page shows the form as it loads; the program has taken it over once it
# is no longer waiting.
TAKEN_OVER = 'document.querySelector(".vcl-form") && !document.querySelector(".vcl-form.vcl-waiting")'


def wait_for(test, page, condition, failure):
    """Fails the test with that failure unless the condition, a script
    expression, holds on the page within the timeout."""
    deadline = time.monotonic() + TIMEOUT
    while not page.execute_script('return !!(%s)' % condition):
        if time.monotonic() > deadline:
            test.fail(failure)
        time.sleep(0.05)


def spoken(text):
    return re.sub(' +', ' ', text)


class ThePage(unittest.TestCase):
    scale = 1.0

    @classmethod
    def setUpClass(cls):
        cls.site = browser.served(SITE)
        cls.address = cls.site.__enter__()
        cls.browser = browser.chromium(1280, 1024, cls.scale)
        cls.page = cls.browser.__enter__()

    @classmethod
    def tearDownClass(cls):
        cls.browser.__exit__(None, None, None)
        cls.site.__exit__(None, None, None)

    def setUp(self):
        self.page.get(self.address + 'index.html')
        self.wait_for(TAKEN_OVER, 'the program never took the form over')
        self.wait_for('document.activeElement && document.activeElement.dataset.name === "Edit1"',
                      'the form never came up with Edit1 focused')
        self.assertEqual(self.page.execute_script('const r = document.querySelector(".vcl-form")'
                                                  '.getBoundingClientRect(); return [r.left, r.top]'), [0, 0])

    def wait_for(self, condition, failure):
        wait_for(self, self.page, condition, failure)

    def control(self, name):
        return self.page.find_element(By.CSS_SELECTOR, '.vcl-form > [data-name="%s"]' % name)

    def focusable(self, name):
        control = self.control(name)
        return control if control.tag_name != 'label' else control.find_element(By.TAG_NAME, 'input')

    def shown(self, name):
        return self.page.execute_script(
            'const c = arguments[0]; return c.tagName === "INPUT" || c.tagName === "TEXTAREA" ? c.value : '
            'c.textContent', self.control(name))

    def has_focus(self, element):
        return self.page.execute_script('return document.activeElement === arguments[0]', element)

    def focused(self):
        return self.page.execute_script(
            'const f = document.activeElement && document.activeElement.closest("[data-name]");'
            'return f ? f.dataset.name : ""')

    def click(self, name):
        ActionChains(self.page).click(self.control(name)).perform()

    def type_into(self, name, text):
        self.click(name)
        ActionChains(self.page).key_down(Keys.CONTROL).send_keys('a').key_up(Keys.CONTROL).perform()
        ActionChains(self.page).send_keys(Keys.BACKSPACE if not text else text).perform()

    def keys(self, *keys):
        ActionChains(self.page).send_keys(*keys).perform()

    def click_at(self, x, y):
        """A click at a place of the form's client area, on whatever shows there: the
        form starts at the page's corner."""
        actions = ActionBuilder(self.page)
        actions.pointer_action.move_to_location(x, y).click()
        actions.perform()


class TheWindow(ThePage):
    def test_shows_every_control_at_its_designed_place_with_its_start_text(self):
        self.assertEqual(self.page.title, 'Form1')
        form = self.page.find_element(By.CSS_SELECTOR, '.vcl-form')
        self.assertEqual((form.size['width'], form.size['height']), (882, 694))
        self.assertEqual(self.page.execute_script('return getComputedStyle(arguments[0]).backgroundColor', form),
                         self.page.execute_script(
                             'const p = document.createElement("div"); p.style.background = "ButtonFace";'
                             'document.body.append(p); const c = getComputedStyle(p).backgroundColor; p.remove();'
                             'return c'))
        placed = self.page.execute_script(
            'const f = document.querySelector(".vcl-form").getBoundingClientRect();'
            'return [...document.querySelectorAll(".vcl-form > [data-name]")].map(e => {'
            ' const r = e.getBoundingClientRect();'
            ' return [e.dataset.name, r.left - f.left, r.top - f.top, r.width, r.height]; })')
        self.assertEqual([row[0] for row in placed], [row[0] for row in DESIGN], 'the controls in creation order')
        for (name, left, top, width, height), (_, _, sized, *designed, text) in zip(placed, DESIGN):
            with self.subTest(name):
                self.assertEqual((left, top), tuple(designed[:2]))
                self.assertEqual(height, designed[3])
                if not sized:
                    self.assertEqual(width, designed[2])
                self.assertEqual(self.shown(name), text)
                self.assertEqual(self.focusable(name).is_enabled(), name != 'Button4')

    def test_tab_walks_the_tab_column_with_edit14_last(self):
        visited = [self.focused()]
        for _ in TAB_ORDER[1:]:
            self.keys(Keys.TAB)
            visited.append(self.focused())
        self.assertEqual(visited, TAB_ORDER)
        back = [self.focused()]
        for _ in TAB_ORDER[1:]:
            ActionChains(self.page).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
            back.append(self.focused())
        self.assertEqual(back, TAB_ORDER[::-1])

    def test_a_click_on_the_memos_left_end_in_checkbox1s_row_reaches_the_memo(self):
        self.click_at(251, 106)
        self.assertEqual(self.focused(), 'Memo1')
        self.assertFalse(self.focusable('CheckBox1').is_selected())

    def test_screen_readers_hear_the_names_and_descriptions_at_every_moment(self):
        steps = {
            'AtStart': lambda: None,
            'AfterTraining': lambda: self.click('Button2'),
            'AfterRenaming': lambda: (self.type_into('Edit2', 'Перья'), self.type_into('Edit3', ''),
                                      self.click('Button2')),
        }
        rows = screen_reader_names()
        for moment, step in steps.items():
            step()
            self.hear([row[1:] for row in rows if row[0] == moment], moment)

    def hear(self, rows, moment):
        self.page.execute_cdp_cmd('Accessibility.enable', {})
        tree = self.page.execute_cdp_cmd('Accessibility.getFullAXTree', {})['nodes']
        heard = {}
        for node in tree:
            if 'backendDOMNodeId' in node:
                heard[node['backendDOMNodeId']] = (node.get('name', {}).get('value', ''),
                                                   node.get('description', {}).get('value', ''))
        for name, expected_name, expected_description in rows:
            with self.subTest(moment=moment, control=name):
                reference = self.page.execute_cdp_cmd('Runtime.evaluate', {'expression': (
                    'document.querySelector(".vcl-form > [data-name=\\"%s\\"]").closest("label")'
                    ' ?.querySelector("input") ?? document.querySelector(".vcl-form > [data-name=\\"%s\\"]")'
                    % (name, name))})['result']
                node = self.page.execute_cdp_cmd('DOM.describeNode', {'objectId': reference['objectId']})['node']
                self.assertEqual(tuple(map(spoken, heard.get(node['backendNodeId'], ('<none>', '<none>')))),
                                 (spoken(expected_name), spoken(expected_description)))


class TheProgram(ThePage):
    def test_training_and_expertise_by_mouse_and_keyboard_name_the_object(self):
        self.click('CheckBox1')
        self.click('CheckBox3')
        self.assertTrue(self.focusable('CheckBox1').is_selected())
        self.assertEqual(self.shown('Memo1'), 'Крылья\n\nНос\n\n\n\n')
        self.assertEqual(self.shown('Label6'), '1 0 1 0 0 0 ')
        self.click('Button2')
        self.assertTrue(self.focusable('Button4').is_enabled())
        self.assertEqual(self.shown('Label8'), 'Крылья')
        self.assertEqual(self.shown('Label13'), 'Окна')
        self.type_into('Edit13', '1 0 1 0 0 0 ')
        self.click('Button4')
        self.assertEqual(self.shown('Edit19'), '2  -2  -2')
        self.assertEqual(self.shown('Edit20'), '2')
        self.assertEqual(self.shown('Edit21'), 'Корова')
        # Space on the focused check box unticks it and empties its memo line.
        self.focusable('CheckBox3').send_keys(Keys.SPACE)
        self.assertEqual(self.shown('Memo1'), 'Крылья\n\n\n\n\n\n')
        # Enter on a focused button presses it.
        self.focusable('Button1').send_keys(Keys.ENTER)
        self.assertEqual(self.shown('Label6'), '000000')

    def test_a_count_that_is_no_integer_is_shown_in_the_error_box_and_the_form_goes_on(self):
        for close in (Keys.ENTER, Keys.ESCAPE):
            with self.subTest(close=close):
                self.type_into('Edit1', 'abc')
                self.click('Button1')
                self.wait_for('document.querySelector("dialog[open]")', 'no error box')
                box = self.page.find_element(By.CSS_SELECTOR, 'dialog[open]')
                self.assertEqual(box.get_attribute('role'), 'alertdialog')
                self.assertEqual(box.find_element(By.CSS_SELECTOR, '.vcl-caption').text, 'recognizer')
                self.assertEqual(box.find_element(By.CSS_SELECTOR, '.vcl-body > div').text,
                                 "''abc'' is not a valid integer value.")
                self.assertEqual(len(box.find_elements(By.CSS_SELECTOR, '[data-icon="error"]')), 1)
                buttons = box.find_elements(By.TAG_NAME, 'button')
                self.assertEqual([button.text for button in buttons], ['OK'])
                self.assertTrue(self.has_focus(buttons[0]))
                # The form takes no input while the box is open: training would enable Button4.
                self.click_at(92, 332)
                self.assertFalse(self.focusable('Button4').is_enabled())
                self.assertTrue(self.has_focus(buttons[0]))
                self.keys(close)
                self.wait_for('!document.querySelector("dialog[open]")', 'the error box stays open')
                self.assertFalse(self.focusable('Button4').is_enabled())
        self.type_into('Edit1', '6')
        self.click('Button1')
        self.assertEqual(self.shown('Label6'), '000000')

    def test_the_memo_takes_a_hundred_characters_and_scrolls_sideways(self):
        memo = self.control('Memo1')
        self.click('Memo1')
        self.keys(Keys.CONTROL + Keys.END)
        self.keys('ж' * 120)
        self.assertEqual(len(self.shown('Memo1')), 100)
        self.assertEqual(self.shown('Memo1').count('\n'), 6, 'the six lines stay')
        self.assertEqual(self.page.execute_script('return getComputedStyle(arguments[0]).overflowX', memo), 'scroll')
        self.assertGreater(self.page.execute_script('return arguments[0].scrollWidth - arguments[0].clientWidth',
                                                    memo), 0)


def differing_pixels(test, page, name, whole_screen=False):
    """The form as the page shows it (or the whole screen), compared with its
    reviewed picture in the browser itself, after the actual picture is kept.
    The text cursor blinks: it is left out of the picture."""
    page.execute_script('const s = document.createElement("style");'
                        's.textContent = "* { caret-color: transparent !important; }";'
                        'document.head.append(s)')
    taken = (page.get_screenshot_as_png() if whole_screen
             else page.find_element(By.CSS_SELECTOR, '.vcl-form').screenshot_as_png)
    golden = os.path.join(GOLDEN, name + '.png')
    if os.environ.get('UPDATE_GOLDEN') == '1':
        with open(golden, 'wb') as file:
            file.write(taken)
        return 0
    os.makedirs(ARTIFACTS, exist_ok=True)
    actual = os.path.join(ARTIFACTS, name + '-actual.png')
    with open(actual, 'wb') as file:
        file.write(taken)
    test.assertTrue(os.path.exists(golden), 'no reviewed picture %s; make golden writes it' % golden)
    with open(golden, 'rb') as file:
        reviewed = file.read()
    differing = page.execute_async_script('''
            const [a, b, done] = arguments;
            const load = (data) => new Promise((resolve) => { const i = new Image(); i.onload = () => resolve(i);
                                                              i.src = 'data:image/png;base64,' + data; });
            Promise.all([load(a), load(b)]).then(([x, y]) => {
                if (x.width !== y.width || x.height !== y.height) return done(-1);
                const pixels = (i) => { const c = document.createElement('canvas'); c.width = i.width;
                    c.height = i.height; const g = c.getContext('2d'); g.drawImage(i, 0, 0);
                    return g.getImageData(0, 0, i.width, i.height).data; };
                const p = pixels(x), q = pixels(y);
                let count = 0;
                for (let k = 0; k < p.length; k += 4)
                    if (p[k] !== q[k] || p[k + 1] !== q[k + 1] || p[k + 2] !== q[k + 2]) ++count;
                done(count);
            });''', base64.b64encode(taken).decode(), base64.b64encode(reviewed).decode())
    test.assertEqual(differing, 0, 'the page differs from %s; see %s' % (golden, actual))


class ThePictures(ThePage):
    def test_looks_as_reviewed_at_start(self):
        differing_pixels(self, self.page, 'form1-start-web-%ddpi' % round(96 * self.scale))


class ThePicturesAtOneAndAHalf(ThePictures):
    scale = 1.5


class InTheSystemsColours(unittest.TestCase):
    """The page follows the system's dark scheme and its forced colours (high
    contrast), light and dark: every control, edge and text stays in view."""

    SCHEMES = {
        'dark': [{'name': 'prefers-color-scheme', 'value': 'dark'}],
        'forced-colours': [{'name': 'forced-colors', 'value': 'active'}],
        'forced-colours-dark': [{'name': 'forced-colors', 'value': 'active'},
                                {'name': 'prefers-color-scheme', 'value': 'dark'}],
    }

    def test_looks_as_reviewed_in_each_scheme(self):
        with browser.served(SITE) as address, browser.chromium() as page:
            for scheme, features in self.SCHEMES.items():
                with self.subTest(scheme):
                    page.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': features})
                    page.get(address + 'index.html')
                    wait_for(self, page, TAKEN_OVER, 'the program never took the form over')
                    differing_pixels(self, page, 'form1-start-web-%s' % scheme)


class OfflineAfterTheFirstLoad(unittest.TestCase):
    def test_loads_without_an_error_and_opens_with_the_server_gone(self):
        site = browser.served(SITE)
        address = site.__enter__()
        try:
            with browser.chromium() as page:
                page.get(address + 'index.html')
                page.set_script_timeout(TIMEOUT)
                self.assertTrue(page.execute_async_script(
                    'const done = arguments[0]; navigator.serviceWorker.ready.then(() => done(true))'))
                errors = [entry['message'] for entry in page.get_log('browser') if entry['level'] == 'SEVERE']
                self.assertEqual(errors, [], 'the first load')
                site.__exit__(None, None, None)
                site = None
                page.get(address + 'index.html')
                wait_for(self, page, TAKEN_OVER, 'the page did not open without its server')
                self.assertEqual(page.title, 'Form1')
        finally:
            if site:
                site.__exit__(None, None, None)


class TheCheckers(ThePage):
    """The page as third-party checkers judge it: axe-core at start, after a
    whole cycle and with the error box open, the W3C's Nu checker on the live
    document after start-up, and the browser's own check that the page can be
    installed."""

    # axe-core's best practices that the page keeps, each for the reason the README gives.
    KEPT_BEST_PRACTICES = {'page-has-heading-one'}

    def axe(self, moment):
        with open(os.path.join(CHECKERS, 'axe-core', 'axe.min.js'), encoding='utf-8') as file:
            self.page.execute_script(file.read())
        self.page.set_script_timeout(TIMEOUT)
        violations = self.page.execute_async_script(
            'const done = arguments[0]; axe.run(document, {resultTypes: ["violations"]}).then((results) =>'
            ' done(results.violations.map((v) => [v.id, v.tags, v.nodes.map((n) => n.target.join(" "))])))')
        wcag = [v for v in violations if any(re.fullmatch(r'wcag2\d*a{1,2}', tag) for tag in v[1])]
        self.assertEqual(wcag, [], 'WCAG 2 A or AA violated %s' % moment)
        practices = {v[0]: v[2] for v in violations if 'best-practice' in v[1]}
        self.assertEqual(set(practices) - self.KEPT_BEST_PRACTICES, set(), '%s: %s' % (moment, practices))

    def test_axe_finds_no_violation_at_start_after_a_cycle_and_with_the_error_box_open(self):
        self.axe('at start')
        self.click('CheckBox1')
        self.click('CheckBox3')
        self.click('Button2')
        for box, answer in zip(['Edit13', 'Edit14', 'Edit15', 'Edit16', 'Edit17', 'Edit18'], '101000'):
            self.type_into(box, answer)
        self.click('Button4')
        self.axe('after a whole cycle')
        self.type_into('Edit1', 'abc')
        self.click('Button1')
        self.wait_for('document.querySelector("dialog[open]")', 'no error box')
        self.axe('with the error box open')

    def test_the_live_document_is_valid_html(self):
        document = self.page.execute_script('return "<!DOCTYPE html>\\n" + document.documentElement.outerHTML')
        with tempfile.NamedTemporaryFile('w', suffix='.html', encoding='utf-8', delete=False) as file:
            file.write(document)
        try:
            checked = subprocess.run(['java', '-jar', os.path.join(CHECKERS, 'vnu-jar', 'build', 'dist', 'vnu.jar'),
                                      '--errors-only', '--stdout', file.name],
                                     capture_output=True, text=True, timeout=120)
        finally:
            os.remove(file.name)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    def test_the_browser_can_install_the_page(self):
        self.assertEqual(self.page.execute_cdp_cmd('Page.getInstallabilityErrors', {})['installabilityErrors'], [])
        manifest = self.page.execute_cdp_cmd('Page.getAppManifest', {})
        self.assertEqual(manifest.get('errors', []), [])
        self.assertIn('"id"', manifest['data'])


class OnAnyScreen(unittest.TestCase):
    """On phones and tablets, either way up: the whole form across the screen
    as the page loads, in its proportions, zoomable, and a tap a click."""

    SCREENS = [(390, 844), (844, 390), (768, 1024), (1024, 768)]

    def test_the_whole_form_is_in_view_and_a_tap_is_a_click(self):
        for width, height in self.SCREENS:
            with self.subTest(screen='%dx%d' % (width, height)), browser.served(SITE) as address, \
                    browser.chromium(width, height) as page:
                page.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                     {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': True})
                page.execute_cdp_cmd('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
                page.get(address + 'index.html')
                wait_for(self, page, TAKEN_OVER, 'the program never took the form over')
                seen = page.execute_script(
                    'const r = document.querySelector(".vcl-form").getBoundingClientRect(), v = visualViewport;'
                    'return {left: r.left, right: r.right, width: r.width, height: r.height, seen: v.width,'
                    ' scale: v.scale, across: document.documentElement.scrollWidth}')
                self.assertEqual((seen['width'], seen['height']), (882, 694), 'the form in its proportions')
                self.assertEqual(seen['left'], 0)
                self.assertLessEqual(seen['right'], seen['seen'] + 0.5, 'the form cut on the right')
                self.assertLessEqual(seen['across'], seen['seen'] + 0.5, 'the page scrolls sideways')
                self.assertAlmostEqual(seen['scale'], width / 882, places=2)
                differing_pixels(self, page, 'form1-screen-%dx%d' % (width, height), whole_screen=True)

                box = page.execute_script(
                    'const r = document.querySelector(\'[data-name="CheckBox1"] input\').getBoundingClientRect();'
                    'return [r.left + r.width / 2, r.top + r.height / 2]')
                touch = {'x': box[0], 'y': box[1]}
                page.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [touch]})
                page.execute_cdp_cmd('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
                self.assertTrue(page.execute_script(
                    'return document.querySelector(\'[data-name="CheckBox1"] input\').checked'), 'a tap is no click')
                self.assertEqual(page.execute_script('return document.querySelector(\'[data-name="Memo1"]\').value'),
                                 'Крылья\n\n\n\n\n\n')

                page.execute_cdp_cmd('Input.synthesizePinchGesture',
                                     {'x': width / 2, 'y': height / 2, 'scaleFactor': 2, 'gestureSourceType': 'mouse'})
                self.assertGreater(page.execute_script('return visualViewport.scale'), seen['scale'] * 1.5,
                                   'the page does not zoom')


class BeforeTheProgramRuns(unittest.TestCase):
    """The page as it loads with its program held back (its WebAssembly never
    arrives): the form shows, with the focus on Edit1 and the pointer busy, and
    takes no click, key or text from the user."""

    def test_the_form_shows_and_holds_back_what_the_user_does(self):
        with browser.served(SITE) as address, browser.chromium() as page:
            page.execute_cdp_cmd('Network.enable', {})
            page.execute_cdp_cmd('Network.setBlockedURLs', {'urls': ['*.wasm']})
            page.get(address + 'index.html')
            form = page.find_element(By.CSS_SELECTOR, '.vcl-form')
            self.assertEqual((form.size['width'], form.size['height']), (882, 694))
            self.assertEqual(page.execute_script('return getComputedStyle(arguments[0]).cursor', form), 'progress')
            focused = 'return document.activeElement.dataset.name'
            self.assertEqual(page.execute_script(focused), 'Edit1')
            control = lambda name: page.find_element(By.CSS_SELECTOR, '.vcl-form > [data-name="%s"]' % name)
            ActionChains(page).click(control('CheckBox1')).perform()
            ActionChains(page).click(control('Edit2')).perform()
            ActionChains(page).send_keys('x', Keys.TAB).perform()
            ActionChains(page).click(control('Button1')).perform()
            self.assertEqual(page.execute_script(focused), 'Edit1')
            self.assertFalse(control('CheckBox1').find_element(By.TAG_NAME, 'input').is_selected())
            self.assertEqual(control('Edit1').get_attribute('value'), '6')
            self.assertEqual(control('Edit2').get_attribute('value'), 'Крылья')
            self.assertIn('vcl-waiting', form.get_attribute('class'))
            differing_pixels(self, page, 'form1-waiting-web-96dpi')


class WithoutAPaintToWaitFor(unittest.TestCase):
    """The page fetches its program once it has painted the form; where the
    browser will tell of no such paint, the program starts all the same. Each
    case is made by a script run before the page's own; where the page itself
    paints, the browser is kept from telling it."""

    NO_PAINT_TOLD = 'PerformanceObserver.prototype.observe = function () {};'
    CASES = [
        ('opened in a hidden tab', NO_PAINT_TOLD + " Object.defineProperty(document, 'visibilityState',"
                                                   " {get: () => 'hidden'});"),
        ('in a browser that tells no paints', 'delete window.PerformanceObserver;'),
        ('hidden before it painted', NO_PAINT_TOLD + " document.addEventListener('DOMContentLoaded', () =>"
                                                     " document.dispatchEvent(new Event('visibilitychange')));"),
    ]

    def loaded(self, before):
        """The page loaded after that script, once it has painted or, failing that, taken the form over."""
        site, chromium = browser.served(SITE), browser.chromium()
        address, page = site.__enter__(), chromium.__enter__()
        self.addCleanup(site.__exit__, None, None, None)
        self.addCleanup(chromium.__exit__, None, None, None)
        page.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': before})
        page.get(address + 'index.html')
        wait_for(self, page, 'document.readyState === "complete" && (%s ||'
                 ' performance.getEntriesByName("first-contentful-paint").length > 0)' % TAKEN_OVER,
                 'the page neither painted nor was taken over')
        return page

    def test_the_program_takes_the_form_over(self):
        for case, before in self.CASES:
            with self.subTest(case=case):
                wait_for(self, self.loaded(before), TAKEN_OVER, 'the program never took the form over')

    def test_the_program_is_not_fetched_before_a_paint_is_told(self):
        page = self.loaded(self.NO_PAINT_TOLD)
        fetched = page.execute_script('return performance.getEntriesByType("resource").map((r) => r.name)')
        later = {'recognizer.js', 'recognizer.wasm', 'manifest.webmanifest', 'recognizer.svg'}
        self.assertEqual({name.split('/')[-1] for name in fetched} & later, set())
        self.assertFalse(page.execute_script('return ' + TAKEN_OVER))


if __name__ == '__main__':
    unittest.main(argv=[sys.argv[0]] + sys.argv[4:], verbosity=2)
