// SPDX-License-Identifier: MIT
// Until the program takes the form over (and takes vcl-waiting away), what
// the user does on it is held back: no click, key or text reaches a control.
// The page has it right after the form, so that it runs as soon as the page
// has read the form, before anything can reach it.
(function() {
const form = document.currentScript.previousElementSibling;
const wait = function(event) {
    if (form.classList.contains('vcl-waiting')) {
        event.preventDefault();
        event.stopImmediatePropagation();
    }
};
for (const type of ['mousedown', 'click', 'dblclick', 'keydown', 'keypress', 'beforeinput', 'paste', 'drop',
                    'dragstart', 'contextmenu'])
    form.addEventListener(type, wait, true);
})();
