/*
 * Declares the main window, whose control pointers are filled from the design and whose public
 * handlers are the targets of the design's event names. The handlers share the controls and the
 * global Recognition, so a click leaves its result there for the next one.
 */
#pragma once

#include "core/recognition.h"
#include "vcl/TButton.h"
#include "vcl/TCheckBox.h"
#include "vcl/TEdit.h"
#include "vcl/TForm.h"
#include "vcl/TLabel.h"
#include "vcl/TMemo.h"

class TForm1 : public TForm
{
public: // filled from the design
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TLabel* Label7;
    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* Label13;
    TLabel* Label14;
    TLabel* Label15;
    TLabel* Label16;
    TEdit* Edit1;
    TEdit* Edit2;
    TEdit* Edit3;
    TEdit* Edit4;
    TEdit* Edit5;
    TEdit* Edit6;
    TEdit* Edit7;
    TButton* Button1;
    TButton* Button2;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5;
    TCheckBox* CheckBox6;
    TButton* Button4;
    TEdit* Edit8;
    TEdit* Edit9;
    TEdit* Edit10;
    TEdit* Edit11;
    TEdit* Edit12;
    TEdit* Edit13;
    TEdit* Edit15;
    TEdit* Edit16;
    TEdit* Edit17;
    TEdit* Edit18;
    TEdit* Edit19;
    TEdit* Edit20;
    TEdit* Edit21;
    TMemo* Memo1;
    // Holds the answer for feature 2, so Button4Click reads it between Edit13 and Edit15 despite
    // its place here.
    TEdit* Edit14;

    void FormCreate(TObject* Sender);
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void CheckBox3Click(TObject* Sender);
    void CheckBox4Click(TObject* Sender);
    void CheckBox5Click(TObject* Sender);
    void CheckBox6Click(TObject* Sender);
    void Button4Click(TObject* Sender);

public:
    explicit TForm1(TComponent* Owner);

private:
    void FeatureCheckBoxClick(TObject* Sender, int k);
    // Replaces the caption of Label6 after a check box click; Button4Click later passes that
    // caption to Recognize.
    void ShowFeatureVector();
};

// Starts as nullptr, and neither the constructor nor a handler of TForm1 assigns it.
extern TForm1* Form1;

// The one model of the program, all zero at start.
extern RecognitionState Recognition;
