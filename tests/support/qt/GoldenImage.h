// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

// Compares a picture with its reviewed reference in tests/golden. A channel may
// differ by a little anywhere, and a few pixels by any amount; beyond that the
// actual picture and a picture of the differences are kept next to the test's
// output and named in the failure.
//
// With UPDATE_GOLDEN=1 in the environment the picture becomes the new
// reference instead; look at it before committing it.
testing::AssertionResult MatchesGolden(const QImage& actual, const QString& name);

// The visible ink of a picture against its background colour, in whole
// pixels of full black.
double Ink(const QImage& image, QRgb background);
