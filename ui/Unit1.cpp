#include "Unit1.h"

#include "Unit1Design.h"

TForm1* Form1 = nullptr;
RecognitionState Recognition;

TForm1::TForm1(TComponent* Owner) : TForm(Owner)
{
    ReadDesign(
        Form1Design,
        {
            {"Label1", Label1},       {"Label2", Label2},       {"Label3", Label3},       {"Label4", Label4},
            {"Label5", Label5},       {"Label6", Label6},       {"Label7", Label7},       {"Label8", Label8},
            {"Label9", Label9},       {"Label10", Label10},     {"Label11", Label11},     {"Label12", Label12},
            {"Label13", Label13},     {"Label14", Label14},     {"Label15", Label15},     {"Label16", Label16},
            {"Edit1", Edit1},         {"Edit2", Edit2},         {"Edit3", Edit3},         {"Edit4", Edit4},
            {"Edit5", Edit5},         {"Edit6", Edit6},         {"Edit7", Edit7},         {"Button1", Button1},
            {"Button2", Button2},     {"CheckBox1", CheckBox1}, {"CheckBox2", CheckBox2}, {"CheckBox3", CheckBox3},
            {"CheckBox4", CheckBox4}, {"CheckBox5", CheckBox5}, {"CheckBox6", CheckBox6}, {"Button4", Button4},
            {"Edit8", Edit8},         {"Edit9", Edit9},         {"Edit10", Edit10},       {"Edit11", Edit11},
            {"Edit12", Edit12},       {"Edit13", Edit13},       {"Edit15", Edit15},       {"Edit16", Edit16},
            {"Edit17", Edit17},       {"Edit18", Edit18},       {"Edit19", Edit19},       {"Edit20", Edit20},
            {"Edit21", Edit21},       {"Memo1", Memo1},         {"Edit14", Edit14},
        },
        {
            {"FormCreate", this, &TForm1::FormCreate},
            {"Button1Click", this, &TForm1::Button1Click},
            {"Button2Click", this, &TForm1::Button2Click},
            {"CheckBox1Click", this, &TForm1::CheckBox1Click},
            {"CheckBox2Click", this, &TForm1::CheckBox2Click},
            {"CheckBox3Click", this, &TForm1::CheckBox3Click},
            {"CheckBox4Click", this, &TForm1::CheckBox4Click},
            {"CheckBox5Click", this, &TForm1::CheckBox5Click},
            {"CheckBox6Click", this, &TForm1::CheckBox6Click},
            {"Button4Click", this, &TForm1::Button4Click},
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
    Button4->SetEnabled(false);
    const std::int32_t featureCount = StrToInt(Edit1->Text());
    std::int32_t objectCount = 0;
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
    Train(Recognition, {CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked(), CheckBox4->Checked(),
                        CheckBox5->Checked(), CheckBox6->Checked()});
    Button4->SetEnabled(true);
}

void TForm1::CheckBox1Click(TObject* Sender)
{
    FeatureCheckBoxClick(Sender, 1);
}

void TForm1::CheckBox2Click(TObject* Sender)
{
    FeatureCheckBoxClick(Sender, 2);
}

void TForm1::CheckBox3Click(TObject* Sender)
{
    FeatureCheckBoxClick(Sender, 3);
}

void TForm1::CheckBox4Click(TObject* Sender)
{
    FeatureCheckBoxClick(Sender, 4);
}

void TForm1::CheckBox5Click(TObject* Sender)
{
    FeatureCheckBoxClick(Sender, 5);
}

void TForm1::CheckBox6Click(TObject* Sender)
{
    FeatureCheckBoxClick(Sender, 6);
}

// Feature k's check box and name box stand side by side; its name goes to memo line k-1.
void TForm1::FeatureCheckBoxClick(TObject* Sender, int k)
{
    const TEdit* const featureNames[] = {Edit2, Edit3, Edit4, Edit5, Edit6, Edit7};
    const TCheckBox* checkBox[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6};
    const bool marked = checkBox[k - 1]->Checked();
    Memo1->SetLine(k - 1, marked ? featureNames[k - 1]->Text() : String());

    const auto& clicked = dynamic_cast<const TCheckBox&>(*Sender);
    MarkFeature(Recognition, clicked.Tag(), clicked.Checked());
    ShowFeatureVector();
}

void TForm1::ShowFeatureVector()
{
    Label6->SetCaption(SpacedVectorText(Recognition));
}

void TForm1::Button4Click(TObject* /*Sender*/)
{
    const std::int32_t maximum = Examine(Recognition);
    Edit19->SetText(ScoreLineText(Recognition));
    Edit20->SetText(IntToStr(maximum));
    const String answer =
        Edit13->Text() + Edit14->Text() + Edit15->Text() + Edit16->Text() + Edit17->Text() + Edit18->Text();
    Edit21->SetText(Recognize(answer, Label6->Caption(), Edit8->Text()));
}
