// SPDX-License-Identifier: MIT
// The controls' places in one column, which a screen narrower than the form
// shows: the tab order's, each label just before the first control it names,
// any other control just before the next in reading order that has a place;
// and the tab order itself, with the control that takes the focus first.
#include "vcl/internal/Layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Its rows' order, its tab order and its reading order all differ.
// clang-format off
const TFormDesign ColumnDesign = {
    .Name = "Column", .Caption = "Column", .ClientWidth = 400, .ClientHeight = 300,
    .FontName = "Tahoma", .Font = {-11, false}, .PixelsPerInch = 96, .TextHeight = 13, .OnCreate = "",
    .Controls = {
        {"Go",      TControlKind::Button,   200, 200, 80, 25, "Go",      ParentFont, 3,     0, ""},
        {"Second",  TControlKind::Edit,      10, 100, 90, 21, "",        ParentFont, 1,     0, "", "Boxes"},
        {"Boxes",   TControlKind::Label,     10,  80, 90, 13, "Boxes",   ParentFont, NoTab, 0, ""},
        {"First",   TControlKind::Edit,      10, 130, 90, 21, "",        ParentFont, 0,     0, "", "Boxes"},
        {"Hint",    TControlKind::Label,    200, 170, 90, 13, "Hint",    ParentFont, NoTab, 0, ""},
        {"Title",   TControlKind::Label,     10,  10, 90, 13, "Title",   ParentFont, NoTab, 0, ""},
        {"Tick",    TControlKind::CheckBox, 120, 100, 90, 17, "Tick",    ParentFont, 2,     0, ""},
        {"Footer",  TControlKind::Label,     10, 280, 90, 13, "Footer",  ParentFont, NoTab, 0, ""},
        {"Subhint", TControlKind::Label,    300, 170, 90, 13, "Subhint", ParentFont, NoTab, 0, ""},
    },
};
// clang-format on

TEST(OneColumn, FollowsTheTabOrderWithEachLabelBeforeWhatItNamesAndTheRestInReadingOrder)
{
    std::vector<Native::TControlRow> rows = ControlRows(ColumnDesign);
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.FlowPosition < b.FlowPosition; });
    std::vector<String> column;
    for (const Native::TControlRow& row : rows)
        column.push_back(row.Name);
    // Boxes names First and Second; Title comes before Boxes in the window;
    // Hint and Subhint come before Go; nothing follows Footer.
    EXPECT_EQ(column,
              (std::vector<String>{"Title", "Boxes", "First", "Second", "Tick", "Hint", "Subhint", "Go", "Footer"}));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].FlowPosition, static_cast<int>(i)) << "each place once";
}

// The tab order the halves follow, and the control that takes the focus as
// the form first shows: the first in that order that the design enables.
TEST(TabOrder, FollowsTheTabColumnAndTheFirstEnabledTakesTheFocus)
{
    const Native::TControlLayout layout = ControlLayout(ColumnDesign);
    std::vector<String> order;
    for (std::size_t index : layout.TabOrder)
        order.push_back(layout.Rows[index].Name);
    EXPECT_EQ(order, (std::vector<String>{"First", "Second", "Tick", "Go"}));
    ASSERT_TRUE(layout.FirstFocus);
    EXPECT_EQ(layout.Rows[*layout.FirstFocus].Name, "First");

    TFormDesign firstDisabled = ColumnDesign;
    firstDisabled.Controls[3].Options.Enabled = false; // First
    const Native::TControlLayout skipping = ControlLayout(firstDisabled);
    ASSERT_TRUE(skipping.FirstFocus);
    EXPECT_EQ(skipping.Rows[*skipping.FirstFocus].Name, "Second");

    TFormDesign noneEnabled = ColumnDesign;
    for (TControlDesign& control : noneEnabled.Controls)
        control.Options.Enabled = false;
    EXPECT_FALSE(ControlLayout(noneEnabled).FirstFocus);
}

} // namespace
