// SPDX-License-Identifier: MIT
#include "Layout.h"

#include <algorithm>
#include <utility>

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

std::vector<int> TabPositions(const std::vector<TControlDesign>& rows)
{
    std::vector<std::size_t> tabStops;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].TabOrder != NoTab)
            tabStops.push_back(i);
    std::stable_sort(tabStops.begin(), tabStops.end(),
                     [&](std::size_t a, std::size_t b) { return rows[a].TabOrder < rows[b].TabOrder; });
    std::vector<int> positions(rows.size(), NoTab);
    for (std::size_t position = 0; position < tabStops.size(); ++position)
        positions[tabStops[position]] = static_cast<int>(position);
    return positions;
}

// Each row's place in one column: the tab order's, each label just before
// the first control it names, and any other row just before the next one in
// reading order (by top, then left) that has its place, or at the end.
std::vector<int> FlowPositions(const std::vector<TControlDesign>& rows, const std::vector<int>& tabPositions)
{
    std::vector<std::size_t> flow;
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (tabPositions[i] != NoTab)
            flow.push_back(i);
    std::sort(flow.begin(), flow.end(),
              [&](std::size_t a, std::size_t b) { return tabPositions[a] < tabPositions[b]; });
    const auto placed = [&](std::size_t i) { return std::find(flow.begin(), flow.end(), i) != flow.end(); };

    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto named = std::find_if(flow.begin(), flow.end(),
                                        [&](std::size_t control) { return rows[control].LabelledBy == rows[i].Name; });
        if (!placed(i) && named != flow.end())
            flow.insert(named, i);
    }

    std::vector<std::size_t> reading(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i)
        reading[i] = i;
    std::stable_sort(reading.begin(), reading.end(), [&](std::size_t a, std::size_t b) {
        return std::pair(rows[a].Top, rows[a].Left) < std::pair(rows[b].Top, rows[b].Left);
    });
    std::vector<std::size_t> others;
    for (std::size_t i : reading)
        if (!placed(i))
            others.push_back(i);
    for (std::size_t other : others) {
        const auto after = std::find(reading.begin(), reading.end(), other) + 1;
        const auto next = std::find_if(after, reading.end(), placed);
        flow.insert(next == reading.end() ? flow.end() : std::find(flow.begin(), flow.end(), *next), other);
    }

    std::vector<int> positions(rows.size());
    for (std::size_t position = 0; position < flow.size(); ++position)
        positions[flow[position]] = static_cast<int>(position);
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
