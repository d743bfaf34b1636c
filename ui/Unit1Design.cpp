// SPDX-License-Identifier: MIT
#include "ui/Unit1Design.h"

namespace {

// Describes the main window as constant data: the form's own properties, then one table row per
// control with its place, text, font, tab position, tag and click handler. The TForm1 constructor
// passes it to ReadDesign together with lists of members, so the names and handler strings here
// have to agree with TForm1. Places and sizes are pixels at 96 pixels per inch with a text height
// of 13, the base from which MakeDesignScale derives its ratios for other screens. The constants
// below merely shorten the Kind and Font columns of the table.
constexpr auto Label = TControlKind::Label;
// Every edit row names its heading in LabelledBy. The six answer boxes point to Label8 to Label13,
// which are blank until Button2Click copies the feature names into them, so these rows also carry
// a NameWithoutLabel with the feature number. Edit14 has the last row and tab position 30, but its
// Left of 116 places it between Edit13 at 32 and Edit15 at 200. The starting texts of Edit1 and
// Edit9 must be whole numbers, as Button1Click converts them with StrToInt.
constexpr auto Edit = TControlKind::Edit;
// Each button row gives its handler as a string, so renaming a handler in TForm1 means changing it
// here as well. The row of Button4 says nothing about being disabled: FormCreate switches it off
// at run time, and Button2Click switches it on.
constexpr auto Button = TControlKind::Button;
// These are the only rows with a tag other than 0. The tag is the feature number that goes to
// MarkFeature, while the handler's own k selects the name box and the memo line, so tag, handler
// and DescribedBy must change together. CheckBox3, for example, has tag 3, its handler passes k =
// 3, and DescribedBy names Edit4, which is the third entry of featureNames.
constexpr auto CheckBox = TControlKind::CheckBox;
// Used by one row, Memo1, which lists the names of the marked features. Its text starts empty, and
// FormCreate adds the lines that the check boxes fill. With a Top of 96 and a Height of 154 it
// ends at 250, level with the column of name boxes, which runs from 96 to 231 + 21 = 252.
constexpr auto Memo = TControlKind::Memo;

// Used for the instruction in Label7. The negative sign means character height, and DesignFont
// takes the absolute value, giving 13 pixels. FontHeight keeps the sign when scaling: at 120
// pixels per inch, 13 * 120 / 96 is 16.25, which MulDiv rounds to 16, so the result is -16.
constexpr TControlFont Bold13 = BoldOfHeight(-13);
// Used for Label16, the heading beside the recognition result, which makes it the largest text in
// the window; the form's own font has height -11. At 120 pixels per inch FontHeight turns -16 into
// exactly -20. A larger height here also needs more room in the row, where the label is 19 pixels
// high and Edit21 begins at 279, just past the label's right edge of 79 + 188 = 267.
constexpr TControlFont Bold16 = BoldOfHeight(-16);

} // namespace

