// SPDX-License-Identifier: MIT
// The recognition model: a training table, a feature vector and an
// expertise vector, with the free operations over them. No UI; the model
// itself is fixed-size storage, and only the texts it returns are allocated.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int32_t MaxFeatures = 6;
inline constexpr std::int32_t ObjectRows = 3;
// Base rows, then the trained rows derived from them.
inline constexpr std::int32_t TableRows = 2 * ObjectRows;

// Rows 1..3 are the base rows of the three objects, rows 4..6 the trained
// rows derived from them; column k belongs to feature k. Row by row.
struct TrainingTable {
    std::array<std::int32_t, TableRows * MaxFeatures> cells{};
};

struct FeatureVector {
    std::array<std::int32_t, MaxFeatures> entries{};
};

struct ExpertiseVector {
    std::array<std::int32_t, ObjectRows> entries{};
};

struct RecognitionState {
    TrainingTable table;
    FeatureVector features;
    ExpertiseVector expertise;
};

using FeatureMarks = std::array<bool, MaxFeatures>;

inline constexpr std::string_view NotRecognizedText = "объект не опознан!";

// 1-based accessors, so the algorithms read as they are written down.
std::int32_t& Cell(TrainingTable& table, std::int32_t row, std::int32_t column);
std::int32_t Cell(const TrainingTable& table, std::int32_t row, std::int32_t column);
std::int32_t& Entry(FeatureVector& vector, std::int32_t k);
std::int32_t Entry(const FeatureVector& vector, std::int32_t k);
std::int32_t& Entry(ExpertiseVector& vector, std::int32_t r);
std::int32_t Entry(const ExpertiseVector& vector, std::int32_t r);

void ClearBaseRows(RecognitionState& state);
void ResetForCounts(RecognitionState& state, std::int32_t featureCount, std::int32_t objectCount);
std::string PlainVectorText(const RecognitionState& state, std::int32_t count);
std::string SpacedVectorText(const RecognitionState& state);

void MarkFeature(RecognitionState& state, std::int32_t k, bool marked);
void Train(RecognitionState& state, const FeatureMarks& marks);

std::int32_t Examine(RecognitionState& state);
std::string ScoreLineText(const RecognitionState& state);
std::string Recognize(std::string_view answer, std::string_view vectorText, std::string_view name);
