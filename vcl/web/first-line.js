// SPDX-License-Identifier: MIT
// What is pasted or dropped into a text box is cut at its first line break,
// as every half of the layer cuts it: one function, for the page before its
// program runs (waiting.js) and for the program's text boxes (edit.js). The
// line breaks are the run-time's (LineBreaks, vcl/rtl/Unicode.h): the build
// writes them in for the pattern's placeholder (line_breaks.cpp).
// eslint-disable-next-line no-unused-vars
function vclInsertFirstLine(event, data, dropped) {
    const text = data.getData('text/plain');
    const line = text.split(/[@LINE_BREAKS@]/)[0];
    if (dropped && line === text)
        return;
    if (dropped)
        event.target.focus();
    event.preventDefault();
    document.execCommand('insertText', false, line);
}
