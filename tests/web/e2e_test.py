#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The program's page end to end: the built site served on 127.0.0.1, in a
browser engine (chromium, firefox or webkit) driven through WebDriver, with
real clicks and keys.

    e2e_test.py ENGINE SITE GOLDEN_DIR ARTIFACT_DIR [unittest arguments]

UPDATE_GOLDEN=1 writes the pictures it takes into GOLDEN_DIR instead of
comparing them: look at every one that changed before committing it.
PAGE_TEMPLATE and WORKER_TEMPLATE name the page and the service worker
before their build is written in (for the tests of an update)."""

import ast
import base64
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from selenium.webdriver.common.keys import Keys

import browser

ENGINE, SITE, GOLDEN, ARTIFACTS = sys.argv[1:5]
TIMEOUT = 15  # seconds
# The third-party checkers' node_modules folder (the web tree installs them).
CHECKERS = os.environ.get('PAGE_CHECKERS', '')
# What writes the page's build and its offline copy into a built site.
OFFLINE_COPY = os.path.join(os.path.dirname(__file__), '..', '..', 'scripts', 'web-offline.py')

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


class Face:
    """A served face's advances, read from its file."""

    def __init__(self, path):
        from fontTools.ttLib import TTFont
        font = TTFont(path)
        self.characters = font.getBestCmap()
        self.advances = font['hmtx']
        self.units_per_em = font['head'].unitsPerEm

    def width(self, text, size):
        return sum(self.advances[self.characters[ord(c)]][0] for c in text) * size / self.units_per_em


FACES = {name: Face(os.path.join(SITE, 'fonts', name + '.woff2')) for name in ('tahoma', 'tahomabd')}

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
    while not page.run('try { return !!(%s); } catch (error) { return false; }' % condition):
        if time.monotonic() > deadline:
            test.fail('%s (in %s); the page: %s' % (failure, ENGINE, page.run(STATE)))
        time.sleep(0.05)


# How far the page got, for a failure to say.
STATE = '''return {address: location.href, ready: document.readyState, visibility: document.visibilityState,
    waiting: !!document.querySelector('.vcl-form.vcl-waiting'), fonts: document.fonts.status,
    paints: performance.getEntriesByType('paint').map((p) => p.name + ' ' + Math.round(p.startTime)),
    fetched: performance.getEntriesByType('resource').map((r) => r.name.split('/').pop() + ' '
                                                         + Math.round(r.startTime) + '-' + Math.round(r.responseEnd)),
    scripts: [...document.scripts].map((s) => s.src).filter((src) => src),
    program: typeof Module === 'undefined' ? 'none' : {run: typeof Module.run, called: !!Module.calledRun},
    failure: document.querySelector('#failure')?.open ? document.querySelector('#failure-text').textContent : '',
    said: window.consoleSaid ?? 'not listened to'}'''
# Run before the page's own scripts: what the page and its program say on
# the console, for STATE (a program that ends with a message says it there).
LISTEN_TO_THE_CONSOLE = '''window.consoleSaid = [];
for (const level of ['error', 'warn', 'log']) {
    const say = console[level];
    console[level] = (...words) => {
        window.consoleSaid.push(level + ': ' + words.map(String).join(' '));
        say.apply(console, words);
    };
}'''


def picture(name):
    """The reviewed picture's name for this engine: Chromium's bear none."""
    return name if ENGINE == 'chromium' else name.replace('-web', '-web-' + ENGINE, 1)


def only_in(*engines):
    return unittest.skipUnless(ENGINE in engines, 'what it needs is told by the driver of %s alone'
                               % ' and '.join(engines))


# What the scripts run in the page find the controls by.
CONTROLS = ('const control = (name) => document.querySelector(\'.vcl-form > [data-name="\' + name + \'"]\');'
            'const focusable = (name) => { const c = control(name); '
            'return c.tagName === "LABEL" ? c.querySelector("input") : c; };')


def control(name):
    return '.vcl-form > [data-name="%s"]' % name


def focusable(name):
    return control(name) + (' input' if name.startswith('CheckBox') else '')


spoken = browser.spoken


def type_into(page, name, text):
    """The text box's text replaced by that, typed."""
    page.click(control(name))
    page.press(Keys.CONTROL, 'a')
    if text:
        page.type(text)
    else:
        page.press(Keys.BACKSPACE)


class ThePage(unittest.TestCase):
    scale = 1.0
    dark = False

    @classmethod
    def setUpClass(cls):
        cls.site = browser.Site(SITE)
        cls.opened = browser.page_in(ENGINE, 1280, 1024, cls.scale, cls.dark)
        try:
            cls.page = cls.opened.__enter__()
        except BaseException:
            cls.site.close()
            raise

    @classmethod
    def tearDownClass(cls):
        cls.opened.__exit__(None, None, None)
        cls.site.close()

    def setUp(self):
        self.page.open(self.site.address + 'index.html')
        self.wait_for(TAKEN_OVER, 'the program never took the form over')
        self.wait_for('document.activeElement && document.activeElement.dataset.name === "Edit1"',
                      'the form never came up with Edit1 focused')
        self.assertEqual(self.page.run('const r = document.querySelector(".vcl-form")'
                                       '.getBoundingClientRect(); return [r.left, r.top]'), [0, 0])

    def wait_for(self, condition, failure):
        wait_for(self, self.page, condition, failure)

    def in_page(self, body, *arguments):
        """A script run with the helpers that find the controls."""
        return self.page.run(CONTROLS + body, *arguments)

    def shown(self, name):
        return self.in_page('const c = control(arguments[0]);'
                            'return c.tagName === "INPUT" || c.tagName === "TEXTAREA" ? c.value : c.textContent', name)

    def enabled(self, name):
        return self.in_page('return !focusable(arguments[0]).disabled', name)

    def ticked(self, name):
        return self.in_page('return focusable(arguments[0]).checked', name)

    def focus(self, name):
        self.in_page('focusable(arguments[0]).focus()', name)

    def focused(self):
        return self.page.run(
            'const f = document.activeElement && document.activeElement.closest("[data-name]");'
            'return f ? f.dataset.name : ""')

    def click(self, name):
        self.page.click(control(name))

    def type_into(self, name, text):
        type_into(self.page, name, text)

    def click_at(self, x, y):
        """A click at a place of the form's client area, on whatever shows
        there: the form starts at the page's corner."""
        self.page.click_at(x, y)


