// SPDX-License-Identifier: MIT
#include "ErrorBox.h"

#include "QtNative.h"

#include <QMessageBox>

#include <string_view>

namespace {

constexpr qsizetype KeptAtEachEnd = 100;  // characters of a long quoted text
constexpr qsizetype LongestUnbroken = 40; // characters before a line may break
constexpr char32_t Ellipsis = U'\u2026';
constexpr char32_t ZeroWidthSpace = U'\u200B';
constexpr char32_t FirstStrongIsolate = U'\u2068';
constexpr char32_t PopDirectionalIsolate = U'\u2069';

// At most the first `count` characters of a UTF-8 text, decoding no more of it than needed.
std::u32string Head(std::string_view utf8, qsizetype count)
{
    const auto bytes = std::min<std::size_t>(utf8.size(), static_cast<std::size_t>(4 * count));
    std::u32string head = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(bytes)).toStdU32String();
    head.resize(std::min<std::size_t>(head.size(), static_cast<std::size_t>(count)));
    return head;
}

// At most the last `count` characters, starting on a character's first byte.
std::u32string Tail(std::string_view utf8, qsizetype count)
{
    std::size_t start = utf8.size() - std::min<std::size_t>(utf8.size(), static_cast<std::size_t>(4 * count));
    while (start < utf8.size() && (static_cast<unsigned char>(utf8[start]) & 0xC0) == 0x80)
        ++start;
    std::u32string tail =
        QString::fromUtf8(utf8.data() + start, static_cast<qsizetype>(utf8.size() - start)).toStdU32String();
    return tail.substr(tail.size() - std::min<std::size_t>(tail.size(), static_cast<std::size_t>(count)));
}

// The text, or its two ends around an ellipsis when it is long.
std::u32string Shortened(std::string_view utf8)
{
    const std::u32string head = Head(utf8, 2 * KeptAtEachEnd + 1);
    if (head.size() <= static_cast<std::size_t>(2 * KeptAtEachEnd))
        return head;
    return head.substr(0, KeptAtEachEnd) + Ellipsis + Tail(utf8, KeptAtEachEnd);
}

// Characters that would change the order or the lines of the text around them, or show nothing.
bool IsInvisibleControl(char32_t c)
{
    return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x061C || c == 0x200E || c == 0x200F ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// A visible symbol in place of a control character: the control pictures for
// the ASCII ones, the replacement character for the others.
char32_t Visible(char32_t c)
{
    if (c < 0x20)
        return 0x2400 + c;
    if (c == 0x7F)
        return 0x2421;
    return IsInvisibleControl(c) ? U'\uFFFD' : c;
}

bool IsRightToLeft(char32_t c)
{
    const QChar::Direction direction = QChar::direction(c);
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
}

// A quoted text as the box shows it. Text that runs from right to left is
// isolated, so that it cannot move the words around it; a long run without
// spaces may break its line every few dozen characters.
std::u32string Quoted(std::string_view utf8)
{
    std::u32string shown;
    bool rightToLeft = false;
    qsizetype unbroken = 0;
    for (char32_t c : Shortened(utf8)) {
        rightToLeft = rightToLeft || IsRightToLeft(c);
        unbroken = QChar::isSpace(c) ? 0 : unbroken + 1;
        if (unbroken > LongestUnbroken) {
            shown += ZeroWidthSpace;
            unbroken = 1;
        }
        shown += Visible(c);
    }
    if (rightToLeft)
        shown = FirstStrongIsolate + shown + PopDirectionalIsolate;
    return shown;
}

} // namespace

QString ErrorBoxText(const Exception& error)
{
    std::u32string text;
    if (error.MessageFormat().empty()) {
        text = QString::fromStdString(error.Message()).toStdU32String();
    } else {
        std::vector<std::u32string> quoted;
        for (const String& argument : error.Arguments())
            quoted.push_back(Quoted(argument));
        text = Format(QString::fromStdString(error.MessageFormat()).toStdU32String(), quoted);
    }
    // Past "." in the character table: any character beyond ASCII ends in such a byte.
    if (!error.Message().empty() && static_cast<unsigned char>(error.Message().back()) > '.')
        text += U'.';
    return QString::fromStdU32String(text);
}

void ShowErrorBox(const TForm* owner, const String& title, const Exception& error)
{
    QWidget* parent = QApplication::activeWindow();
    if (!parent && owner)
        parent = WindowOf(*owner);
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), ErrorBoxText(error), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}
