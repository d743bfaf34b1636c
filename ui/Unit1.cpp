// SPDX-License-Identifier: MIT
#include "ui/Unit1.h"

#include "ui/Unit1Design.h"

// Connects the window's controls to the one model, Recognition: handlers read the boxes, hand
// counts and marks to the model's functions and write the resulting text back. The intended order
// is counts (Button1Click), marks (the check boxes), training (Button2Click), examination
// (Button4Click); Button4 is enabled only by training. Label6's caption is shared state too,
// because the examination reads it back.
TForm1* Form1 = nullptr;
RecognitionState Recognition;

namespace {

// Feature k's check box and name box stand side by side; its name goes to memo line k-1.
void FeatureCheckBoxClick(TForm1& form, TObject* Sender, int k)
{
    const TEdit* const featureNames[] = {form.Edit2, form.Edit3, form.Edit4, form.Edit5, form.Edit6, form.Edit7};
    const TCheckBox* checkBox[] = {form.CheckBox1, form.CheckBox2, form.CheckBox3,
                                   form.CheckBox4, form.CheckBox5, form.CheckBox6};
    const bool marked = checkBox[k - 1]->Checked();
    // Clearing a mark blanks the line instead of removing it, so the other features keep their
    // line numbers.
    form.Memo1->SetLine(k - 1, marked ? featureNames[k - 1]->Text() : String());

    // The reference cast throws std::bad_cast if the sender is no check box. The model gets the
    // feature number from Tag, not from k, so the design's tags must match the k of each handler.
    const auto& clicked = dynamic_cast<const TCheckBox&>(*Sender);
    MarkFeature(Recognition, clicked.Tag(), clicked.Checked());
}

} // namespace

TForm1::TForm1(TComponent* Owner) : TForm(Owner)
{
    // A control or handler added to Form1Design needs its member listed here too.
    ReadDesign(Form1Design,
               {
                   PUBLISHED_FIELD(Label1),    PUBLISHED_FIELD(Label2),    PUBLISHED_FIELD(Label3),
                   PUBLISHED_FIELD(Label4),    PUBLISHED_FIELD(Label5),    PUBLISHED_FIELD(Label6),
                   PUBLISHED_FIELD(Label7),    PUBLISHED_FIELD(Label8),    PUBLISHED_FIELD(Label9),
                   PUBLISHED_FIELD(Label10),   PUBLISHED_FIELD(Label11),   PUBLISHED_FIELD(Label12),
                   PUBLISHED_FIELD(Label13),   PUBLISHED_FIELD(Label14),   PUBLISHED_FIELD(Label15),
                   PUBLISHED_FIELD(Label16),   PUBLISHED_FIELD(Edit1),     PUBLISHED_FIELD(Edit2),
                   PUBLISHED_FIELD(Edit3),     PUBLISHED_FIELD(Edit4),     PUBLISHED_FIELD(Edit5),
                   PUBLISHED_FIELD(Edit6),     PUBLISHED_FIELD(Edit7),     PUBLISHED_FIELD(Button1),
                   PUBLISHED_FIELD(Button2),   PUBLISHED_FIELD(CheckBox1), PUBLISHED_FIELD(CheckBox2),
                   PUBLISHED_FIELD(CheckBox3), PUBLISHED_FIELD(CheckBox4), PUBLISHED_FIELD(CheckBox5),
                   PUBLISHED_FIELD(CheckBox6), PUBLISHED_FIELD(Button4),   PUBLISHED_FIELD(Edit8),
                   PUBLISHED_FIELD(Edit9),     PUBLISHED_FIELD(Edit10),    PUBLISHED_FIELD(Edit11),
                   PUBLISHED_FIELD(Edit12),    PUBLISHED_FIELD(Edit13),    PUBLISHED_FIELD(Edit15),
                   PUBLISHED_FIELD(Edit16),    PUBLISHED_FIELD(Edit17),    PUBLISHED_FIELD(Edit18),
                   PUBLISHED_FIELD(Edit19),    PUBLISHED_FIELD(Edit20),    PUBLISHED_FIELD(Edit21),
                   PUBLISHED_FIELD(Memo1),     PUBLISHED_FIELD(Edit14),
               },
               {
                   PUBLISHED_METHOD(TForm1, FormCreate),
                   PUBLISHED_METHOD(TForm1, Button1Click),
                   PUBLISHED_METHOD(TForm1, Button2Click),
                   PUBLISHED_METHOD(TForm1, CheckBox1Click),
                   PUBLISHED_METHOD(TForm1, CheckBox2Click),
                   PUBLISHED_METHOD(TForm1, CheckBox3Click),
                   PUBLISHED_METHOD(TForm1, CheckBox4Click),
                   PUBLISHED_METHOD(TForm1, CheckBox5Click),
                   PUBLISHED_METHOD(TForm1, CheckBox6Click),
                   PUBLISHED_METHOD(TForm1, Button4Click),
               });
}

