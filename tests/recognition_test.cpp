// SPDX-License-Identifier: MIT
#include "core/recognition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Row = std::array<std::int32_t, MaxFeatures>;

// Copies one table row into an array. Rows and columns count from 1, so column k lands at index k
// - 1 and whole rows can be compared at once.
Row TableRow(const RecognitionState& state, std::int32_t row)
{
    Row values{};
    for (std::int32_t k = 1; k <= MaxFeatures; ++k)
        values[static_cast<std::size_t>(k - 1)] = Cell(state.table, row, k);
    return values;
}

// Every cell holds a value that tells its place, so a clear shows which cells it touched.
RecognitionState NumberedState()
{
    RecognitionState state;
    // Row 4, column 2 holds 42. With six columns no two cells share a value and none is zero, so a
    // zero can only come from a clear.
    for (std::int32_t i = 1; i <= TableRows; ++i)
        for (std::int32_t j = 1; j <= MaxFeatures; ++j)
            Cell(state.table, i, j) = 10 * i + j;
    // The entries start at 1 for the same reason: a cleared one reads 0.
    for (std::int32_t k = 1; k <= MaxFeatures; ++k)
        Entry(state.features, k) = 1;
    return state;
}

// Builds the marks from feature numbers that count from 1: {1, 3} sets the elements 0 and 2. The
// numbers index the array directly, so they must lie between 1 and 6.
FeatureMarks Marks(const std::vector<int>& marked)
{
    FeatureMarks marks{};
    for (int k : marked)
        marks[static_cast<std::size_t>(k - 1)] = true;
    return marks;
}

TEST(RecognitionState, StartsAtZeroWithSixZeroTexts)
{
    // Nothing is called on the state first, so the zeros must come from its own initialization.
    const RecognitionState state;
    EXPECT_EQ(SpacedVectorText(state), "0 0 0 0 0 0 ");
    EXPECT_EQ(PlainVectorText(state, 6), "000000");
    for (std::int32_t i = 1; i <= TableRows; ++i)
        EXPECT_EQ(TableRow(state, i), Row{}) << "row " << i;
}

TEST(RecognitionState, ClearBaseRowsTouchesOnlyRowsOneToThree)
{
    RecognitionState state = NumberedState();
    ClearBaseRows(state);
    for (std::int32_t i = 1; i <= ObjectRows; ++i)
        EXPECT_EQ(TableRow(state, i), Row{}) << "row " << i;
    // Row 4 is the first one after the base rows and must keep its numbers, as must the feature
    // vector.
    EXPECT_EQ(TableRow(state, 4), (Row{41, 42, 43, 44, 45, 46}));
    EXPECT_EQ(SpacedVectorText(state), "1 1 1 1 1 1 ");
}

// Two counts go in; the last three fields give the block of cells and the vector entries expected
// to be zero afterwards.
struct ResetCase {
    const char* name;
    friend void PrintTo(const ResetCase& c, std::ostream* os) { *os << c.name; }
    std::int32_t featureCount;
    std::int32_t objectCount;
    std::int32_t clearedRows;    // rows 1..clearedRows
    std::int32_t clearedColumns; // columns 1..clearedColumns of those rows
    std::int32_t clearedEntries; // vector entries 1..clearedEntries
};

class ResetForCountsTest : public testing::TestWithParam<ResetCase>
{
};

TEST_P(ResetForCountsTest, ClearsTheBlockTheCountsCover)
{
    const ResetCase& c = GetParam();
    RecognitionState state = NumberedState();
    ResetForCounts(state, c.featureCount, c.objectCount);

    for (std::int32_t i = 1; i <= TableRows; ++i) {
        for (std::int32_t j = 1; j <= MaxFeatures; ++j) {
            // For the counts 2 and 5 the block is rows 1 to 2 and columns 1 to 5: cell (2, 5)
            // becomes 0, while (2, 6) keeps 26 and (3, 1) keeps 31.
            const bool cleared = i <= c.clearedRows && j <= c.clearedColumns;
            EXPECT_EQ(Cell(state.table, i, j), cleared ? 0 : 10 * i + j) << "row " << i << ", column " << j;
        }
    }
    // The vector follows the feature count alone: with 3 features and 0 objects its first three
    // entries are cleared although no cell is.
    for (std::int32_t k = 1; k <= MaxFeatures; ++k)
        EXPECT_EQ(Entry(state.features, k), k <= c.clearedEntries ? 0 : 1) << "entry " << k;
}

