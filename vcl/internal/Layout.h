// SPDX-License-Identifier: MIT
// The rows a half makes a form and its controls from: the design laid out
// for the screen, with what only the layer knows added to each row.
#pragma once

#include "vcl/contract/Native.h"

#include <optional>
#include <vector>

Native::TFormRow FormRow(const TFormDesign& laidOut);

// The design's rows in their order, with each control's place in the tab
// order (the tab column's order; rows of the same number in their own order),
// its place in one column (the tab order's, each label just before the first
// control it names, any other control just before the next in reading order,
// by top then left, that has its place) and what assistive technology is told
// at start: a control is named by the
// caption of the label its row names (while that is empty, by the name its
// row gives for then), and described by the text of the text box its row
// names. Raises an Exception for a row that names what is not a control of
// its kind.
std::vector<Native::TControlRow> ControlRows(const TFormDesign& laidOut);

// The rows, the order Tab visits them in and the control that takes the
// focus as the form first shows: the first in that order whose row enables it.
Native::TControlLayout ControlLayout(const TFormDesign& laidOut);

// The first of `tabOrder` for which `enabled` holds, if any.
template <class TEnabled>
std::optional<std::size_t> FirstEnabled(const std::vector<std::size_t>& tabOrder, TEnabled enabled)
{
    for (std::size_t index : tabOrder)
        if (enabled(index))
            return index;
    return std::nullopt;
}

// What names a control whose label has this caption.
const String& LabelledName(const String& caption, const String& nameWithoutLabel);
