// SPDX-License-Identifier: MIT
#include "Layout.h"

#include <algorithm>
#include <array>
#include <climits>

namespace {

// The row of that name and kind, which the row `user` refers to.
const TControlDesign& Referred(const TFormDesign& design, const String& name, TControlKind kind, const String& user)
{
    const auto& rows = design.Controls;
    const auto found =
        std::find_if(rows.begin(), rows.end(), [&](const TControlDesign& row) { return row.Name == name; });
    if (found == rows.end() || found->Kind != kind)
        throw Exception("Control '" + user + "' refers to '" + name + "', which is not a control of its kind in " +
                        design.Name);
    return *found;
}

// A tab stop's place is the count of tab stops before it: of a lower tab
// order, or of the same and an earlier row. The rows are few; a stable sort
// weighed 2 kB of the page's WebAssembly, gzipped (web_bench.py).
std::vector<int> TabPositions(const std::vector<TControlDesign>& rows)
{
    std::vector<int> positions(rows.size(), NoTab);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].TabOrder == NoTab)
            continue;
        positions[i] = 0;
        for (std::size_t other = 0; other < rows.size(); ++other)
            if (rows[other].TabOrder != NoTab &&
                (rows[other].TabOrder < rows[i].TabOrder || (rows[other].TabOrder == rows[i].TabOrder && other < i)))
                ++positions[i];
    }
    return positions;
}

// Each row's place in one column: the tab order's, each label just before
// the first control it names, and any other row just before the next one in
// reading order (by top, then left) that has its place, or at the end. Each
// row's key orders it: the place it goes before (its own, if it has one),
// then whether it is that place's own row, then where it is in the window.
// The keys are few: each row's place is the count of smaller keys (sorting
// and inserting weighed 1.2 kB more of the page's WebAssembly, gzipped,
// web_bench.py).
std::vector<int> FlowPositions(const std::vector<TControlDesign>& rows, const std::vector<int>& tabPositions)
{
    enum { Place, Kind, OwnRow, Before, Top, Left, Row }; // Kind: 1 a label, 2 a control; Before: 0 another row
    using TKey = std::array<int, 7>;
    std::vector<TKey> keys;
    keys.reserve(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int row = static_cast<int>(i);
        TKey key = {INT_MAX, 0, 0, 1, rows[i].Top, rows[i].Left, row};
        if (tabPositions[i] != NoTab)
            key = {tabPositions[i], 2, row, 1, rows[i].Top, rows[i].Left, row};
        for (std::size_t named = 0; named < rows.size(); ++named)
            if (rows[named].LabelledBy == rows[i].Name && tabPositions[named] != NoTab)
                key = {std::min(key[Place], tabPositions[named]), 1, row, 1, rows[i].Top, rows[i].Left, row};
        keys.push_back(key);
    }
    // A row placed before another has no place of its own.
    const auto placed = [](const TKey& key) { return key[Place] != INT_MAX && key[Before] == 1; };
    const auto reading = [](const TKey& key) { return std::array{key[Top], key[Left], key[Row]}; };
    // Placed before the next row in reading order that has its own place.
    for (TKey& key : keys) {
        if (placed(key))
            continue;
        const TKey* next = nullptr;
        for (const TKey& other : keys)
            if (placed(other) && reading(key) < reading(other) && (!next || reading(other) < reading(*next)))
                next = &other;
        if (next)
            key = {(*next)[Place], (*next)[Kind], (*next)[OwnRow], 0, key[Top], key[Left], key[Row]};
    }
    std::vector<int> positions;
    positions.reserve(keys.size());
    for (const TKey& key : keys)
        positions.push_back(
            static_cast<int>(std::count_if(keys.begin(), keys.end(), [&](const TKey& other) { return other < key; })));
    return positions;
}

} // namespace

const String& LabelledName(const String& caption, const String& nameWithoutLabel)
{
    return caption.empty() ? nameWithoutLabel : caption;
}

Native::TFormRow FormRow(const TFormDesign& laidOut)
{
    return {laidOut.Name, laidOut.Caption, laidOut.ClientWidth, laidOut.ClientHeight, laidOut.FontName, laidOut.Font};
}

std::vector<Native::TControlRow> ControlRows(const TFormDesign& laidOut)
{
    const std::vector<int> tabPositions = TabPositions(laidOut.Controls);
    const std::vector<int> flowPositions = FlowPositions(laidOut.Controls, tabPositions);
    std::vector<Native::TControlRow> rows;
    rows.reserve(laidOut.Controls.size());
    for (std::size_t i = 0; i < laidOut.Controls.size(); ++i) {
        const TControlDesign& design = laidOut.Controls[i];
        Native::TControlRow row{design.Kind,
                                design.Name,
                                {design.Left, design.Top, design.Width, design.Height},
                                design.Kind == TControlKind::Label && design.Options.AutoSize,
                                design.Text,
                                design.Font,
                                tabPositions[i],
                                design.Options.Enabled,
                                design.Options.WordWrap,
                                design.Options.MaxLength,
                                design.Options.HorizontalScroll,
                                std::nullopt,
                                std::nullopt,
                                flowPositions[i]};
        if (!design.LabelledBy.empty())
            row.AccessibleName =
                LabelledName(Referred(laidOut, design.LabelledBy, TControlKind::Label, design.Name).Text,
                             design.Options.NameWithoutLabel);
        if (!design.Options.DescribedBy.empty())
            row.AccessibleDescription =
                Referred(laidOut, design.Options.DescribedBy, TControlKind::Edit, design.Name).Text;
        rows.push_back(std::move(row));
    }
    return rows;
}

Native::TControlLayout ControlLayout(const TFormDesign& laidOut)
{
    Native::TControlLayout layout{ControlRows(laidOut), {}, {}};
    const std::vector<Native::TControlRow>& rows = layout.Rows;
    // The tab positions number the rows that have one from 0, each once.
    const auto tabbed =
        std::count_if(rows.begin(), rows.end(), [](const auto& row) { return row.TabPosition != NoTab; });
    layout.TabOrder.resize(static_cast<std::size_t>(tabbed));
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].TabPosition != NoTab)
            layout.TabOrder.at(static_cast<std::size_t>(rows[i].TabPosition)) = i;
    layout.FirstFocus = FirstEnabled(layout.TabOrder, [&](std::size_t i) { return rows[i].Enabled; });
    return layout;
}