// Counts below zero act as zero and counts above six as six. The INT32 limits would expose
// arithmetic on the counts that overflows.
INSTANTIATE_TEST_SUITE_P(Counts, ResetForCountsTest,
                         testing::Values(
                             // The feature count bounds the rows, the object count the columns.
                             ResetCase{"StartValues", 6, 3, 6, 3, 6}, ResetCase{"FourFeatures", 4, 3, 4, 3, 4},
                             ResetCase{"RowsNotColumns", 2, 5, 2, 5, 2}, ResetCase{"NoFeatures", 0, 5, 0, 0, 0},
                             ResetCase{"NegativeFeatures", -2, 5, 0, 0, 0}, ResetCase{"NoObjects", 3, 0, 0, 0, 3},
                             ResetCase{"NegativeObjects", 3, -7, 0, 0, 3}, ResetCase{"FeaturesAboveSix", 7, 2, 6, 2, 6},
                             ResetCase{"ObjectsAboveSix", 2, 1000, 2, 6, 2},
                             ResetCase{"LargestCounts", INT32_MAX, INT32_MAX, 6, 6, 6},
                             ResetCase{"SmallestCounts", INT32_MIN, INT32_MIN, 0, 0, 0}),
                         [](const testing::TestParamInfo<ResetCase>& info) { return std::string(info.param.name); });

TEST(RecognitionState, ResetAfterTrainingKeepsColumnsBeyondTheObjectCount)
{
    RecognitionState state;
    // Training makes row 4 the vector 1 0 1 1 1 1 and rows 5 and 6 its negation. The reset then
    // covers all six rows but only columns 1 to 3, so the ones and minus ones in columns 4 to 6
    // remain.
    Train(state, Marks({1, 3, 4, 5, 6}));
    ResetForCounts(state, 6, 3);
    EXPECT_EQ(TableRow(state, 4), (Row{0, 0, 0, 1, 1, 1}));
    EXPECT_EQ(TableRow(state, 5), (Row{0, 0, 0, -1, -1, -1}));
    EXPECT_EQ(TableRow(state, 6), (Row{0, 0, 0, -1, -1, -1}));
}

struct PlainTextCase {
    std::int32_t count;
    std::string expected;
    friend void PrintTo(const PlainTextCase& c, std::ostream* os) { *os << c.count; }
};

class PlainVectorTextTest : public testing::TestWithParam<PlainTextCase>
{
};

TEST_P(PlainVectorTextTest, JoinsTheFirstEntriesWithoutSeparator)
{
    RecognitionState state;
    // The vector is 1 0 1 0 0 1, so each length of prefix has a known text.
    Train(state, Marks({1, 3, 6}));
    EXPECT_EQ(PlainVectorText(state, GetParam().count), GetParam().expected);
}

// A count of zero or less gives an empty text, and one above six gives the six digits without
// padding.
INSTANTIATE_TEST_SUITE_P(Counts, PlainVectorTextTest,
                         testing::Values(PlainTextCase{6, "101001"}, PlainTextCase{4, "1010"}, PlainTextCase{1, "1"},
                                         PlainTextCase{0, ""}, PlainTextCase{-3, ""}, PlainTextCase{7, "101001"},
                                         PlainTextCase{INT32_MAX, "101001"}, PlainTextCase{INT32_MIN, ""}));

TEST(RecognitionState, PartialResetKeepsTheLaterEntries)
{
    RecognitionState state;
    Train(state, Marks({1, 5, 6}));
    // Four features clear the entries 1 to 4; 5 and 6 keep the ones that training gave them.
    ResetForCounts(state, 4, 3);
    EXPECT_EQ(PlainVectorText(state, 4), "0000");
    EXPECT_EQ(SpacedVectorText(state), "0 0 0 0 1 1 ");
}

