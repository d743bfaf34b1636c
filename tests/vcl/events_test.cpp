// SPDX-License-Identifier: MIT
// Event handlers run, and their errors reach the error display, through the
// layer's own unit: no application object takes part.
#include "tests/vcl/TestForm.h"
#include "vcl/internal/Events.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Collects the messages that reach the error display in a vector, so the tests can compare them
// without a message box. RunEventHandler is called directly with handlers that throw different
// things, and then a real form, built without an application, has its button clicked. The display
// is shared by the whole program, so each test installs its collector first and puts the usual
// display back afterwards.
class EventHandling : public testing::Test
{
protected:
    void SetUp() override
    {
        SetErrorDisplay([this](const Exception& error) { shown.push_back(error.Message()); });
    }
    void TearDown() override
    {
        // The collector holds a pointer to this fixture and must not outlive it.
        SetErrorDisplay([](const Exception& error) { Application->ShowException(error); });
    }

    std::vector<String> shown;
};

struct ErrorCase {
    const char* name;
    std::function<void()> handler;
    std::vector<String> shown;
    friend void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }
};

class HandlerErrors : public EventHandling, public testing::WithParamInterface<ErrorCase>
{
};

TEST_P(HandlerErrors, ReachTheErrorDisplayAndGoNoFurther)
{
    EXPECT_NO_THROW(RunEventHandler(GetParam().handler));
    EXPECT_EQ(shown, GetParam().shown);
}

// EAbort leaves the list empty, a standard exception shows its what() text, and a thrown value
// that is no exception shows a fixed text.
INSTANTIATE_TEST_SUITE_P(Thrown, HandlerErrors,
                         testing::Values(ErrorCase{"None", [] {}, {}},
                                         ErrorCase{"ConvertError", [] { throw EConvertError("broken"); }, {"broken"}},
                                         ErrorCase{"Abort", [] { throw EAbort("silent"); }, {}},
                                         ErrorCase{"StandardError", [] { throw std::runtime_error("bad"); }, {"bad"}},
                                         ErrorCase{"Anything", [] { throw 42; }, {"Unknown error"}}),
                         [](const testing::TestParamInfo<ErrorCase>& info) { return info.param.name; });

TEST_F(EventHandling, AFormWithoutAnApplicationRunsItsEvents)
{
    TestForm form(nullptr);
    form.AfterConstruction();
    EXPECT_EQ(form.Created, 1);
    ASSERT_TRUE(Driver::ShowActive(form));
    Driver::Click(*form.Throw);
    EXPECT_EQ(form.Clicks, 1);
    EXPECT_EQ(shown, std::vector<String>{"broken"});
}

} // namespace
