// SPDX-License-Identifier: MIT
// The error box: a modal dialog of the page, made from the page's template
// of it (error-box.html). It opens after its handler has ended and asks
// nothing back; while it is open the form takes no input. Errors that come
// while it is open are shown one after the other.
#include "WebNative.h"

#include <emscripten.h>

namespace {

// clang-format off

// Made once. Its button and Escape close it; whatever closed it, the next
// error comes up. A press anywhere but on its button, out on the form it
// keeps from input (which the page hands to the box) or on the box itself,
// leaves the focus on the button, as a modal box on the desktop does.
EM_JS(void, ShowError, (const char* title, const char* text), {
    const vcl = Module.vcl;
    if (!vcl.errorBox) {
        const template = document.getElementById('vcl-error-box');
        if (!template) {
            alert(UTF8ToString(title) + '\n\n' + UTF8ToString(text));
            return;
        }
        const box = vcl.errorBox = template.content.firstElementChild.cloneNode(true);
        box.waiting = [];
        box.show = ([title, text]) => {
            box.querySelector('#vcl-error-caption').textContent = title;
            box.querySelector('#vcl-error-text').textContent = text;
            box.showModal();
            box.querySelector('button').focus();
        };
        box.querySelector('button').addEventListener('click', () => box.close());
        box.addEventListener('close', () => { if (box.waiting.length) box.show(box.waiting.shift()); });
        document.addEventListener('mousedown', (event) => {
            if (box.open && event.target.tagName !== 'BUTTON')
                event.preventDefault();
        }, true);
        document.body.append(box);
    }
    const error = [UTF8ToString(title), UTF8ToString(text)];
    if (vcl.errorBox.open)
        vcl.errorBox.waiting.push(error);
    else
        vcl.errorBox.show(error);
});

// clang-format on

} // namespace

namespace Native {

void ShowErrorBox(const TNativeForm* /*owner*/, const String& title, const String& text)
{
    ShowError(title.c_str(), text.c_str());
}

} // namespace Native