TEST(RecognitionState, SpacedTextCoversAllSixEntriesEachWithTrailingSpace)
{
    RecognitionState state;
    MarkFeature(state, 1, true);
    MarkFeature(state, 3, true);
    // The space after the last entry belongs to the text. Recognize compares exactly, so dropping
    // it would change which answers match.
    EXPECT_EQ(SpacedVectorText(state), "1 0 1 0 0 0 ");
}

TEST(FeatureMarking, MarkSetsAndClearsOneEntry)
{
    RecognitionState state;
    MarkFeature(state, 2, true);
    EXPECT_EQ(SpacedVectorText(state), "0 1 0 0 0 0 ");
    // Marking sets the entry rather than adding to it, so a second mark leaves 1, and clearing an
    // unmarked entry leaves 0.
    MarkFeature(state, 2, true);
    EXPECT_EQ(SpacedVectorText(state), "0 1 0 0 0 0 ");
    MarkFeature(state, 2, false);
    MarkFeature(state, 4, false);
    EXPECT_EQ(SpacedVectorText(state), "0 0 0 0 0 0 ");
}

TEST(FeatureMarking, IndexOutsideOneToSixChangesNothing)
{
    // 0 and 7 lie just outside the range. Every entry starts at 1 and the call clears, so a write
    // to a wrong entry would show as 0; the table is compared too, in case the write lands there.
    for (std::int32_t k : {0, -1, 7, INT32_MAX, INT32_MIN}) {
        RecognitionState state = NumberedState();
        const RecognitionState before = state;
        MarkFeature(state, k, false);
        EXPECT_EQ(state.features.entries, before.features.entries) << "index " << k;
        EXPECT_EQ(state.table.cells, before.table.cells) << "index " << k;
    }
}

struct TrainCase {
    const char* name;
    friend void PrintTo(const TrainCase& c, std::ostream* os) { *os << c.name; }
    std::vector<int> marked;
    Row trainedRow;
};

class TrainTest : public testing::TestWithParam<TrainCase>
{
};

// The base rows of a new state are zero, so the trained rows show the vector's contribution alone:
// {1, 3} gives 1 0 1 0 0 0 in row 4 and -1 0 -1 0 0 0 in rows 5 and 6.
TEST_P(TrainTest, TrainedRowIsTheVectorAndOtherRowsItsNegation)
{
    const TrainCase& c = GetParam();
    RecognitionState state;
    Train(state, Marks(c.marked));
    Row negated{};
    for (std::size_t k = 0; k < negated.size(); ++k)
        negated[k] = -c.trainedRow[k];
    // Train also stores the marks in the state's feature vector, so no separate MarkFeature calls
    // are needed.
    EXPECT_EQ(state.features.entries, c.trainedRow);
    EXPECT_EQ(TableRow(state, 4), c.trainedRow);
    EXPECT_EQ(TableRow(state, 5), negated);
    EXPECT_EQ(TableRow(state, 6), negated);
    for (std::int32_t i = 1; i <= ObjectRows; ++i)
        EXPECT_EQ(TableRow(state, i), Row{}) << "row " << i;
}

INSTANTIATE_TEST_SUITE_P(Marks, TrainTest,
                         testing::Values(TrainCase{"None", {}, Row{}},
                                         TrainCase{"OneAndThree", {1, 3}, Row{1, 0, 1, 0, 0, 0}},
                                         TrainCase{"All", {1, 2, 3, 4, 5, 6}, Row{1, 1, 1, 1, 1, 1}}),
                         [](const testing::TestParamInfo<TrainCase>& info) { return std::string(info.param.name); });

