// SPDX-License-Identifier: MIT
// Runs under a Russian locale: Qt's own texts follow the user's language.
#include "vcl/TApplication.h"

#include <QLineEdit>
#include <QLocale>
#include <QMenu>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Checks that the context menu Qt makes for a line edit is in Russian, by comparing its entries in
// order, without separators and without the shortcut that may follow a tab in an action's text.
QStringList MenuEntries(QMenu& menu)
{
    QStringList entries;
    for (const QAction* action : menu.actions())
        if (!action->isSeparator())
            entries << action->text().section(u'\t', 0, 0);
    return entries;
}

TEST(RussianLocale, TheTextBoxMenuSpeaksRussian)
{
    // Fatal, since under another language the comparison below would say nothing about the
    // translation.
    ASSERT_EQ(QLocale().language(), QLocale::Russian) << "needs TEST_LOCALE=ru_RU.UTF-8";
    QLineEdit edit;
    const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    EXPECT_EQ(MenuEntries(*menu), (QStringList{"&Отменить действие", "&Повторить действие", "&Вырезать", "&Копировать",
                                               "В&ставить", "Удалить", "Выделить всё"}));
}

} // namespace