class TheWindow(ThePage):
    def test_shows_every_control_at_its_designed_place_with_its_start_text(self):
        self.assertEqual(self.page.run('return document.title'), 'Form1')
        self.assertEqual(self.page.run('const r = document.querySelector(".vcl-form").getBoundingClientRect();'
                                       'return [r.width, r.height]'), [882, 694])
        self.assertEqual(self.page.run(
            'const p = document.createElement("div"); p.style.background = "ButtonFace"; document.body.append(p);'
            'const c = getComputedStyle(p).backgroundColor; p.remove();'
            'return getComputedStyle(document.querySelector(".vcl-form")).backgroundColor === c'), True)
        placed = self.page.run(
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
                self.assertEqual(self.enabled(name), name != 'Button4')

    def test_a_label_that_sizes_itself_is_as_wide_as_its_face_sets_its_caption(self):
        """The same layout in every engine: the width is the sum of the
        caption's advances as the served face gives them, at the label's size."""
        self.click('Button2')
        labels = self.page.run(
            'return [...document.querySelectorAll(".vcl-form > .vcl-label.vcl-auto")].map(e => {'
            ' const s = getComputedStyle(e);'
            ' return [e.dataset.name, e.textContent, s.fontWeight, parseFloat(s.fontSize),'
            ' e.getBoundingClientRect().width]; })')
        self.assertIn(['Label8', 'Крылья'], [row[:2] for row in labels])
        for name, caption, weight, size, width in labels:
            with self.subTest(name):
                face = FACES['tahomabd' if int(weight) >= 700 else 'tahoma']
                self.assertAlmostEqual(width, face.width(caption or ' ', size), delta=1)

    def test_tab_walks_the_tab_column_with_edit14_last(self):
        visited = [self.focused()]
        for _ in TAB_ORDER[1:]:
            self.page.press(Keys.TAB)
            visited.append(self.focused())
        self.assertEqual(visited, TAB_ORDER)
        back = [self.focused()]
        for _ in TAB_ORDER[1:]:
            self.page.press(Keys.SHIFT, Keys.TAB)
            back.append(self.focused())
        self.assertEqual(back, TAB_ORDER[::-1])

    def test_a_click_on_the_memos_left_end_in_checkbox1s_row_reaches_the_memo(self):
        self.click_at(251, 106)
        self.assertEqual(self.focused(), 'Memo1')
        self.assertFalse(self.ticked('CheckBox1'))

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
            for _, name, expected_name, expected_description in (row for row in rows if row[0] == moment):
                with self.subTest(moment=moment, control=name):
                    self.assertTrue(self.page.has_accessible_name(focusable(name), expected_name),
                                    'not named "%s" but "%s"' % (expected_name,
                                                                 self.page.accessible_name(focusable(name))))
                    described = self.page.accessible_description(focusable(name))
                    if described is not None:
                        self.assertEqual(spoken(described), spoken(expected_description))


class TheProgram(ThePage):
    def test_training_and_expertise_by_mouse_and_keyboard_name_the_object(self):
        self.click('CheckBox1')
        self.click('CheckBox3')
        self.assertTrue(self.ticked('CheckBox1'))
        self.assertEqual(self.shown('Memo1'), 'Крылья\n\nНос\n\n\n\n')
        self.assertEqual(self.shown('Label6'), '1 0 1 0 0 0 ')
        self.click('Button2')
        self.assertTrue(self.enabled('Button4'))
        self.assertEqual(self.shown('Label8'), 'Крылья')
        self.assertEqual(self.shown('Label13'), 'Окна')
        self.type_into('Edit13', '1 0 1 0 0 0 ')
        self.click('Button4')
        self.assertEqual(self.shown('Edit19'), '2  -2  -2')
        self.assertEqual(self.shown('Edit20'), '2')
        self.assertEqual(self.shown('Edit21'), 'Корова')
        if not self.page.keys_press_buttons:
            return
        # Space on the focused check box unticks it and empties its memo line.
        self.focus('CheckBox3')
        self.page.press(Keys.SPACE)
        self.assertEqual(self.shown('Memo1'), 'Крылья\n\n\n\n\n\n')
        # Enter on a focused button presses it.
        self.focus('Button1')
        self.page.press(Keys.ENTER)
        self.assertEqual(self.shown('Label6'), '000000')

    def test_a_count_that_is_no_integer_is_shown_in_the_error_box_and_the_form_goes_on(self):
        for close in (Keys.ENTER, Keys.ESCAPE) if self.page.keys_press_buttons else (Keys.ESCAPE,):
            with self.subTest(close=close):
                self.type_into('Edit1', 'abc')
                self.click('Button1')
                self.wait_for('document.querySelector("dialog[open]")', 'no error box')
                box = self.page.run(
                    'const box = document.querySelector("dialog[open]"); return {role: box.getAttribute("role"),'
                    ' caption: box.querySelector(".vcl-caption").textContent,'
                    ' text: box.querySelector(".vcl-body > div").textContent,'
                    ' icons: box.querySelectorAll(\'[data-icon="error"]\').length,'
                    ' buttons: [...box.querySelectorAll("button")].map((b) => b.textContent),'
                    ' focused: document.activeElement === box.querySelector("button")}')
                self.assertEqual(box, {'role': 'alertdialog', 'caption': 'recognizer',
                                       'text': "''abc'' is not a valid integer value.", 'icons': 1,
                                       'buttons': ['OK'], 'focused': True})
                # The form takes no input while the box is open: training would enable Button4.
                self.click_at(92, 332)
                self.assertFalse(self.enabled('Button4'))
                self.assertTrue(self.page.run('return document.activeElement === '
                                              'document.querySelector("dialog[open] button")'))
                self.page.press(close)
                self.wait_for('!document.querySelector("dialog[open]")', 'the error box stays open')
                self.assertFalse(self.enabled('Button4'))
        self.type_into('Edit1', '6')
        self.click('Button1')
        self.assertEqual(self.shown('Label6'), '000000')

    def test_the_memo_takes_a_hundred_characters_and_scrolls_sideways(self):
        self.click('Memo1')
        self.page.press(Keys.CONTROL, Keys.END)
        self.page.type('ж' * 120)
        self.assertEqual(len(self.shown('Memo1')), 100)
        self.assertEqual(self.shown('Memo1').count('\n'), 6, 'the six lines stay')
        self.assertEqual(self.in_page('return getComputedStyle(control("Memo1")).overflowX'), 'scroll')
        self.assertGreater(self.in_page('const m = control("Memo1"); return m.scrollWidth - m.clientWidth'), 0)


class TheFonts(ThePage):
    """The page waits for the faces' characters that a Russian window shows
    and its user types; the rest of each face comes when some text needs it."""

    FETCHED = ('return performance.getEntriesByType("resource").map((r) => r.name.split("/").pop().split("?")[0])'
               '.filter((name) => name.endsWith(".woff2")).sort()')

    def test_the_rest_of_a_face_comes_when_a_user_types_what_is_in_it(self):
        self.assertEqual(self.page.run(self.FETCHED), ['tahoma.woff2', 'tahomabd.woff2'])
        self.type_into('Edit2', 'Łódź')
        self.wait_for('document.fonts.check("11px Tahoma", "Ł")', 'the rest of the face never came')
        self.assertEqual(self.page.run(self.FETCHED), ['tahoma-more.woff2', 'tahoma.woff2', 'tahomabd.woff2'])
        self.assertEqual(self.shown('Edit2'), 'Łódź')


# The page settled before a picture: its faces in, the blinking text cursor
# left out, and every pixel drawn afresh. A browser draws again only the part
# of the page that changed, clipped to it, and where the clip's edge runs
# through a control, its anti-aliased edge there comes out a little otherwise
# than in a whole drawing: in Chromium (its partial raster), the rounded
# corners of the check boxes at x = 160 when the change of CheckBox3, at
# x = 161, and the training's were drawn in one frame. So a picture hung on
# how the clicks fell into frames. Hidden for two frames, the page is drawn
# whole once shown again; then two frames more, since WebKit draws a change
# in tiles of its own, one by one.
SETTLE = '''
    await document.fonts.ready;
    if (!document.querySelector('#no-caret')) {
        const s = document.createElement('style');
        s.id = 'no-caret';
        s.textContent = '* { caret-color: transparent !important; }';
        document.head.append(s);
    }
    const frames = async () => { for (let frame = 0; frame < 2; ++frame) await new Promise(requestAnimationFrame); };
    document.body.style.opacity = '0';
    await frames();
    document.body.style.removeProperty('opacity');
    await frames();'''

# The taken and the reviewed picture compared in the page: how many pixels
# differ, the first of them, the controls whose boxes (or the 3 pixels around
# them, where a focus ring is drawn) hold any, and a picture of the
# differences, in red over a faded copy of the reviewed one; -1 where the
# sizes differ.
COMPARE = '''
    const [a, b, selector] = arguments;
    const load = (data) => new Promise((resolve) => { const i = new Image(); i.onload = () => resolve(i);
                                                      i.src = 'data:image/png;base64,' + data; });
    const [x, y] = await Promise.all([load(a), load(b)]);
    if (x.width !== y.width || x.height !== y.height)
        return -1;
    const canvas = document.createElement('canvas');
    canvas.width = x.width;
    canvas.height = x.height;
    const g = canvas.getContext('2d', {willReadFrequently: true});
    const pixels = (i) => { g.drawImage(i, 0, 0); return g.getImageData(0, 0, i.width, i.height); };
    const p = pixels(x).data, reviewed = pixels(y), q = reviewed.data;
    const origin = selector ? document.querySelector(selector).getBoundingClientRect() : {left: 0, top: 0};
    const boxes = [...document.querySelectorAll('.vcl-form > [data-name]')].map(
        (e) => [e.dataset.name, e.getBoundingClientRect()]);
    const named = new Set();
    let count = 0;
    const first = [];
    for (let k = 0; k < p.length; k += 4) {
        const differs = p[k] !== q[k] || p[k + 1] !== q[k + 1] || p[k + 2] !== q[k + 2];
        const faded = 192 + (q[k] + q[k + 1] + q[k + 2]) / 12;
        [q[k], q[k + 1], q[k + 2]] = differs ? [255, 0, 0] : [faded, faded, faded];
        if (!differs)
            continue;
        const px = (k / 4) % x.width, py = Math.floor(k / 4 / x.width);
        if (++count <= 8)
            first.push([px, py, [...p.slice(k, k + 3)]]);
        const cx = origin.left + px / devicePixelRatio, cy = origin.top + py / devicePixelRatio;
        for (const [name, r] of boxes)
            if (cx >= r.left - 3 && cx < r.right + 3 && cy >= r.top - 3 && cy < r.bottom + 3)
                named.add(name);
    }
    g.putImageData(reviewed, 0, 0);
    return [count, first, [...named].sort(), canvas.toDataURL('image/png').split(',')[1]];'''


def compared(page, name, whole_screen=False, later=0):
    """The page (the form, or the whole screen) settled and taken, `later`
    milliseconds after, the picture kept, and compared with its reviewed
    picture: None where they are alike, else what differs, in words, and the
    controls it is at."""
    page.run(SETTLE)
    if later:
        page.run('await new Promise((done) => setTimeout(done, arguments[0]))', later)
    selector = None if whole_screen else '.vcl-form'
    taken = page.screenshot(selector)
    golden = os.path.join(GOLDEN, name + '.png')
    if os.environ.get('UPDATE_GOLDEN') == '1':
        with open(golden, 'wb') as file:
            file.write(taken)
        return None
    os.makedirs(ARTIFACTS, exist_ok=True)
    actual = os.path.join(ARTIFACTS, name + '-actual.png')
    with open(actual, 'wb') as file:
        file.write(taken)
    if not os.path.exists(golden):
        return 'no reviewed picture %s; make golden writes it' % golden, []
    with open(golden, 'rb') as file:
        reviewed = file.read()
    found = page.run(COMPARE, base64.b64encode(taken).decode(), base64.b64encode(reviewed).decode(), selector)
    if found == -1:
        return 'the page is not of the size of %s; see %s' % (golden, actual), []
    count, first, controls, differences = found
    if count == 0:
        return None
    difference = os.path.join(ARTIFACTS, name + '-difference.png')
    with open(difference, 'wb') as file:
        file.write(base64.b64decode(differences))
    return ('%d pixels differ from %s, at %s; see %s and %s; the first, [x, y, taken]: %s'
            % (count, golden, ', '.join(controls) or 'none of the controls', actual, difference, first)), controls


def differing_pixels(test, page, name, whole_screen=False, later=0):
    """Fails the test where the page differs from its reviewed picture."""
    failure = compared(page, name, whole_screen, later)
    if failure:
        test.fail(failure[0])


def a_cycle(test, between=lambda: None):
    """Training and expertise by mouse and keyboard, between each step and
    the next what between does."""
    for step in (lambda: test.click('CheckBox1'), lambda: test.click('CheckBox3'), lambda: test.click('Button2'),
                 lambda: test.type_into('Edit13', '1'), lambda: test.type_into('Edit15', '1'),
                 lambda: test.click('Button4')):
        step()
        between()


class ThePictures(ThePage):
    def test_looks_as_reviewed_at_start_and_after_a_cycle(self):
        start = picture('form1-start-web-%ddpi' % round(96 * self.scale))
        differing_pixels(self, self.page, start)
        # And once the text cursor in the focused box would have blinked
        # (GTK's cycle is 1.2 s): a blink may draw part of the page anew.
        with self.subTest('a blink later'):
            differing_pixels(self, self.page, start, later=1300)
        if self.scale != 1:
            return
        # At once, the clicks' changes fall into frames as the machine's
        # speed has them; a frame after each, one by one.
        for rhythm, between in (('at once', lambda: None),
                                ('a frame after each step', lambda: self.page.run(
                                    'await new Promise(requestAnimationFrame)'))):
            with self.subTest(rhythm):
                self.setUp()
                a_cycle(self, between)
                differing_pixels(self, self.page, picture('form1-cycle-web-96dpi'))


@unittest.skipIf(os.environ.get('UPDATE_GOLDEN') == '1', 'it compares with the reviewed pictures')
class TheComparison(ThePage):
    """The comparison of pictures finds each of the faults it is there to
    find, and names the control it is at."""

    # (the fault, a script that makes it on the page, the control, whether after a cycle)
    FAULTS = [
        ('a control moved by 1 px', 'control("Button1").style.left = "calc(var(--vcl-left) + 1px)"', 'Button1',
         False),
        ('a missing glyph', 'const t = control("Label3").firstChild, range = document.createRange();'
         'range.setStart(t, 8); range.setEnd(t, 9); const hidden = document.createElement("span");'
         'hidden.style.visibility = "hidden"; range.surroundContents(hidden)', 'Label3', False),
        ("one control's colour changed", 'control("Label1").style.color = "GrayText"', 'Label1', False),
        ('a missing focus ring', 'focusable("Edit1").blur()', 'Edit1', False),
        ('a check box shown unticked', 'focusable("CheckBox1").checked = false', 'CheckBox1', True),
    ]

    def test_finds_each_fault_and_names_its_control(self):
        for fault, script, name, after_a_cycle in self.FAULTS:
            with self.subTest(fault):
                if fault == 'a missing focus ring' and ENGINE == 'firefox':
                    self.skipTest('headless Firefox never gives its window the focus (document.hasFocus() is false):'
                                  ' it draws no focus ring')
                self.setUp()
                if after_a_cycle:
                    a_cycle(self)
                reviewed = picture('form1-cycle-web-96dpi' if after_a_cycle else 'form1-start-web-96dpi')
                self.assertIsNone(compared(self.page, reviewed), 'the page before the fault')
                self.in_page(script)
                found = compared(self.page, reviewed)
                self.assertIsNotNone(found, 'the comparison missed ' + fault)
                self.assertIn(name, found[1], found[0])


@unittest.skipIf(ENGINE == 'webkit', 'WebKitGTK is driven at one device pixel per CSS pixel only')
class ThePicturesAtOneAndAHalf(ThePictures):
    scale = 1.5


def contrast(first, second):
    """The WCAG contrast ratio of two colours given as [r, g, b]."""
    def luminance(colour):
        linear = [c / 255 / 12.92 if c / 255 <= 0.04045 else ((c / 255 + 0.055) / 1.055) ** 2.4 for c in colour]
        return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2]
    lighter, darker = sorted([luminance(first), luminance(second)], reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


# Every colour of the form as drawn, [r, g, b] over the form's background.
COLOURS = '''
    const probe = document.createElement('canvas').getContext('2d', {willReadFrequently: true});
    const rgb = (colour) => { probe.clearRect(0, 0, 1, 1); probe.fillStyle = colour; probe.fillRect(0, 0, 1, 1);
                              return [...probe.getImageData(0, 0, 1, 1).data.slice(0, 3)]; };
    const form = document.querySelector('.vcl-form');
    const background = rgb(getComputedStyle(form).backgroundColor);
    const on = (e) => { const own = getComputedStyle(e).backgroundColor;
                        return own === 'rgba(0, 0, 0, 0)' ? background : rgb(own); };
    const texts = '.vcl-label, .vcl-checkbox > span, .vcl-button:enabled, .vcl-edit, .vcl-memo';
    return {background, texts: [...form.querySelectorAll(texts)].map(
                (e) => [e.closest('[data-name]').dataset.name, rgb(getComputedStyle(e).color), on(e)]),
            edges: [...form.querySelectorAll('.vcl-edit, .vcl-memo, .vcl-button:enabled')].map(
                (e) => [e.dataset.name, rgb(getComputedStyle(e).borderTopColor)])};'''


class TheDarkScheme(ThePage):
    """The page in the system's dark scheme: every text and edge in view."""

    dark = True

    def test_every_text_and_edge_stands_out_and_looks_as_reviewed(self):
        colours = self.page.run(COLOURS)
        for name, colour, background in colours['texts']:
            with self.subTest(text=name):
                self.assertGreaterEqual(contrast(colour, background), 4.5, (colour, background))
        for name, colour in colours['edges']:
            with self.subTest(edge=name):
                self.assertGreaterEqual(contrast(colour, colours['background']), 3, colour)
        differing_pixels(self, self.page, picture('form1-start-web-dark'))


@only_in('chromium')
class InForcedColours(unittest.TestCase):
    """The page in the system's forced colours (high contrast), light and dark:
    every control, edge and text stays in view."""

    SCHEMES = {
        'forced-colours': [{'name': 'forced-colors', 'value': 'active'}],
        'forced-colours-dark': [{'name': 'forced-colors', 'value': 'active'},
                                {'name': 'prefers-color-scheme', 'value': 'dark'}],
    }

    def test_looks_as_reviewed_in_each_scheme(self):
        with browser.served(SITE) as site, browser.page_in('chromium') as page:
            for scheme, features in self.SCHEMES.items():
                with self.subTest(scheme):
                    page.cdp('Emulation.setEmulatedMedia', {'features': features})
                    page.open(site.address + 'index.html')
                    wait_for(self, page, TAKEN_OVER, 'the program never took the form over')
                    differing_pixels(self, page, 'form1-start-web-%s' % scheme)


def errors_answered(site):
    return [(path, status) for path, status in site.requests if status != 200 and status != 304]


class OfflineAfterTheFirstLoad(unittest.TestCase):
    def test_loads_without_an_error_and_opens_with_the_server_gone(self):
        site = browser.Site(SITE)
        try:
            with browser.page_in(ENGINE) as page:
                page.open(site.address + 'index.html')
                self.assertTrue(page.run('await navigator.serviceWorker.ready; return true'))
                self.assertEqual(errors_answered(site), [], 'the first load')
                if ENGINE == 'chromium':
                    errors = [entry['message'] for entry in page.driver.get_log('browser')
                              if entry['level'] == 'SEVERE']
                    self.assertEqual(errors, [], 'the first load')
                site.close()
                site = None
                page.open(page.run('return location.href'))
                wait_for(self, page, TAKEN_OVER, 'the page did not open without its server')
                self.assertEqual(page.run('return document.title'), 'Form1')
        finally:
            if site:
                site.close()


# What axe-core judges by: the WCAG 2.0 to 2.2 rules of levels A and AA, and its best practices.
AXE_RULES = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa', 'best-practice']


def axe_findings(page):
    """What axe-core finds on the page as it is: {rule: [each element, by its
    control's name where it is one of the form's]}."""
    with open(os.path.join(CHECKERS, 'axe-core', 'axe.min.js'), encoding='utf-8') as file:
        page.run('(0, eval)(arguments[0])', file.read())
    return dict(page.run(
        'const results = await axe.run(document, {runOnly: {type: "tag", values: arguments[0]},'
        ' resultTypes: ["violations"]});'
        'const named = (selector) => { const c = document.querySelector(selector)?.closest(".vcl-form > [data-name]");'
        ' return c ? c.dataset.name : selector; };'
        'return results.violations.map((v) => [v.id, v.nodes.map((n) => named(n.target.join(" ")))])', AXE_RULES))


class TheCheckers(ThePage):
    """The page as third-party checkers judge it: axe-core at start, after a
    whole cycle and with the error box open, the W3C's Nu checker on the live
    document after start-up, and Chromium's own check that the page can be
    installed."""

    # What axe-core finds that the page keeps, each for the reason DEVELOPING.md gives: a best practice, and
    # in the designed layout the two check boxes whose middles are 23 px apart (the window's design places them).
    KEPT = {'page-has-heading-one': ['html'], 'target-size': ['CheckBox2', 'CheckBox3']}

    def axe(self, moment):
        findings = axe_findings(self.page)
        unkept = {rule: [e for e in found if e not in self.KEPT.get(rule, [])] for rule, found in findings.items()}
        self.assertEqual({rule: found for rule, found in unkept.items() if found}, {}, moment)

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
        document = self.page.run('return "<!DOCTYPE html>\\n" + document.documentElement.outerHTML')
        with tempfile.NamedTemporaryFile('w', suffix='.html', encoding='utf-8', delete=False) as file:
            file.write(document)
        try:
            checked = subprocess.run(['java', '-jar', os.path.join(CHECKERS, 'vnu-jar', 'build', 'dist', 'vnu.jar'),
                                      '--errors-only', '--stdout', file.name],
                                     capture_output=True, text=True, timeout=120)
        finally:
            os.remove(file.name)
        self.assertEqual(checked.returncode, 0, checked.stdout + checked.stderr)

    @only_in('chromium')
    def test_the_browser_can_install_the_page(self):
        self.assertEqual(self.page.cdp('Page.getInstallabilityErrors', {})['installabilityErrors'], [])
        manifest = self.page.cdp('Page.getAppManifest', {})
        self.assertEqual(manifest.get('errors', []), [])
        self.assertIn('"id"', manifest['data'])


# The controls in one column, as a screen narrower than the form shows them:
# the tab column's order, each label before the first box it names, Label6
# before the control after it in the window (Button2), Label7 before Label8.
ONE_COLUMN = ['Label1', 'Edit1', 'Label3', 'Edit2', 'Edit3', 'Edit4', 'Edit5', 'Edit6', 'Edit7', 'Button1', 'Label6',
              'Button2', 'CheckBox1', 'CheckBox2', 'CheckBox3', 'CheckBox4', 'CheckBox5', 'CheckBox6', 'Button4',
              'Label5', 'Edit8', 'Label2', 'Edit9', 'Label4', 'Edit10', 'Edit11', 'Edit12', 'Label7', 'Label8',
              'Edit13', 'Label10', 'Edit15', 'Label11', 'Edit16', 'Label12', 'Edit17', 'Label13', 'Edit18', 'Label15',
              'Edit19', 'Label14', 'Edit20', 'Label16', 'Edit21', 'Memo1', 'Label9', 'Edit14']


def tap(page, name):
    """A tap on the middle of the control, scrolled into view, or a click
    where the screen has no touch. The page is drawn twice once scrolled:
    Firefox finds what an input hits by the scroll it has drawn."""
    x, y = page.run(CONTROLS + 'const e = focusable(arguments[0]); e.scrollIntoView({block: "center"});'
                    'for (let frame = 0; frame < 2; ++frame) await new Promise(requestAnimationFrame);'
                    'const r = e.getBoundingClientRect(); return [r.left + r.width / 2, r.top + r.height / 2]', name)
    if page.run('return navigator.maxTouchPoints') > 0:
        page.cdp('Input.dispatchTouchEvent', {'type': 'touchStart', 'touchPoints': [{'x': x, 'y': y}]})
        page.cdp('Input.dispatchTouchEvent', {'type': 'touchEnd', 'touchPoints': []})
    else:
        page.click_at(x, y)


# Each control as the page lays it out, in page coordinates: its box, its
# text's size, whether it is a target (all but labels), whether its text is
# whole in it, and whether it is shown.
LAID_OUT = CONTROLS + '''return [...document.querySelectorAll(".vcl-form > [data-name]")].map((e) => {
    const r = e.getBoundingClientRect(), s = getComputedStyle(e);
    return {name: e.dataset.name, left: r.left, right: r.right, top: r.top + scrollY, bottom: r.bottom + scrollY,
            width: r.width, height: r.height, text: parseFloat(s.fontSize), target: e.tagName !== "DIV",
            whole: e.scrollWidth <= e.clientWidth + 1 && e.scrollHeight <= e.clientHeight + 1,
            shown: s.display !== "none"}; })'''


def assert_one_column_after_a_cycle(test, page):
    """A whole cycle done on a screen narrower than the form, by taps where it
    has touch: the program's results, and the controls in one column in their
    order, readable and easy to tap, nothing cut, overlapping or wider than
    the screen; and axe-core finds nothing."""
    across = page.run('const d = document.documentElement; return [d.clientWidth, d.scrollWidth]')
    test.assertLessEqual(across[1], across[0], 'the page scrolls sideways')
    for name in ('CheckBox1', 'CheckBox3', 'Button2', 'Edit13'):
        tap(page, name)
    page.press(Keys.CONTROL, 'a')
    page.type('1 0 1 0 0 0 ')
    tap(page, 'Button4')
    test.assertEqual(page.run(CONTROLS + 'return ["Edit19", "Edit20", "Edit21"].map((n) => control(n).value)'),
                     ['2  -2  -2', '2', 'Корова'])
    controls = page.run(LAID_OUT)
    test.assertTrue(all(c['shown'] for c in controls), 'every control shown after a cycle')
    column = sorted(controls, key=lambda c: c['top'])
    test.assertEqual([c['name'] for c in column], ONE_COLUMN)
    for above, below in zip(column, column[1:]):
        test.assertLessEqual(above['bottom'], below['top'], '%s overlaps %s' % (above['name'], below['name']))
    for c in controls:
        test.assertGreaterEqual(c['left'], 0, c['name'])
        test.assertLessEqual(c['right'], across[0], c['name'])
        test.assertGreaterEqual(c['text'], 16, '%s\'s text' % c['name'])
        test.assertTrue(c['whole'], '%s is cut' % c['name'])
        if c['target']:
            test.assertGreaterEqual(min(c['width'], c['height']), 44, '%s as a target' % c['name'])
    test.assertEqual(axe_findings(page), {'page-has-heading-one': ['html']}, 'axe-core')


class InANarrowWindow(unittest.TestCase):
    """A browser window narrower than the form (WebKitGTK's is 447 pixels
    wide at the least): its controls in one column."""

    def test_shows_the_controls_in_one_column_and_the_program_is_the_same(self):
        site = self.enterContext(browser.served(SITE))
        page = self.enterContext(browser.page_in(ENGINE, 390, 844))
        page.open(site.address + 'index.html')
        wait_for(self, page, TAKEN_OVER, 'the program never took the form over')
        self.assertLess(page.run('return innerWidth'), 882)
        assert_one_column_after_a_cycle(self, page)


@only_in('chromium')
class OnAnyScreen(unittest.TestCase):
    """On phones and tablets either way up, and on a desktop zoomed to 400 %:
    where the screen is narrower than the form, its controls in one column;
    where it is as wide, the designed form. Zoomable, and a tap a click."""

    # (width, height, device pixels per CSS pixel, a phone's or a tablet's, the picture's name)
    NARROW = [(320, 640, 1, True, 'form1-screen-320x640'), (390, 844, 1, True, 'form1-screen-390x844'),
              (844, 390, 1, True, 'form1-screen-844x390'), (768, 1024, 1, True, 'form1-screen-768x1024'),
              (320, 256, 4, False, 'form1-screen-1280x1024-at-400-percent')]

    def screen(self, width, height, scale, mobile):
        site = self.enterContext(browser.served(SITE))
        page = self.enterContext(browser.page_in('chromium', max(width, 500), max(height, 500)))
        page.cdp('Emulation.setDeviceMetricsOverride',
                 {'width': width, 'height': height, 'deviceScaleFactor': scale, 'mobile': mobile})
        if mobile:
            page.cdp('Emulation.setTouchEmulationEnabled', {'enabled': True, 'maxTouchPoints': 5})
            # A phone's scroll bar shows over the page on each scroll, and
            # once about 0.4 s after it loads, then fades: the browser's, not
            # the page's, and a picture taken then would hang on when it was
            # taken. (A desktop's takes its room for good: it stays.)
            page.cdp('Emulation.setScrollbarsHidden', {'hidden': True})
        page.open(site.address + 'index.html')
        wait_for(self, page, TAKEN_OVER, 'the program never took the form over')
        return page

    def test_a_narrow_screen_shows_the_controls_in_one_column_and_the_program_is_the_same(self):
        for width, height, scale, mobile, picture in self.NARROW:
            with self.subTest(screen=picture):
                page = self.screen(width, height, scale, mobile)
                self.assertEqual(page.run('return innerWidth'), width)
                # Just after a scroll down and back, the scroll bar would show.
                for distance in (-40, 40):
                    page.cdp('Input.synthesizeScrollGesture',
                             {'x': width // 2, 'y': height // 2, 'yDistance': distance, 'gestureSourceType': 'mouse'})
                self.assertEqual(page.run('return scrollY'), 0)
                differing_pixels(self, page, picture, whole_screen=True)
                assert_one_column_after_a_cycle(self, page)

    def test_a_screen_as_wide_as_the_form_shows_it_as_designed_and_a_tap_is_a_click(self):
        page = self.screen(1024, 768, 1, True)
        self.assertEqual(page.run('const r = document.querySelector(".vcl-form").getBoundingClientRect();'
                                  'return [r.left, r.top, r.width, r.height, visualViewport.scale]'),
                         [0, 0, 882, 694, 1])
        differing_pixels(self, page, 'form1-screen-1024x768', whole_screen=True)
        tap(page, 'CheckBox1')
        self.assertTrue(page.run(CONTROLS + 'return focusable("CheckBox1").checked'), 'a tap is no click')
        self.assertEqual(page.run(CONTROLS + 'return control("Memo1").value'), 'Крылья\n\n\n\n\n\n')
        page.cdp('Input.synthesizePinchGesture', {'x': 512, 'y': 384, 'scaleFactor': 2, 'gestureSourceType': 'mouse'})
        self.assertGreater(page.run('return visualViewport.scale'), 1.5, 'the page does not zoom')


class BeforeTheProgramRuns(unittest.TestCase):
    """The page as it loads with its program held back (the server answers
    for its WebAssembly only when the test lets it): the form shows, busy and
    saying so, with the focus on Edit1; it takes what the user does, and once
    the program runs, what the user did is done, in order, with the texts the
    boxes had at each press."""

    # Every control's text, tick, whether it is enabled and what a screen reader is told of it.
    WINDOW = CONTROLS + '''return [...document.querySelectorAll(".vcl-form > [data-name]")].map((e) => {
        const f = focusable(e.dataset.name);
        return [e.dataset.name, e.tagName === "INPUT" || e.tagName === "TEXTAREA" ? e.value : e.textContent,
                f.type === "checkbox" ? f.checked : null, !f.disabled, f.getAttribute("aria-description")]; })'''
    ERROR_BOX = ('const box = document.querySelector("#vcl-error-text")?.closest("dialog");'
                 'return box ? [box.open, box.querySelector("#vcl-error-text").textContent, box.waiting.length] : null')

    def held_back(self):
        """A page whose program is asked for and not yet had."""
        site = self.enterContext(browser.served(SITE, {'recognizer.wasm': 'paused'}))
        page = self.enterContext(browser.page_in(ENGINE))
        page.open(site.address + 'index.html')
        wait_for(self, page, 'performance.getEntriesByType("resource").some((r) => /recognizer\\.js/.test(r.name))'
                 ' || [...document.scripts].some((s) => /recognizer\\.js/.test(s.src))',
                 'the program was never asked for')
        return site, page

    def a_cycle(self, page):
        """Training and expertise, a text box renamed before the training and
        again after it."""
        type_into(page, 'Edit2', 'Лапы')
        page.click(focusable('CheckBox1'))
        page.click(control('CheckBox3'))
        page.click(control('Button2'))
        type_into(page, 'Edit13', '1 0 1 0 0 0 ')
        page.click(control('Button4'))
        type_into(page, 'Edit2', 'Хвост')

    def test_shows_that_it_is_loading_and_does_once_it_runs_what_the_user_did(self):
        site, page = self.held_back()
        self.assertEqual(page.run('const f = document.querySelector(".vcl-form"), r = f.getBoundingClientRect();'
                                  'return [r.width, r.height, getComputedStyle(f).cursor, f.getAttribute("aria-busy")]'),
                         [882, 694, 'progress', 'true'])
        self.assertEqual(page.run('const s = document.querySelector("#loading");'
                                  'return [s.getAttribute("role"), s.textContent, s.checkVisibility()]'),
                         ['status', 'Программа загружается…', True])
        # The caret at the text's start, as autofocus leaves it, nothing selected.
        self.assertEqual(page.run('const f = document.activeElement; return [f.dataset.name, f.selectionStart,'
                                  ' f.selectionEnd]'), ['Edit1', 0, 0])
        if ENGINE == 'chromium':
            differing_pixels(self, page, 'form1-waiting-web-96dpi', whole_screen=True)
        self.a_cycle(page)
        self.assertEqual(page.run(CONTROLS + 'return [control("Edit2").value, focusable("CheckBox1").checked,'
                                  ' focusable("CheckBox3").checked, control("Edit21").value]'),
                         ['Хвост', True, True, 'Edit21'], 'what the user typed and ticked, shown before the program runs')
        site.resume()
        wait_for(self, page, TAKEN_OVER, 'the program never took the form over')
        held = page.run(self.WINDOW)
        self.assertEqual(page.run('const f = document.querySelector(".vcl-form");'
                                  'return [f.getAttribute("aria-busy"), document.querySelector("#loading").checkVisibility()]'),
                         [None, False])
        shown = {name: (text, ticked) for name, text, ticked, _, _ in held}
        self.assertEqual(shown['Label8'], ('Лапы', None), 'the training saw the text Edit2 had then')
        self.assertEqual(shown['Edit2'], ('Хвост', None))
        self.assertEqual(shown['Memo1'], ('Лапы\n\nНос\n\n\n\n', None))
        self.assertEqual([shown[name][0] for name in ('Edit19', 'Edit20', 'Edit21')], ['2  -2  -2', '2', 'Корова'])
        self.assertEqual(page.run(self.ERROR_BOX), None)

        running = self.enterContext(browser.page_in(ENGINE))
        running.open(site.address + 'index.html')
        wait_for(self, running, TAKEN_OVER, 'the program never took the form over')
        self.a_cycle(running)
        self.assertEqual(held, running.run(self.WINDOW), 'the window is that of the same actions on a running program')

    def test_a_press_done_again_that_fails_shows_the_error_once_and_ends_the_presses(self):
        site, page = self.held_back()
        type_into(page, 'Edit1', 'x')
        page.click(control('Button1'))
        page.click(control('Button2'))
        type_into(page, 'Edit9', '5')
        site.resume()
        wait_for(self, page, TAKEN_OVER, 'the program never took the form over')
        wait_for(self, page, 'document.querySelector("dialog[open]")', 'no error box')
        self.assertEqual(page.run(self.ERROR_BOX), [True, "''x'' is not a valid integer value.", 0])
        page.click('dialog[open] button')
        wait_for(self, page, '!document.querySelector("dialog[open]")', 'the error box stays open')
        self.assertEqual(page.run(CONTROLS + 'return [control("Edit1").value, control("Edit9").value,'
                                  ' control("Label8").textContent, focusable("Button4").disabled]'),
                         ['x', '5', '', True], 'the training after the failed press was not done; the text typed is kept')


class WhereTheProgramCannotBeHad(unittest.TestCase):
    """Where the program's script or its WebAssembly is answered 404 or its
    connection is cut, the page says so in words, announced as an alert, with
    a way to try again; once the file can be had, trying again starts it."""

    FILES = {'recognizer.js': 'Не удалось загрузить программу (файл recognizer.js).',
             'recognizer.wasm': 'Не удалось загрузить или запустить программу (файл recognizer.wasm).'}

    def test_the_page_says_what_failed_and_tries_again(self):
        for name, said in self.FILES.items():
            for fault in ('missing', 'cut'):
                with self.subTest(file=name, fault=fault), browser.served(SITE, {name: fault}) as site, \
                        browser.page_in(ENGINE) as page:
                    page.open(site.address + 'index.html')
                    wait_for(self, page, 'document.querySelector("#failure[open]")', 'the page said nothing')
                    self.assertEqual(page.run(
                        'const box = document.querySelector("#failure");'
                        'return [box.getAttribute("role"), box.querySelector("#failure-text").textContent,'
                        ' document.activeElement.textContent]'),
                        ['alertdialog', said + ' Перезагрузка страницы может помочь.', 'Повторить'])
                    self.assertTrue(page.has_accessible_name('#failure', 'recognizer'))
                    page.press(Keys.ESCAPE)
                    wait_for(self, page, 'document.querySelector("#failure").open',
                             'the failure can be put away, leaving the form busy')
                    del site.faults[name]
                    page.click('#failure-retry')
                    wait_for(self, page, TAKEN_OVER, 'trying again did not start the program')
                    self.assertFalse(page.run('return document.querySelector("#failure").open'))


class WithoutAPaintToWaitFor(unittest.TestCase):
    """The page fetches its program once it has painted the form, or after a
    short time where the browser does not tell of the paint; where the page
    will paint nothing, at once. Each case is made by a script run before the
    page's own; where the page itself paints, the browser is kept from telling
    it."""

    NO_PAINT_TOLD = 'PerformanceObserver.prototype.observe = function () {};'
    CASES = [
        ('never told of its paint', NO_PAINT_TOLD),
        ('opened in a hidden tab', NO_PAINT_TOLD + " Object.defineProperty(document, 'visibilityState',"
                                                   " {get: () => 'hidden'});"),
        ('in a browser that tells no paints', 'delete window.PerformanceObserver;'),
        ('hidden before it painted', NO_PAINT_TOLD + " document.addEventListener('DOMContentLoaded', () =>"
                                                     " document.dispatchEvent(new Event('visibilitychange')));"),
    ]
    PROGRAM_ASKED = ('performance.getEntriesByType("resource").filter((r) => /recognizer\\.js/.test(r.name))'
                     '.map((r) => r.startTime)[0]')

    def test_the_program_takes_the_form_over(self):
        for case, before in self.CASES:
            with self.subTest(case=case), browser.served(SITE, first_script=LISTEN_TO_THE_CONSOLE + before) as site, \
                    browser.page_in(ENGINE) as page:
                page.open(site.address + 'index.html')
                wait_for(self, page, TAKEN_OVER, 'the program never took the form over')

    def test_the_program_is_asked_for_once_the_faces_are_in_or_after_a_short_time(self):
        late_faces = {'fonts/tahoma.woff2': 'late', 'fonts/tahomabd.woff2': 'late'}
        for case, before in [('told of its paint', ''), ('never told of its paint', self.NO_PAINT_TOLD)]:
            with self.subTest(case=case), browser.served(SITE, late_faces, before) as site, \
                    browser.page_in(ENGINE) as page:
                page.open(site.address + 'index.html')
                wait_for(self, page, TAKEN_OVER, 'the program never took the form over')
                asked, faces_in, painted = page.run(
                    'return [%s, Math.max(...performance.getEntriesByType("resource").filter((r) =>'
                    ' /tahoma(bd)?\\.woff2/.test(r.name)).map((r) => r.responseEnd)),'
                    ' performance.getEntriesByName("first-contentful-paint").map((p) => p.startTime)[0] ?? 1e9]'
                    % self.PROGRAM_ASKED)
                # Chromium tells of a paint before the faces are in.
                self.assertGreaterEqual(asked, min(faces_in, 300, painted if not before else 1e9),
                                        'faces in at %.0f ms, painted at %.0f ms' % (faces_in, painted))

    def test_fifty_first_loads_in_a_row_start(self):
        with browser.served(SITE, first_script=LISTEN_TO_THE_CONSOLE) as site, browser.page_in(ENGINE) as page:
            for load in range(50):
                with self.subTest(load=load):
                    page.open(site.address + 'index.html?load=%d' % load)
                    wait_for(self, page, 'location.search === "?load=%d" && %s' % (load, TAKEN_OVER),
                             'the program never took the form over')


class AnUpdate(unittest.TestCase):
    """A visitor who has the page's offline copy, after the site is built
    anew with a change: the first visit after it runs the build it had, the
    second the new one, each whole; without the network, the last whole build.
    Where the upload of the new build is half done (its page and worker are
    there, its program not yet), every visit runs the build it had, whole,
    until the rest is there. The site's files are served as a plain static
    server serves them, dated a day back, so that the browser's own cache
    takes them as fresh."""

    CHANGES = {
        'the program': ('recognizer.js', lambda text: text + '\nwindow.recognizerChange = "new";\n'),
        'the page alone': (None, lambda text: text.replace('<title>Form1</title>',
                                                           '<title>Form1</title><meta name="x-change" content="new">')),
    }

    def running(self, page):
        """The build the page is of, and whether its program and page are the changed ones."""
        return page.run('return [build, window.recognizerChange ?? "old",'
                        ' document.querySelector(\'meta[name="x-change"]\')?.content ?? "old"]')

    def test_the_second_visit_runs_the_new_build_whole(self):
        for change, (file, changed) in self.CHANGES.items():
            with self.subTest(change=change):
                self.visit_across(file, changed)

    def test_a_half_done_upload_leaves_the_build_the_visitor_had(self):
        self.visit_across(*self.CHANGES['the program'], half_done=True)

    # Once the new build's worker has installed, or failed to: its state then,
    # and whether the new build's copy is kept.
    NEW_WORKER = '''
        const registration = await navigator.serviceWorker.getRegistration();
        await registration.update().catch(() => {});
        const worker = registration.installing || registration.waiting;
        if (worker)
            await new Promise((settled) => {
                const look = () => ['redundant', 'activated'].includes(worker.state) && settled();
                worker.addEventListener('statechange', look);
                look();
            });
        return [worker ? worker.state : 'none', await caches.has(arguments[0])];'''

    def visit_across(self, file, changed, half_done=False):
        folder = tempfile.mkdtemp(prefix='page-update-')
        self.addCleanup(shutil.rmtree, folder, True)
        copy = os.path.join(folder, 'site')
        shutil.copytree(SITE, copy)
        a_day_ago = time.time() - 86400
        for root, _, names in os.walk(copy):
            for name in names:
                os.utime(os.path.join(root, name), (a_day_ago, a_day_ago))
        site = browser.Site(copy)
        self.addCleanup(lambda: site.close() if site else None)
        with browser.page_in(ENGINE) as page:
            page.open(site.address + 'index.html')
            wait_for(self, page, TAKEN_OVER, 'the first visit never started')
            page.run('await navigator.serviceWorker.ready')
            old = self.running(page)
            self.assertEqual(old[1:], ['old', 'old'])

            template = os.environ['PAGE_TEMPLATE']
            if file:
                with open(os.path.join(copy, file), encoding='utf-8') as read:
                    text = read.read()
                with open(os.path.join(copy, file), 'w', encoding='utf-8') as written:
                    written.write(changed(text))
            else:
                with open(template, encoding='utf-8') as read:
                    text = read.read()
                template = os.path.join(folder, 'index.html')
                with open(template, 'w', encoding='utf-8') as written:
                    written.write(changed(text))
            subprocess.run([sys.executable, OFFLINE_COPY, copy, template, os.environ['WORKER_TEMPLATE']], check=True)
            with open(os.path.join(copy, 'index.html'), encoding='utf-8') as read:
                new_build = re.search(r"const build = '(\w+)'", read.read()).group(1)
            expected = [new_build, 'new' if file else 'old', 'old' if file else 'new']
            with open(os.path.join(copy, 'sw.js'), encoding='utf-8') as read:
                new_copy = re.search(r"const cache = prefix \+ build \+ '-(\w+)'", read.read()).group(1)
            new_copy = 'recognizer-%s-%s' % (new_build, new_copy)
            self.assertNotIn(new_copy, page.run('return caches.keys()'), 'the change gives no new offline copy')
            if half_done:
                # The new page and worker are there; the changed file is still the old one.
                with open(os.path.join(copy, file), 'w', encoding='utf-8') as written:
                    written.write(text)
                os.utime(os.path.join(copy, file), (a_day_ago, a_day_ago))
                for visit in ('the first', 'the second'):
                    page.open(site.address + 'index.html')
                    wait_for(self, page, TAKEN_OVER, '%s visit during the upload never started' % visit)
                    self.assertEqual(self.running(page), old, '%s visit during the upload' % visit)
                    self.assertEqual(page.run(self.NEW_WORKER, new_copy), ['redundant', False],
                                     'the half-uploaded build was kept')
                site.close()
                site = None
                page.open(page.run('return location.href'))
                wait_for(self, page, TAKEN_OVER, 'the page did not open without its server')
                self.assertEqual(self.running(page), old, 'without the network, during the upload')
                return

            page.open(site.address + 'index.html')
            wait_for(self, page, TAKEN_OVER, 'the visit after the change never started')
            self.assertEqual(self.running(page), old, 'the first visit after the change')
            # The new build's copy is begun as its worker installs, and that worker is no longer installing or
            # waiting once it has taken over.
            wait_for(self, page, 'window.updated === true || (Promise.all([caches.has("%s"),'
                     ' navigator.serviceWorker.getRegistration()]).then(([kept, worker]) => window.updated = kept &&'
                     ' !worker.installing && !worker.waiting && worker.active.state === "activated"), false)'
                     % new_copy, 'the new build never took over')

            page.open(site.address + 'index.html')
            wait_for(self, page, TAKEN_OVER, 'the second visit after the change never started')
            self.assertEqual(self.running(page), expected, 'the second visit after the change')

            site.close()
            site = None
            page.open(page.run('return location.href'))
            wait_for(self, page, TAKEN_OVER, 'the page did not open without its server')
            self.assertEqual(self.running(page), expected, 'without the network')


if __name__ == '__main__':
    # A suite that hangs says where and stops its browsers before CTest's time limit ends it.
    browser.end_within(float(os.environ.get('PAGE_SUITE_LIMIT', 330)))
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
