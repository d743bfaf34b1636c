// SPDX-License-Identifier: MIT
// A form of a few controls, built from a design as the program's own window
// is, and a fixture that shows it.
#pragma once

#include "vcl/TApplication.h"
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TMemo.h"

#include "tests/support/WindowDriver.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// Its tab order differs from the order of its rows.
// clang-format off
inline const TFormDesign TestDesign = {
    .Name = "TestForm", .Caption = "Test", .ClientWidth = 300, .ClientHeight = 200,
    .FontName = "Tahoma", .Font = {-11, false}, .PixelsPerInch = 96, .TextHeight = 13, .OnCreate = "FormCreate",
    .Controls = {
        {"Throw",   TControlKind::Button,    10,  10,  80,  25, "Throw",      ParentFont, 2,     0, "ThrowClick"},
        {"Abort",   TControlKind::Button,   100,  10,  80,  25, "Abort",      ParentFont, 0,     0, "AbortClick"},
        {"Box",     TControlKind::CheckBox,  10,  40,  97,  17, "Box",        ParentFont, 4,     4, "BoxClick"},
        {"Memo",    TControlKind::Memo,      10,  60, 195, 100, "",           ParentFont, 1,     0, "", "", {.MaxLength = 10, .HorizontalScroll = true}},
        {"Edit",    TControlKind::Edit,      10, 170, 100,  21, "",           ParentFont, 3,     0, ""},
        {"Caption", TControlKind::Label,    120, 170,  10,  13, "<b>a&b</b>", Bold,       NoTab, 0, ""},
    },
};
// clang-format on

class TestForm : public TForm
{
public:
    // Ties the design to this class by name: each control's row needs a field of that name in the
    // first list, and each handler named in the design a method in the second. A control or event
    // added to TestDesign has to be added here too.
    explicit TestForm(TComponent* Owner) : TForm(Owner)
    {
        ReadDesign(TestDesign,
                   {PUBLISHED_FIELD(Throw), PUBLISHED_FIELD(Abort), PUBLISHED_FIELD(Box), PUBLISHED_FIELD(Memo),
                    PUBLISHED_FIELD(Edit), PUBLISHED_FIELD(Caption)},
                   {PUBLISHED_METHOD(TestForm, FormCreate), PUBLISHED_METHOD(TestForm, ThrowClick),
                    PUBLISHED_METHOD(TestForm, AbortClick), PUBLISHED_METHOD(TestForm, BoxClick)});
    }

    void FormCreate(TObject*) { ++Created; }
    void ThrowClick(TObject*)
    {
        // Counted before the throw, so a test can tell a click whose exception was handled from a
        // click that never arrived.
        ++Clicks;
        throw EConvertError("broken");
    }
    void AbortClick(TObject*)
    {
        ++Clicks;
        // EAbort is the VCL's silent exception: it stops the handler as any other does, but is not
        // meant to be shown to the user.
        throw EAbort("silent");
    }
    void BoxClick(TObject* Sender)
    {
        // The cast holds because only Box names this handler in the design. The state is stored as
        // the handler finds it, one entry per call, so a test can see both the order and the
        // number of changes.
        BoxStates.push_back(static_cast<TCheckBox*>(Sender)->Checked());
        SenderTag = static_cast<TCheckBox*>(Sender)->Tag();
    }

    // These initial values are set before the constructor's body runs, so they do not wipe out
    // what ReadDesign stores there.
    TButton* Throw = nullptr;
    TButton* Abort = nullptr;
    TCheckBox* Box = nullptr;
    TMemo* Memo = nullptr;
    TEdit* Edit = nullptr;
    TLabel* Caption = nullptr;

    int Created = 0;
    int Clicks = 0;
    std::vector<bool> BoxStates;
    // Zero until BoxClick has run; Box carries tag 4, so the two cannot be mixed up.
    int SenderTag = 0;
};

class FormTest : public testing::Test
{
protected:
    void SetUp() override
    {
        form = std::make_unique<TestForm>(Application);
        // The VCL calls this by itself after the last constructor, but standard C++ does not, so
        // it is called here, once the object is complete and before it is shown.
        form->AfterConstruction();
        // A fatal failure in SetUp keeps the test's body from running, so no test sends clicks to
        // a window that is not active.
        ASSERT_TRUE(Driver::ShowActive(*form));
    }

    // Takes a pointer so that tests can pass the form's fields directly; it is dereferenced at
    // once and must not be null.
    static void Click(const TControl* control) { Driver::Click(*control); }

    std::unique_ptr<TestForm> form;
};

// The form's font is the application's only while the form builds its
