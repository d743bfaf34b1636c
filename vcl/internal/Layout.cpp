// SPDX-License-Identifier: MIT
#include "Layout.h"

#include <algorithm>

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
                                std::nullopt};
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
