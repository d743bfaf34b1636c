// SPDX-License-Identifier: MIT
// The web half's script: what the program asks of the page, each a function
// that Page.h declares. The program holds the page's objects by number
// ($vcl); a control is one number, for its element and its parts. Texts pass
// as UTF-8 made by Emscripten's helpers; the program frees those it is given.
// (mergeInto is this Emscripten's way of adding to its library.)

mergeInto(LibraryManager.library, {
    // The page's objects that the program holds, by number: 0 is none. A
    // number is given back when the program lets its object go.
    $vcl: {
        objects: [null],
        free: [],
        keep: function(object) {
            if (object === null || object === undefined)
                return 0;
            const number = this.free.length ? this.free.pop() : this.objects.length;
            this.objects[number] = object;
            return number;
        },
        get: function(number) {
            return this.objects[number];
        },
        drop: function(number) {
            if (number) {
                this.objects[number] = null;
                this.free.push(number);
            }
        },
    },

    // Each kind of control's element, by its tag, each in its own file
    // (label.js...): the element that takes the focus and holds the state,
    // the one its text shows in, and what of its events the program hears.
    // No other tag is a control.
    $vclKindOf__deps: ['$vclLabel', '$vclEdit', '$vclButton', '$vclCheckBox', '$vclMemo'],
    $vclKindOf: function(tag) {
        return [vclLabel, vclEdit, vclButton, vclCheckBox, vclMemo].find((kind) => kind.tag === tag);
    },

    // What the page tells the program of: each event's call of the program's.
    $vclTell__deps: ['$vcl'],
    $vclTell: {
        clicked: function(control) {
            _vclClicked(control);
        },
        typed: function(control) {
            _vclTyped(control);
        },
        pasted: function(control, event) {
            if (event.clipboardData)
                vclInsertFirstLine(event, event.clipboardData, false);
        },
        dropped: function(control, event) {
            if (event.dataTransfer)
                vclInsertFirstLine(event, event.dataTransfer, true);
        },
    },

    // The page's own element of the form of that name, if it has one; else none.
    vclFindForm__deps: ['$vcl'],
    vclFindForm: function(name) {
        const named = UTF8ToString(name);
        return vcl.keep([...document.querySelectorAll('body .vcl-form')].find((f) => f.dataset.name === named));
    },

    vclMakeForm__deps: ['$vcl'],
    vclMakeForm: function(markup) {
        const made = document.createElement('template');
        made.innerHTML = UTF8ToString(markup);
        return vcl.keep(document.body.appendChild(made.content.firstElementChild));
    },

    vclRemoveForm__deps: ['$vcl'],
    vclRemoveForm: function(form) {
        vcl.get(form).remove();
        vcl.drop(form);
    },

    // The form shows and takes input; unless a control of it has the focus
    // already, the control the program names (0 for none) takes it. The
    // page's form is told (waiting.js).
    vclShowForm__deps: ['$vcl'],
    vclShowForm: function(form, focus) {
        const element = vcl.get(form);
        element.hidden = false;
        element.classList.remove('vcl-waiting');
        element.removeAttribute('aria-busy');
        document.title = element.dataset.caption;
        if (focus && !element.contains(document.activeElement))
            vcl.get(focus).input.focus({preventScroll: true});
        element.dispatchEvent(new Event('vcl-shown'));
    },

    vclFormCaption__deps: ['$vcl', '$stringToNewUTF8'],
    vclFormCaption: function(form) {
        return stringToNewUTF8(vcl.get(form).dataset.caption);
    },

    vclSetFormCaption__deps: ['$vcl'],
    vclSetFormCaption: function(form, caption, shown) {
        const text = UTF8ToString(caption);
        vcl.get(form).dataset.caption = text;
        if (shown)
            document.title = text;
    },

    vclClientWidth__deps: ['$vcl'],
    vclClientWidth: function(form) {
        return vcl.get(form).clientWidth;
    },

    vclClientHeight__deps: ['$vcl'],
    vclClientHeight: function(form) {
        return vcl.get(form).clientHeight;
    },

    // The mark of the rows the form's element was made from; none for an element without one.
    vclDesignMark__deps: ['$vcl', '$stringToNewUTF8'],
    vclDesignMark: function(form) {
        const mark = vcl.get(form).dataset.design;
        return mark === undefined ? 0 : stringToNewUTF8(mark);
    },

    // A line's height in the font: its ascent and descent, each rounded, as
    // the page lays lines out, measured without laying the page out.
    vclLineHeight__deps: ['$vcl'],
    vclLineHeight: function(font) {
        if (!vcl.canvas)
            vcl.canvas = document.createElement('canvas').getContext('2d');
        vcl.canvas.font = UTF8ToString(font);
        const metrics = vcl.canvas.measureText('Hg');
        return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
    },

    // The form's element made anew from `markup`, unless that is null (the
    // page's form is then told, waiting.js); then each of its elements taken
    // over as the control of that place in `controls`, whose number goes into
    // that place of `numbers`. Returns the form's element, or none where it
    // has to be made anew: it has not as many elements as it should, or one
    // that is no control.
    vclTakeOverControls__deps: ['$vcl', '$vclKindOf', '$vclTell'],
    vclTakeOverControls: function(form, markup, count, controls, numbers) {
        let element = vcl.get(form);
        if (markup) {
            const made = document.createElement('template');
            made.innerHTML = UTF8ToString(markup);
            const fresh = made.content.firstElementChild;
            element.replaceWith(fresh);
            vcl.drop(form);
            form = vcl.keep(element = fresh);
        } else {
            element.dispatchEvent(new Event('vcl-takeover'));
        }
        const placed = element.children;
        if (placed.length !== count || [...placed].some((e) => !vclKindOf(e.tagName)))
            return 0;
        for (let i = 0; i < count; ++i) {
            const parts = vclKindOf(placed[i].tagName).parts(placed[i]);
            const control =
                {element: placed[i], input: parts.input, caption: parts.caption, of: getValue(controls + 4 * i, '*')};
            // (This Emscripten's library reader garbles a destructuring for-of.)
            for (const type in parts.heard) {
                control.input.addEventListener(type, (event) => {
                    if (control.of)
                        vclTell[parts.heard[type]](control.of, event);
                });
            }
            setValue(numbers + 4 * i, vcl.keep(control), 'i32');
        }
        return form;
    },

    // The control's element is gone, and its control with it.
    vclRemoveControl__deps: ['$vcl'],
    vclRemoveControl: function(number) {
        const control = vcl.get(number);
        control.of = 0;
        control.element.remove();
        vcl.drop(number);
    },

    vclPlace__deps: ['$vcl'],
    vclPlace: function(number, left, top, width, height) {
        const style = vcl.get(number).element.style;
        style.setProperty('--vcl-left', left + 'px');
        style.setProperty('--vcl-top', top + 'px');
        style.setProperty('--vcl-width', width + 'px');
        style.setProperty('--vcl-height', height + 'px');
    },

    // At its place, as large as its caption.
    vclFitCaption__deps: ['$vcl'],
    vclFitCaption: function(number, left, top) {
        const style = vcl.get(number).element.style;
        style.setProperty('--vcl-left', left + 'px');
        style.setProperty('--vcl-top', top + 'px');
        style.removeProperty('--vcl-width');
        style.removeProperty('--vcl-height');
    },

    // Its size as laid out, into size[0] and size[1].
    vclLaidOutSize__deps: ['$vcl'],
    vclLaidOutSize: function(number, size) {
        const element = vcl.get(number).element;
        setValue(size, element.offsetWidth, 'i32');
        setValue(size + 4, element.offsetHeight, 'i32');
    },

    // What a text box or the memo holds, or the caption that the others show.
    vclText__deps: ['$vcl', '$stringToNewUTF8'],
    vclText: function(number) {
        const control = vcl.get(number);
        return stringToNewUTF8(control.caption ? control.caption.textContent : control.input.value);
    },

    vclSetText__deps: ['$vcl'],
    vclSetText: function(number, text) {
        const control = vcl.get(number);
        if (control.caption)
            control.caption.textContent = UTF8ToString(text);
        else
            control.input.value = UTF8ToString(text);
    },

    // What assistive technology is told of the control, on the element that takes the focus.
    vclSetAttribute__deps: ['$vcl'],
    vclSetAttribute: function(number, name, value) {
        const control = vcl.get(number);
        (control.input || control.element).setAttribute(UTF8ToString(name), UTF8ToString(value));
    },

    // A label takes no input, and is never disabled.
    vclDisabled__deps: ['$vcl'],
    vclDisabled: function(number) {
        const input = vcl.get(number).input;
        return input !== null && input.disabled;
    },

    vclSetDisabled__deps: ['$vcl'],
    vclSetDisabled: function(number, disabled) {
        const input = vcl.get(number).input;
        if (input)
            input.disabled = !!disabled;
    },

    // Made once, from the page's template of it (error-box.html). Its button
    // and Escape close it; whatever closed it, the next error comes up. A
    // press anywhere but on its button, out on the form it keeps from input
    // (which the page hands to the box) or on the box itself, leaves the
    // focus on the button, as a modal box on the desktop does.
    vclShowError__deps: ['$vcl'],
    vclShowError: function(title, text) {
        if (!vcl.errorBox) {
            const template = document.getElementById('vcl-error-box');
            if (!template) {
                alert(UTF8ToString(title) + '\n\n' + UTF8ToString(text));
                return;
            }
            const box = vcl.errorBox = template.content.firstElementChild.cloneNode(true);
            box.waiting = [];
            box.showError = ([title, text]) => {
                box.querySelector('#vcl-error-caption').textContent = title;
                box.querySelector('#vcl-error-text').textContent = text;
                box.showModal();
                box.querySelector('button').focus();
            };
            box.querySelector('button').addEventListener('click', () => box.close());
            box.addEventListener('close', () => {
                if (box.waiting.length)
                    box.showError(box.waiting.shift());
            });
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
            vcl.errorBox.showError(error);
    },

    // The program's script, as the page loaded it (page.js notes it); else the page itself.
    vclProgramFile__deps: ['$stringToNewUTF8'],
    vclProgramFile: function() {
        return stringToNewUTF8(Module['programFile'] || location.href);
    },

    vclLowerCase__deps: ['$stringToNewUTF8'],
    vclLowerCase: function(text) {
        return stringToNewUTF8(UTF8ToString(text).toLowerCase());
    },
});