// clang-format off
const TFormDesign Form1Design = {
    .Name = "Form1",
    .Caption = "Form1",
    .ClientWidth = 882,
    .ClientHeight = 694,
    .FontName = "Tahoma",
    .Font = {-11, false},
    .PixelsPerInch = 96,
    .TextHeight = 13,
    .OnCreate = "FormCreate",
    .Controls = {
    //  Name         Kind      Left Top  Width Height Text                                             Font        Tab    Tag OnClick          LabelledBy  Other
        {"Label1",    Label,    132,   8, 188,  13, "Введите  количество признаков",                   Bold,       NoTab, 0, "",              ""},
        {"Label2",    Label,    366,   8, 182,  13, "Введите количество объектов",                     Bold,       NoTab, 0, "",              ""},
        {"Label3",    Label,     32,  77, 145,  13, "Введите признаки объектов",                       ParentFont, NoTab, 0, "",              ""},
        {"Label4",    Label,    590,   8,  91,  13, "Введите объекты",                                 ParentFont, NoTab, 0, "",              ""},
        {"Label5",    Label,     32, 274, 275,  13, "Введи название объекта, отметь его признаки",     Bold,       NoTab, 0, "",              ""},
        {"Label6",    Label,    172, 296, 177,  18, "Label6",                                          ParentFont, NoTab, 0, "",              "", {.AutoSize = false, .WordWrap = true}},
        {"Label7",    Label,    116, 386, 509,  16, "Укажите наличие \"0\" или отсутствие \"1\" признака из перечисленных ниже ",
                                                                                                       Bold13,     NoTab, 0, "",              ""},
        {"Label8",    Label,     40, 416,   3,  13, "",                                                ParentFont, NoTab, 0, "",              ""},
        {"Label9",    Label,    132, 418,   3,  13, "",                                                ParentFont, NoTab, 0, "",              ""},
        {"Label10",   Label,    222, 418,   3,  13, "",                                                ParentFont, NoTab, 0, "",              ""},
        {"Label11",   Label,    296, 418,   3,  13, "",                                                ParentFont, NoTab, 0, "",              ""},
        {"Label12",   Label,    366, 416,   3,  13, "",                                                ParentFont, NoTab, 0, "",              ""},
        {"Label13",   Label,    440, 418,   3,  13, "",                                                ParentFont, NoTab, 0, "",              ""},
        {"Label14",   Label,    360, 473, 152,  13, "Максимум вектора равен:",                         Bold,       NoTab, 0, "",              ""},
        {"Label15",   Label,    533, 416,  98,  13, "Вектор экспертизы",                               ParentFont, NoTab, 0, "",              ""},
        {"Label16",   Label,     79, 515, 188,  19, "Объект распознан как",                            Bold16,     NoTab, 0, "",              ""},
        {"Edit1",     Edit,     189,  27, 131,  21, "6",                                               ParentFont,  0,    0, "",              "Label1"},
        {"Edit2",     Edit,      32,  96, 121,  21, "Крылья",                                          ParentFont,  1,    0, "",              "Label3"},
        {"Edit3",     Edit,      32, 121, 121,  21, "Уши",                                             ParentFont,  2,    0, "",              "Label3"},
        {"Edit4",     Edit,      32, 150, 121,  21, "Нос",                                             ParentFont,  3,    0, "",              "Label3"},
        {"Edit5",     Edit,      32, 177, 121,  21, "Когти",                                           ParentFont,  4,    0, "",              "Label3"},
        {"Edit6",     Edit,      32, 204, 121,  21, "Колеса",                                          ParentFont,  5,    0, "",              "Label3"},
        {"Edit7",     Edit,      32, 231, 121,  21, "Окна",                                            ParentFont,  6,    0, "",              "Label3"},
        {"Button1",   Button,   257,  54, 185,  25, "Подтвердить",                                     ParentFont,  7,    0, "Button1Click",  ""},
        {"Button2",   Button,    32, 320, 121,  25, "Обучение",                                        ParentFont,  8,    0, "Button2Click",  ""},
        {"CheckBox1", CheckBox, 159,  98,  97,  17, "CheckBox1",                                       ParentFont,  9,    1, "CheckBox1Click", "", {.DescribedBy = "Edit2"}},
        {"CheckBox2", CheckBox, 159, 129,  97,  17, "CheckBox2",                                       ParentFont, 10,    2, "CheckBox2Click", "", {.DescribedBy = "Edit3"}},
        {"CheckBox3", CheckBox, 160, 152,  97,  17, "CheckBox3",                                       ParentFont, 11,    3, "CheckBox3Click", "", {.DescribedBy = "Edit4"}},
        {"CheckBox4", CheckBox, 159, 181,  97,  17, "CheckBox4",                                       ParentFont, 12,    4, "CheckBox4Click", "", {.DescribedBy = "Edit5"}},
        {"CheckBox5", CheckBox, 160, 208,  97,  17, "CheckBox5",                                       ParentFont, 13,    5, "CheckBox5Click", "", {.DescribedBy = "Edit6"}},
        {"CheckBox6", CheckBox, 159, 233,  97,  17, "CheckBox6",                                       ParentFont, 14,    6, "CheckBox6Click", "", {.DescribedBy = "Edit7"}},
        {"Button4",   Button,   222, 468, 121,  25, "Экспертиза",                                      ParentFont, 15,    0, "Button4Click",  ""},
        {"Edit8",     Edit,      32, 293, 121,  21, "Корова",                                          ParentFont, 16,    0, "",              "Label5"},
        {"Edit9",     Edit,     366,  27, 146,  21, "3",                                               ParentFont, 17,    0, "",              "Label2"},
        {"Edit10",    Edit,     576,  27, 121,  21, "Коза",                                            ParentFont, 18,    0, "",              "Label4"},
        {"Edit11",    Edit,     576,  54, 121,  21, "Йети",                                            ParentFont, 19,    0, "",              "Label4"},
        {"Edit12",    Edit,     576,  81, 121,  21, "Самолет",                                         ParentFont, 20,    0, "",              "Label4"},
        {"Edit13",    Edit,      32, 435,  78,  21, "",                                                ParentFont, 21,    0, "",              "Label8",  {.NameWithoutLabel = "Признак 1"}},
        {"Edit15",    Edit,     200, 437,  73,  21, "",                                                ParentFont, 22,    0, "",              "Label10", {.NameWithoutLabel = "Признак 3"}},
        {"Edit16",    Edit,     279, 435,  64,  21, "",                                                ParentFont, 23,    0, "",              "Label11", {.NameWithoutLabel = "Признак 4"}},
        {"Edit17",    Edit,     349, 435,  69,  21, "",                                                ParentFont, 24,    0, "",              "Label12", {.NameWithoutLabel = "Признак 5"}},
        {"Edit18",    Edit,     424, 437,  76,  21, "",                                                ParentFont, 25,    0, "",              "Label13", {.NameWithoutLabel = "Признак 6"}},
        {"Edit19",    Edit,     529, 435, 121,  21, "Edit19",                                          ParentFont, 26,    0, "",              "Label15"},
        {"Edit20",    Edit,     529, 470, 121,  21, "Edit20",                                          ParentFont, 27,    0, "",              "Label14"},
        {"Edit21",    Edit,     279, 517, 121,  21, "Edit21",                                          ParentFont, 28,    0, "",              "Label16"},
        {"Memo1",     Memo,     248,  96, 195, 154, "",                                                ParentFont, 29,    0, "",              "Label3", {.MaxLength = 100, .HorizontalScroll = true}},
        {"Edit14",    Edit,     116, 437,  78,  21, "",                                                ParentFont, 30,    0, "",              "Label9",  {.NameWithoutLabel = "Признак 2"}},
    },
};
// clang-format on
