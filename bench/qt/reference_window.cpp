// SPDX-License-Identifier: MIT
// The floor for start-up: the same window built directly with plain Qt
// widgets, as a Qt developer would write it, with the same places, texts,
// font and icon, but without the component layer and without handlers. Any
// Qt program showing this window pays this.
#include "ui/Unit1Design.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontDatabase>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

namespace {

// Registers both faces but takes the family name from the regular one alone. If that file does not
// load, the list is empty and the plain name is left to Qt's font matching.
QString LoadTahoma()
{
    const int id = QFontDatabase::addApplicationFont(QStringLiteral(WINE_FONT_DIR "/tahoma.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral(WINE_FONT_DIR "/tahomabd.ttf"));
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QStringLiteral("Tahoma") : families.first();
}

// The design gives Height as a negative number of pixels, so -11 becomes a pixel size of 11;
// setPixelSize needs a value above zero.
QFont FontOf(const QString& family, const TFontDesign& design)
{
    QFont font(family);
    font.setPixelSize(-design.Height);
    font.setBold(design.Bold);
    return font;
}

// Keeps the form's family, and its size too unless the control sets a height. Bold is set either
// way, so a control does not inherit it from the form.
QFont FontOf(const QFont& formFont, const TControlFont& design)
{
    QFont font = formFont;
    if (design.Height)
        font.setPixelSize(-*design.Height);
    font.setBold(design.Bold);
    return font;
}

// The window becomes the parent and so owns and deletes the widget.
QWidget* CreateWidget(const TControlDesign& row, QWidget* window)
{
    const QString text = QString::fromStdString(row.Text);
    switch (row.Kind) {
    case TControlKind::Label: {
        auto* label = new QLabel(text, window);
        // By default a QLabel guesses whether its text is rich text; this shows it literally.
        label->setTextFormat(Qt::PlainText);
        return label;
    }
    case TControlKind::Edit:
        return new QLineEdit(text, window);
    case TControlKind::Button:
        return new QPushButton(text, window);
    case TControlKind::CheckBox:
        return new QCheckBox(text, window);
    case TControlKind::Memo: {
        auto* memo = new QPlainTextEdit(window);
        // The memo ignores the row's text: six line breaks make seven empty lines.
        memo->setPlainText(QStringLiteral("\n\n\n\n\n\n"));
        memo->setLineWrapMode(QPlainTextEdit::NoWrap);
        memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        return memo;
    }
    }
    return nullptr;
}

} // namespace

int main(int argc, char* argv[])
{
    // Must precede the QApplication, which reads the variable as it is built.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    QApplication app(argc, argv);
    const QString family = LoadTahoma();
    // Set before any widget exists; the controls' own fonts below start from it.
    QApplication::setFont(FontOf(family, Form1Design.Font));
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(ICON_DIR "/recognizer-%1.png").arg(size), QSize(size, size));
    QApplication::setWindowIcon(icon);

    QWidget window;
    window.setWindowTitle(QString::fromStdString(Form1Design.Caption));
    window.resize(Form1Design.ClientWidth, Form1Design.ClientHeight);

    for (const TControlDesign& row : Form1Design.Controls) {
        QWidget* widget = CreateWidget(row, &window);
        widget->setObjectName(QString::fromStdString(row.Name));
        if (!row.Font.IsParentFont())
            widget->setFont(FontOf(QApplication::font(), row.Font));
        widget->setGeometry(row.Left, row.Top, row.Width, row.Height);
        // Comes after setGeometry, so the label keeps its place while its size is fitted to the
        // text.
        if (row.Kind == TControlKind::Label && row.Options.AutoSize)
            widget->adjustSize();
        if (row.TabOrder == NoTab)
            widget->setFocusPolicy(Qt::NoFocus);
        if (row.Name == "Button4")
            widget->setEnabled(false);
    }

    window.show();
    return QApplication::exec();
}
