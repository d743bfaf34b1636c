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
    using TKey = std::array<int, 7>; // tab position, 1 label or 2 control, row, own row, top, left, row
    const int count = static_cast<int>(rows.size());
    std::vector<TKey> keys(rows.size());
    std::vector<bool> placed(rows.size(), false);
    for (int i = 0; i < count; ++i) {
        const TControlDesign& row = rows[static_cast<std::size_t>(i)];
        TKey& key = keys[static_cast<std::size_t>(i)];
        key = {INT_MAX, 0, 0, 1, row.Top, row.Left, i};
        if (tabPositions[static_cast<std::size_t>(i)] != NoTab)
            key = {tabPositions[static_cast<std::size_t>(i)], 2, i, 1, row.Top, row.Left, i};
        for (std::size_t named = 0; named < rows.size(); ++named)
            if (rows[named].LabelledBy == row.Name && tabPositions[named] != NoTab)
                key = {std::min(key[0], tabPositions[named]), 1, i, 1, row.Top, row.Left, i};
        placed[static_cast<std::size_t>(i)] = key[0] != INT_MAX;
    }
    const auto inReadingOrder = [&](int i) { return TKey{keys[i][4], keys[i][5], keys[i][6]}; };
    for (int i = 0; i < count; ++i) {
        if (placed[static_cast<std::size_t>(i)])
            continue;
        int next = -1;
        for (int other = 0; other < count; ++other)
            if (placed[static_cast<std::size_t>(other)] && inReadingOrder(i) < inReadingOrder(other) &&
                (next < 0 || inReadingOrder(other) < inReadingOrder(next)))
                next = other;
        if (next >= 0)
            keys[static_cast<std::size_t>(i)] = {
                keys[next][0], keys[next][1], keys[next][2], 0, keys[i][4], keys[i][5], i};
    }
    std::vector<int> positions(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        positions[i] =
            static_cast<int>(std::count_if(keys.begin(), keys.end(), [&](const TKey& key) { return key < keys[i]; }));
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
