// SPDX-License-Identifier: MIT
#include "core/recognition.h"

#include <algorithm>
#include <cassert>

namespace {

// Rows lie one after another, so row 4, column 2 is index 3 * 6 + 1 = 19. The column needs its own
// check: by index alone, row 1, column 7 would pass for row 2, column 1.
std::size_t CellIndex(std::int32_t row, std::int32_t column)
{
    assert(row >= 1 && row <= TableRows && column >= 1 && column <= MaxFeatures);
    return static_cast<std::size_t>((row - 1) * MaxFeatures + (column - 1));
}

// Counts typed by the user may exceed the storage; past it there is nothing to clear or show.
std::int32_t ClampTo(std::int32_t count, std::int32_t storage)
{
    // Only the upper side is limited. A count of zero or less passes through, and the loops that
    // start at 1 then do nothing.
    return std::min(count, storage);
}

} // namespace

std::int32_t& Cell(TrainingTable& table, std::int32_t row, std::int32_t column)
{
    return table.cells.at(CellIndex(row, column));
}

std::int32_t Cell(const TrainingTable& table, std::int32_t row, std::int32_t column)
{
    return table.cells.at(CellIndex(row, column));
}

std::int32_t& Entry(FeatureVector& vector, std::int32_t k)
{
    // A k of 0 wraps round to a huge index, so at() throws for it just as for a k past the end.
    return vector.entries.at(static_cast<std::size_t>(k - 1));
}

std::int32_t Entry(const FeatureVector& vector, std::int32_t k)
{
    return vector.entries.at(static_cast<std::size_t>(k - 1));
}

std::int32_t& Entry(ExpertiseVector& vector, std::int32_t r)
{
    return vector.entries.at(static_cast<std::size_t>(r - 1));
}

std::int32_t Entry(const ExpertiseVector& vector, std::int32_t r)
{
    return vector.entries.at(static_cast<std::size_t>(r - 1));
}

// The trained rows, the features and the scores stay, so Examine goes on using the old trained
// rows until Train derives them anew.
void ClearBaseRows(RecognitionState& state)
{
    for (std::int32_t i = 1; i <= ObjectRows; ++i)
        for (std::int32_t j = 1; j <= MaxFeatures; ++j)
            Cell(state.table, i, j) = 0;
}

// With 4 features and 3 objects this clears columns 1 to 3 of rows 1 to 4, so a trained row is
// reached too, and then entries 1 to 4 of the vector. The scores stay.
void ResetForCounts(RecognitionState& state, std::int32_t featureCount, std::int32_t objectCount)
{
    // The feature count bounds the rows, the object count the columns.
    const std::int32_t rows = ClampTo(featureCount, TableRows);
    const std::int32_t columns = ClampTo(objectCount, MaxFeatures);
    for (std::int32_t i = 1; i <= rows; ++i)
        for (std::int32_t j = 1; j <= columns; ++j)
            Cell(state.table, i, j) = 0;
    for (std::int32_t k = 1; k <= ClampTo(featureCount, MaxFeatures); ++k)
        Entry(state.features, k) = 0;
}

std::string PlainVectorText(const RecognitionState& state, std::int32_t count)
{
    std::string text;
    for (std::int32_t k = 1; k <= ClampTo(count, MaxFeatures); ++k)
        text += std::to_string(Entry(state.features, k));
    return text;
}

// A space follows the last number too, which matters wherever the text is compared exactly.
std::string SpacedVectorText(const RecognitionState& state)
{
    std::string text;
    for (std::int32_t k = 1; k <= MaxFeatures; ++k) {
        text += std::to_string(Entry(state.features, k));
        text += ' ';
    }
    return text;
}

void MarkFeature(RecognitionState& state, std::int32_t k, bool marked)
{
    if (k < 1 || k > MaxFeatures)
        return;
    Entry(state.features, k) = marked ? 1 : 0;
}

// Derives the trained rows from the base rows, not from their own old values, so repeating it with
// the same marks changes nothing. From zeroed base rows, marks on features 1 and 3 give row 4 as 1
// 0 1 0 0 0 and rows 5 and 6 as -1 0 -1 0 0 0; Examine then scores 2, -2 and -2.
void Train(RecognitionState& state, const FeatureMarks& marks)
{
    for (std::int32_t k = 1; k <= MaxFeatures; ++k)
        Entry(state.features, k) = marks[static_cast<std::size_t>(k - 1)] ? 1 : 0;

    TrainingTable& t = state.table;
    for (std::int32_t k = 1; k <= MaxFeatures; ++k) {
        const std::int32_t x = Entry(state.features, k);
        Cell(t, 4, k) = Cell(t, 1, k) + x;
        Cell(t, 5, k) = Cell(t, 2, k) - x;
        Cell(t, 6, k) = Cell(t, 3, k) - x;
    }
}

std::int32_t Examine(RecognitionState& state)
{
    for (std::int32_t r = 1; r <= ObjectRows; ++r) {
        std::int32_t score = 0;
        for (std::int32_t k = 1; k <= MaxFeatures; ++k)
            score += Entry(state.features, k) * Cell(state.table, ObjectRows + r, k);
        Entry(state.expertise, r) = score;
    }

    // Starting from a real score and not from 0 keeps the result right when all are negative: -3,
    // -1, -2 gives -1.
    std::int32_t maximum = Entry(state.expertise, 1);
    for (std::int32_t r = 1; r <= ObjectRows; ++r)
        if (Entry(state.expertise, r) > maximum)
            maximum = Entry(state.expertise, r);
    return maximum;
}

// Shows the scores that Examine stored last; it computes none itself.
std::string ScoreLineText(const RecognitionState& state)
{
    std::string line = std::to_string(Entry(state.expertise, 1));
    line += "  ";
    line += std::to_string(Entry(state.expertise, 2));
    line += "  ";
    line += std::to_string(Entry(state.expertise, 3));
    return line;
}

// The match is exact, spaces included. The result is a string of its own and does not depend on
// the views passed in.
std::string Recognize(std::string_view answer, std::string_view vectorText, std::string_view name)
{
    return std::string(answer == vectorText ? name : NotRecognizedText);
}