void TForm1::FormCreate(TObject* /*Sender*/)
{
    for (int i = 0; i <= 5; ++i)
        if (Memo1->Line(i).empty())
            Memo1->AddLine("");
    Button4->SetEnabled(false);
    ClearBaseRows(Recognition);
}

void TForm1::Button1Click(TObject* /*Sender*/)
{
    // Done before the conversions, so the button stays off even if one of them throws.
    Button4->SetEnabled(false);
    const std::int32_t featureCount = StrToInt(Edit1->Text());
    std::int32_t objectCount = 0;
    // With a feature count below 1, Edit9 is not read and the object count stays 0.
    if (featureCount >= 1)
        objectCount = StrToInt(Edit9->Text());
    ResetForCounts(Recognition, featureCount, objectCount);
    Label6->SetCaption(PlainVectorText(Recognition, featureCount));
}

void TForm1::Button2Click(TObject* /*Sender*/)
{
    Label8->SetCaption(Edit2->Text());
    Label9->SetCaption(Edit3->Text());
    Label10->SetCaption(Edit4->Text());
    Label11->SetCaption(Edit5->Text());
    Label12->SetCaption(Edit6->Text());
    Label13->SetCaption(Edit7->Text());
    // Position in the list stands for the feature: CheckBox1 first, CheckBox6 last.
    Train(Recognition, {CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked(), CheckBox4->Checked(),
                        CheckBox5->Checked(), CheckBox6->Checked()});
    Button4->SetEnabled(true);
}

void TForm1::CheckBox1Click(TObject* Sender)
{
    FeatureCheckBoxClick(*this, Sender, 1);
    // Runs after the mark has been passed to Recognition, from which the caption is built.
    ShowFeatureVector();
}

void TForm1::CheckBox2Click(TObject* Sender)
{
    FeatureCheckBoxClick(*this, Sender, 2);
    ShowFeatureVector();
}

void TForm1::CheckBox3Click(TObject* Sender)
{
    FeatureCheckBoxClick(*this, Sender, 3);
    ShowFeatureVector();
}

void TForm1::CheckBox4Click(TObject* Sender)
{
    FeatureCheckBoxClick(*this, Sender, 4);
    ShowFeatureVector();
}

void TForm1::CheckBox5Click(TObject* Sender)
{
    FeatureCheckBoxClick(*this, Sender, 5);
    ShowFeatureVector();
}

void TForm1::CheckBox6Click(TObject* Sender)
{
    FeatureCheckBoxClick(*this, Sender, 6);
    ShowFeatureVector();
}

void TForm1::ShowFeatureVector()
{
    Label6->SetCaption(SpacedVectorText(Recognition));
}

void TForm1::Button4Click(TObject* /*Sender*/)
{
    // Runs before ScoreLineText reads the same Recognition; swapped, the line could show the state
    // before this examination.
    const std::int32_t maximum = Examine(Recognition);
    Edit19->SetText(ScoreLineText(Recognition));
    Edit20->SetText(IntToStr(maximum));
    // Joined in feature order without separators: answers 1, 0, 1, 1, 0, 0 become "101100".
    const String answer =
        Edit13->Text() + Edit14->Text() + Edit15->Text() + Edit16->Text() + Edit17->Text() + Edit18->Text();
    // The caption is compared input, not just display, so changing the text format of Label6 also
    // changes what Recognize receives.
    Edit21->SetText(Recognize(answer, Label6->Caption(), Edit8->Text()));
}
