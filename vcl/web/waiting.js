// SPDX-License-Identifier: MIT
// The form as the page shows it before the program runs takes what the user
// does: what is typed stays in its box, a check box ticks, and each press of
// a button or a check box is kept. When the program takes the form over
// (vcl-takeover) its boxes go back to the design's texts and ticks, as the
// program starts from them; once it has shown the form (vcl-shown), and
// before anything else can reach it, what the user did is done again, in
// order: each text a box came to hold, each press. A press that leaves the
// error box open ends the presses, as the box would have; the texts typed
// after it are kept. The page has this right after the form, so that it runs
// as soon as the page has read the form, before anything can reach it.
//
// The control Tab reaches first takes the focus once the page has painted
// the form (vcl-painted), unless the user has put it somewhere by then: as
// the element's autofocus, it held that paint back by about 8 % on two cores
// (bench/web/web_bench.py's two-core rounds; bench/README.md).
(function() {
const form = document.currentScript.previousElementSibling;
// {box, text}: the text a box came to hold; {pressed}: a button or check box pressed.
const done = [];
let holding = true;

const isTextBox = function(e) {
    return e.tagName === 'INPUT' && e.type === 'text';
};
const isBox = function(e) {
    return isTextBox(e) || e.tagName === 'TEXTAREA';
};
const isPressable = function(e) {
    return e.tagName === 'BUTTON' || (e.tagName === 'INPUT' && e.type === 'checkbox');
};

form.addEventListener('input', function(event) {
    if (!holding || !isBox(event.target))
        return;
    const last = done[done.length - 1];
    if (last && last.box === event.target)
        last.text = event.target.value;
    else
        done.push({box: event.target, text: event.target.value});
}, true);

form.addEventListener('click', function(event) {
    if (holding && isPressable(event.target))
        done.push({pressed: event.target});
}, true);

// What is pasted or dropped into a text box is cut at its first line
// break, as the program cuts it (first-line.js, before this in the page).
const inserted = function(event, data, dropped) {
    if (holding && isTextBox(event.target) && data)
        vclInsertFirstLine(event, data, dropped);
};
form.addEventListener('paste', function(event) {
    inserted(event, event.clipboardData, false);
}, true);
form.addEventListener('drop', function(event) {
    inserted(event, event.dataTransfer, true);
}, true);

form.addEventListener('vcl-painted', function() {
    const first = form.querySelector('[data-vcl-autofocus]');
    if (!first || document.activeElement !== document.body)
        return;
    first.focus();
    // With the text at its start, as autofocus leaves it (WebKit's focus() selects it all).
    if (isBox(first))
        first.setSelectionRange(0, 0);
}, {once: true});

let selection = null;
form.addEventListener('vcl-takeover', function() {
    const focused = document.activeElement;
    if (form.contains(focused) && isBox(focused))
        selection = [focused, focused.selectionStart, focused.selectionEnd];
    for (const input of form.querySelectorAll('input, textarea')) {
        if (input.type === 'checkbox')
            input.checked = input.defaultChecked;
        else
            input.value = input.defaultValue;
    }
});

form.addEventListener('vcl-shown', function() {
    queueMicrotask(function() {
        holding = false;
        let pressing = true;
        for (const action of done) {
            if (action.box) {
                action.box.value = action.text;
                action.box.dispatchEvent(new Event('input', {bubbles: true}));
            } else if (pressing) {
                action.pressed.click();
                pressing = !document.querySelector('dialog[open]');
            }
        }
        if (selection && document.activeElement === selection[0])
            selection[0].setSelectionRange(selection[1], selection[2]);
    });
});
})();
