// SPDX-License-Identifier: MIT
// A page that shows a form as it loads: the web half takes its elements over
// when the page's build made them from the rows the program has, and makes
// the form anew otherwise; either way the form works and shows its design.
#include "Markup.h"
#include "tests/support/web/WebObjects.h"
#include "tests/vcl/TestForm.h"
#include "vcl/internal/Layout.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

struct PageCase {
    const char* name;
    std::function<void(TFormDesign&)> changeThePagesDesign;
    std::function<void(val edit)> changeThePagesEdit; // the element made of the row of Edit
    bool takenOver;
    friend void PrintTo(const PageCase& c, std::ostream* os) { *os << c.name; }
};

class APageThatShowsTheForm : public testing::TestWithParam<PageCase>
{
protected:
    static val FormsNamed(const char* name)
    {
        return Document().call<val>("querySelectorAll", val(String(".vcl-form[data-name=\"") + name + "\"]"));
    }
};

TEST_P(APageThatShowsTheForm, IsTakenOverOnlyWhenMadeFromTheSameRows)
{
    TFormDesign pagesDesign = TestDesign;
    GetParam().changeThePagesDesign(pagesDesign);
    Document()["body"].call<void>("insertAdjacentHTML", val("beforeend"),
                                  val(WaitingFormMarkup(FormRow(pagesDesign), ControlLayout(pagesDesign))));
    const val pagesBox = FormsNamed("TestForm")[0].call<val>("querySelector", val("[data-name=\"Box\"]"));
    GetParam().changeThePagesEdit(FormsNamed("TestForm")[0].call<val>("querySelector", val("[data-name=\"Edit\"]")));

    TestForm form(Application);
    form.AfterConstruction();
    ASSERT_TRUE(Driver::ShowActive(form));

    EXPECT_EQ(FormsNamed("TestForm")["length"].as<int>(), 1);
    EXPECT_EQ(ElementOf(*form.Box).strictlyEquals(pagesBox), GetParam().takenOver);
    EXPECT_FALSE(ElementOf(form)["classList"].call<bool>("contains", val("vcl-waiting")));
    EXPECT_EQ(Driver::Shown(*form.Caption), "<b>a&b</b>");
    EXPECT_EQ(Driver::Shown(*form.Box), "Box");
    Driver::Click(*form.Box);
    EXPECT_EQ(form.BoxStates, std::vector<bool>{true});
    EXPECT_EQ(form.SenderTag, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Pages, APageThatShowsTheForm,
    testing::Values(
        PageCase{"MadeFromTheSameRows", [](TFormDesign&) {}, [](val) {}, true},
        PageCase{"WithAnotherCaption", [](TFormDesign& d) { d.Controls[5].Text = "old"; }, [](val) {}, false},
        PageCase{"OfAnotherSize", [](TFormDesign& d) { d.ClientWidth = 400; }, [](val) {}, false},
        PageCase{"LackingAnElement", [](TFormDesign&) {}, [](val edit) { edit.call<void>("remove"); }, false},
        PageCase{"WithAnElementOfNoKind", [](TFormDesign&) {},
                 [](val edit) { edit.call<void>("replaceWith", Document().call<val>("createElement", val("span"))); },
                 false}),
    [](const testing::TestParamInfo<PageCase>& info) { return info.param.name; });

} // namespace
