// SPDX-License-Identifier: MIT
#pragma once

#include "tests/support/WindowDriver.h"
#include "ui/Unit1.h"
#include "vcl/TApplication.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

// A freshly started main window with a zeroed model, driven as a user drives
// it: mouse clicks on the controls and typing into the boxes.
class MainWindowFixture : public testing::Test
{
protected:
    void SetUp() override
    {
        Recognition = {};
        form = std::make_unique<TForm1>(Application);
        form->AfterConstruction();
        ASSERT_TRUE(Driver::ShowActive(*form));
    }

    static void Click(const TControl* control) { Driver::Click(*control); }
    static void Type(const TEdit* edit, const String& text) { Driver::Type(*edit, text); }

    void TypeAnswers(const std::array<String, 6>& answers)
    {
        TEdit* const boxes[] = {form->Edit13, form->Edit14, form->Edit15, form->Edit16, form->Edit17, form->Edit18};
        for (std::size_t i = 0; i < answers.size(); ++i)
            Type(boxes[i], answers[i]);
    }

    std::unique_ptr<TForm1> form;
};
