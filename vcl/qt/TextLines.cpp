// SPDX-License-Identifier: MIT
#include "TextLines.h"

QString FirstLineOf(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        switch (text[i].unicode()) {
        case u'\r':
        case u'\n':
        case 0x2028: // line separator
        case 0x2029: // paragraph separator
        case 0xFDD0: // begin and end of a text frame
        case 0xFDD1:
            return text.left(i);
        default:
            break;
        }
    }
    return text;
}