TEST(Training, DoesNotAccumulateAcrossRuns)
{
    RecognitionState state;
    Train(state, Marks({1, 3}));
    // Were the rows added to their earlier contents, this second run would leave twos in row 4.
    Train(state, Marks({1, 3}));
    EXPECT_EQ(TableRow(state, 4), (Row{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(TableRow(state, 5), (Row{-1, 0, -1, 0, 0, 0}));

    // Other marks replace the vector as well: the ones at 1 and 3 are gone.
    Train(state, Marks({2}));
    EXPECT_EQ(TableRow(state, 4), (Row{0, 1, 0, 0, 0, 0}));
    EXPECT_EQ(TableRow(state, 6), (Row{0, -1, 0, 0, 0, 0}));
}

TEST(Training, ComputesFromTheBaseRows)
{
    RecognitionState state = NumberedState();
    Train(state, Marks({2}));
    // Row 4 is row 1 plus the vector, and rows 5 and 6 are rows 2 and 3 minus it. With feature 2
    // marked, 12 + 1 gives 13, 22 - 1 gives 21 and 32 - 1 gives 31; the other columns are plain
    // copies.
    EXPECT_EQ(TableRow(state, 4), (Row{11, 13, 13, 14, 15, 16}));
    EXPECT_EQ(TableRow(state, 5), (Row{21, 21, 23, 24, 25, 26}));
    EXPECT_EQ(TableRow(state, 6), (Row{31, 31, 33, 34, 35, 36}));
}

TEST(Training, LeavesTheExpertiseVectorAlone)
{
    RecognitionState state;
    // Distinct values that are not zero show both a clear and a recomputation. The scores change
    // in Examine, not in Train.
    state.expertise.entries = {7, 8, 9};
    Train(state, Marks({1}));
    EXPECT_EQ(state.expertise.entries, (std::array<std::int32_t, 3>{7, 8, 9}));
}

TEST(Training, MarkingAfterTrainingChangesOnlyTheVector)
{
    RecognitionState state;
    Train(state, Marks({1, 3}));
    // The table keeps what it learned until the next Train, so vector and row 4 may differ from
    // here on.
    MarkFeature(state, 2, true);
    EXPECT_EQ(state.features.entries, (Row{1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(TableRow(state, 4), (Row{1, 0, 1, 0, 0, 0}));
    EXPECT_EQ(TableRow(state, 5), (Row{-1, 0, -1, 0, 0, 0}));
}

TEST(Expertise, ScoresTheTrainedVector)
{
    RecognitionState state;
    Train(state, Marks({1, 3}));
    // Each score is the sum of products of the vector with one of the rows 4 to 6. For 1 0 1 0 0 0
    // row 4 gives 1 + 1 = 2 and the negated rows give -2. Examine stores the three scores and
    // returns the largest.
    EXPECT_EQ(Examine(state), 2);
    EXPECT_EQ(state.expertise.entries, (std::array<std::int32_t, 3>{2, -2, -2}));
    EXPECT_EQ(ScoreLineText(state), "2  -2  -2");

    // The rows still hold both features, but only the first is in the vector now, so one product
    // is left in each score.
    MarkFeature(state, 3, false);
    EXPECT_EQ(Examine(state), 1);
    EXPECT_EQ(ScoreLineText(state), "1  -1  -1");
}

TEST(Expertise, NoMarksScoreZero)
{
    RecognitionState state;
    Train(state, Marks({}));
    EXPECT_EQ(Examine(state), 0);
    EXPECT_EQ(ScoreLineText(state), "0  0  0");
}

// Rows 4 to 6 are given directly; columns left out of an initializer are zero.
struct MaximumCase {
    const char* name;
    friend void PrintTo(const MaximumCase& c, std::ostream* os) { *os << c.name; }
    Row row4, row5, row6;
    std::int32_t expected;
};

class MaximumTest : public testing::TestWithParam<MaximumCase>
{
};

// With all six features marked each score is its row's sum.
TEST_P(MaximumTest, IsTheLargestScore)
{
    const MaximumCase& c = GetParam();
    RecognitionState state;
    // The vector and the rows are written without Train, which would tie the three rows to each
    // other and make most of these score combinations impossible.
    state.features.entries = {1, 1, 1, 1, 1, 1};
    for (std::int32_t k = 1; k <= MaxFeatures; ++k) {
        const auto i = static_cast<std::size_t>(k - 1);
        Cell(state.table, 4, k) = c.row4[i];
        Cell(state.table, 5, k) = c.row5[i];
        Cell(state.table, 6, k) = c.row6[i];
    }
    EXPECT_EQ(Examine(state), c.expected);
}

// The largest score stands in each of the three places once. The cases with only negative scores
// would fail if the search started from zero: for -3, -4 and -2 the answer is -2. In AllNegative
// row 4 sums to -1 - 1 = -2 and still beats -3 and -4.
INSTANTIATE_TEST_SUITE_P(Scores, MaximumTest,
                         testing::Values(MaximumCase{"First", {3}, {1}, {2}, 3},
                                         MaximumCase{"Second", {-3}, {1}, {-2}, 1},
                                         MaximumCase{"Third", {-3}, {-4}, {-2}, -2},
                                         MaximumCase{"AllEqual", {-5}, {-5}, {-5}, -5},
                                         MaximumCase{"AllNegative", {-1, -1}, {-3}, {-4}, -2},
                                         MaximumCase{"TieOfLastTwo", {-1}, {4}, {4}, 4}),
                         [](const testing::TestParamInfo<MaximumCase>& info) { return std::string(info.param.name); });

struct RecognizeCase {
    const char* name;
    friend void PrintTo(const RecognizeCase& c, std::ostream* os) { *os << c.name; }
    std::string answer;
    std::string vectorText;
    std::string objectName;
    std::string expected;
};

class RecognizeTest : public testing::TestWithParam<RecognizeCase>
{
};

TEST_P(RecognizeTest, ComparesTextsExactly)
{
    const RecognizeCase& c = GetParam();
    EXPECT_EQ(Recognize(c.answer, c.vectorText, c.objectName), c.expected);
}

// The text returned in place of the object's name when the answer does not match.
const std::string NotRecognized = "объект не опознан!";

// Texts are compared character by character, with no trimming, case folding or reading as numbers,
// so "0001" does not match "1". Two empty texts do match. A match returns the name even when it is
// empty, so an empty result does not mean a failed recognition.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecognizeTest,
    testing::Values(RecognizeCase{"SixZeros", "000000", "000000", "Корова", "Корова"},
                    RecognizeCase{"DigitsWithoutSpaces", "101000", "1 0 1 0 0 0 ", "Корова", NotRecognized},
                    RecognizeCase{"DigitsWithSpaces", "1 0 1 0 0 0 ", "1 0 1 0 0 0 ", "Корова", "Корова"},
                    RecognizeCase{"MissingTrailingSpace", "1 0 1 0 0 0", "1 0 1 0 0 0 ", "Корова", NotRecognized},
                    RecognizeCase{"LeadingSpace", " 000000", "000000", "Корова", NotRecognized},
                    RecognizeCase{"CaseDiffers", "label6", "Label6", "Корова", NotRecognized},
                    RecognizeCase{"StartCaption", "Label6", "Label6", "Корова", "Корова"},
                    RecognizeCase{"NotReadAsNumbers", "0001", "1", "Корова", NotRecognized},
                    RecognizeCase{"AllEmpty", "", "", "", ""},
                    RecognizeCase{"EmptyAnswer", "", "Label6", "Корова", NotRecognized},
                    RecognizeCase{"EmptyName", "000", "000", "", ""},
                    RecognizeCase{"CyrillicCase", "корова", "Корова", "x", NotRecognized}),
    [](const testing::TestParamInfo<RecognizeCase>& info) { return std::string(info.param.name); });

TEST(Recognition, WholeCycleWithoutAWindow)
{
    RecognitionState state;
    ClearBaseRows(state);
    ResetForCounts(state, 6, 3);
    EXPECT_EQ(PlainVectorText(state, 6), "000000");
    MarkFeature(state, 1, true);
    MarkFeature(state, 3, true);
    // The text is taken before training, but Train gets the same marks 1 and 3, so it still
    // describes the vector that Examine scores.
    const std::string shown = SpacedVectorText(state);
    Train(state, Marks({1, 3}));
    EXPECT_EQ(Examine(state), 2);
    EXPECT_EQ(Recognize("1 0 1 0 0 0 ", shown, "Корова"), "Корова");
}

} // namespace
