// SPDX-License-Identifier: MIT
// The Windows program under Wine, on an X server of the suite's own: real
// clicks and keys from xdotool, its controls read through Win32 messages by
// the Windows tree's win_probe.
#include "tests/e2e/ProgramWindow.h"
#include "tests/support/DesignedWindow.h"
#include "tests/support/qt/GoldenImage.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <optional>

namespace {

const QString WindowsTree = QStringLiteral(RECOGNIZER_WINDOWS_TREE);
const QString WineRun = QStringLiteral(SCRIPTS_DIR "/wine-run.sh");
const QString WinePrefixScript = QStringLiteral(SCRIPTS_DIR "/wine-prefix.sh");
const QString WindowsProgramFile = WindowsTree + QStringLiteral("/app/win32/recognizer.exe");
const QString Probe = WindowsTree + QStringLiteral("/tests/win32/win_probe.exe");

// What the probe reads of one control.
struct Shown {
    QRect place;
    QString kind;
    bool enabled;
    QChar checked; // '1', '0', or '-' for no check box
    QString text;  // line breaks as "\n"
};

// System colours, as Windows keeps them in the registry.
struct ColourScheme {
    QString name;
    QString settings; // in the form regedit exports
};

// A Wine prefix of the suite's own with its server, and an X server for its windows.
class WineDesktop
{
public:
    // The prefix is made once and kept in the Windows tree; at another
    // setting of pixels per inch than 96, or under a colour scheme, it is one
    // of its own.
    bool Start(int pixelsPerInch, const ColourScheme* scheme, std::string& failure)
    {
        prefix_ = WindowsTree + QStringLiteral("/wine-prefix-e2e-%1dpi").arg(pixelsPerInch);
        if (scheme)
            prefix_ += u'-' + scheme->name;
        // Room for the window at any setting the tests use.
        if (!x_.Start({}, QStringLiteral("1920x1440x24"))) {
            failure = "Xvfb " + x_.HowItEnded();
            return false;
        }
        if (!Run(WinePrefixScript, {"make", prefix_}, failure))
            return false;
        if (scheme && !Import(scheme->settings, failure))
            return false;
        // A caret that does not blink is in the same state in every picture.
        return Run(WineRun,
                   {"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "LogPixels", "/t", "REG_DWORD", "/d",
                    QString::number(pixelsPerInch), "/f"},
                   failure) &&
               Run(WineRun,
                   {"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "CursorBlinkRate", "/t", "REG_SZ", "/d", "-1",
                    "/f"},
                   failure);
    }

    ~WineDesktop()
    {
        if (!prefix_.isEmpty()) {
            std::string ignored;
            Run(WinePrefixScript, {"down", prefix_}, ignored);
        }
    }

    QProcessEnvironment Environment() const
    {
        QProcessEnvironment environment = ProgramEnvironment(runtime_);
        environment.insert(QStringLiteral("DISPLAY"), x_.Display());
        environment.insert(QStringLiteral("WINEPREFIX"), prefix_);
        return environment;
    }

    const QString& Display() const { return x_.Display(); }

    // What the probe printed, a line each; nothing when it failed, and then
    // ProbeFailure() says how.
    QStringList Probe(const QStringList& arguments) const
    {
        QProcess probe;
        probe.setProcessEnvironment(Environment());
        probe.start(WineRun, QStringList{::Probe} + arguments);
        if (!probe.waitForFinished(Timeout) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0) {
            probeFailure_ = "win_probe " + arguments.join(u' ').toStdString() + ' ' + HowItEnded(probe);
            return {};
        }
        probeFailure_.clear();
        return QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    // How the last probe failed, if it did.
    const std::string& ProbeFailure() const { return probeFailure_; }

private:
    // Registry settings in the form regedit exports, imported in one go.
    bool Import(const QString& settings, std::string& failure) const
    {
        QFile file(runtime_.filePath(QStringLiteral("settings.reg")));
        if (!file.open(QIODevice::WriteOnly) || file.write(settings.toUtf8()) < 0) {
            failure = "cannot write " + file.fileName().toStdString();
            return false;
        }
        file.close();
        return Run(WineRun, {"reg", "import", "Z:" + QString(file.fileName()).replace(u'/', u'\\')}, failure);
    }

    bool Run(const QString& program, const QStringList& arguments, std::string& failure) const
    {
        QProcess process;
        process.setProcessEnvironment(Environment());
        process.start(program, arguments);
        // A new prefix takes Wine about ten seconds.
        if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
            return true;
        failure = program.toStdString() + ' ' + arguments.join(u' ').toStdString() + ' ' + HowItEnded(process);
        return false;
    }

    PrivateXServer x_;
    QTemporaryDir runtime_;
    QString prefix_;
    mutable std::string probeFailure_;
};

class WindowsProgram : public ProgramWindow
{
protected:
    static constexpr int PixelsPerInch = 96;

    void SetUp() override { Start(PixelsPerInch); }

    void Start(int pixelsPerInch, const ColourScheme* scheme = nullptr)
    {
        ASSERT_TRUE(QFileInfo::exists(WindowsProgramFile) && QFileInfo::exists(Probe))
            << "build the Windows tree first: make build-windows";
        std::string failure;
        ASSERT_TRUE(desktop.Start(pixelsPerInch, scheme, failure)) << failure;
        program.setProcessEnvironment(desktop.Environment());
        program.start(WineRun, {WindowsProgramFile});
        ASSERT_TRUE(program.waitForStarted(Timeout));
        ASSERT_TRUE(WaitWhileRunning(
            program, [this] { return Controls().size() == std::size(Designed::Controls); }, StartTimeout))
            << "no window; the program " << HowItEnded(program);
        ASSERT_TRUE(FindWindow(desktop.Display(), Timeout)) << "no window; the program " << HowItEnded(program);
        // Wine frames the window itself: the client area lies inside it.
        const QStringList client = desktop.Probe({"client", "Form1"});
        ASSERT_EQ(client.size(), 1) << desktop.ProbeFailure();
        const QStringList numbers = client.first().split(u' ');
        clientArea = QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
        clientOrigin = clientArea.topLeft();
    }

    // Every control, by its place's top-left corner in the client area.
    std::map<std::pair<int, int>, Shown> Controls() const
    {
        std::map<std::pair<int, int>, Shown> controls;
        for (const QString& line : desktop.Probe({"controls", "Form1"})) {
            const QStringList fields = line.split(u'|');
            if (fields.size() < 5)
                continue;
            const QStringList place = fields[0].split(u' ');
            Shown shown{QRect(place[0].toInt(), place[1].toInt(), place[2].toInt(), place[3].toInt()), fields[1],
                        fields[2] == u'1', fields[3].at(0), fields.mid(4).join(u'|')};
            controls[{shown.place.left(), shown.place.top()}] = shown;
        }
        return controls;
    }

    // The control the design names, as the program shows it now.
    Shown Control(const char* name) const
    {
        const auto controls = Controls();
        if (controls.empty())
            ADD_FAILURE() << "no controls read: " << desktop.ProbeFailure();
        return Of(controls, name);
    }

    static Shown Of(const std::map<std::pair<int, int>, Shown>& controls, const char* name)
    {
        const QRect place = DesignPlace(name);
        const auto found = controls.find({place.left(), place.top()});
        return found == controls.end() ? Shown{} : found->second;
    }

    // The program has handled the input once a probe, which needs an answer
    // from the program's window, has been answered after it.
    void Settle() override { desktop.Probe({"client", "Form1"}); }

    WineDesktop desktop;
    QRect clientArea; // on the screen
};

TEST_F(WindowsProgram, StartsWithTheDesignedWindow)
{
    EXPECT_EQ(clientArea.size(), QSize(Designed::ClientWidth, Designed::ClientHeight));
    const auto controls = Controls();
    ASSERT_FALSE(controls.empty()) << desktop.ProbeFailure();
    for (const Designed::Control& designed : Designed::Controls) {
        SCOPED_TRACE(designed.name);
        const Shown shown = Of(controls, designed.name);
        ASSERT_FALSE(shown.kind.isEmpty()) << "no control at " << designed.left << ", " << designed.top;
        if (!designed.sizedToCaption) {
            EXPECT_EQ(shown.place.size(), QSize(designed.width, designed.height));
        }
        // The probe writes each of the memo's line breaks as a backslash and an n.
        EXPECT_EQ(shown.text, QString::fromUtf8(designed.text).replace(u'\n', QStringLiteral("\\n")));
        EXPECT_EQ(shown.enabled, std::string_view(designed.name) != "Button4");
        EXPECT_EQ(shown.checked, designed.kind == Designed::Kind::CheckBox ? u'0' : u'-');
    }
}

TEST_F(WindowsProgram, TabWalksTheControlsInTheDesignedOrder)
{
    // Button4 is disabled at start and so skipped; Edit14 comes last.
    const char* const order[] = {
        "Edit1",   "Edit2",     "Edit3",     "Edit4",     "Edit5",     "Edit6",     "Edit7",     "Button1",
        "Button2", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5", "CheckBox6", "Edit8",
        "Edit9",   "Edit10",    "Edit11",    "Edit12",    "Edit13",    "Edit15",    "Edit16",    "Edit17",
        "Edit18",  "Edit19",    "Edit20",    "Edit21",    "Memo1",     "Edit14",    "Edit1"};
    ClickOn("Edit1");
    for (std::size_t i = 0; i < std::size(order); ++i) {
        const QRect expected = DesignPlace(order[i]);
        const QStringList focus = desktop.Probe({"focus", "Form1"});
        ASSERT_EQ(focus, QStringList{QStringLiteral("%1 %2").arg(expected.left()).arg(expected.top())})
            << "step " << i << ": " << order[i] << ' ' << desktop.ProbeFailure();
        Key("Tab");
    }
}

TEST_F(WindowsProgram, TrainingAndExpertiseByMouseAndKeyboardNameTheObject)
{
    ClickOn("CheckBox1");
    ClickOn("CheckBox3");
    EXPECT_EQ(Control("CheckBox1").checked, u'1');
    EXPECT_EQ(Control("Memo1").text, "Крылья\\n\\nНос\\n\\n\\n\\n");
    EXPECT_EQ(Control("Label6").text, "1 0 1 0 0 0 ");
    ClickOn("Button2");
    EXPECT_TRUE(Control("Button4").enabled);
    EXPECT_EQ(Control("Label8").text, "Крылья");
    EXPECT_EQ(Control("Label13").text, "Окна");
    TypeInto("Edit13", "1 0 1 0 0 0 ");
    ClickOn("Button4");
    EXPECT_EQ(Control("Edit19").text, "2  -2  -2");
    EXPECT_EQ(Control("Edit20").text, "2");
    EXPECT_EQ(Control("Edit21").text, "Корова");
    // Space on the focused check box unticks it and empties its memo line.
    Key("shift+Tab");
    ClickOn("CheckBox3");
    EXPECT_EQ(Control("Memo1").text, "Крылья\\n\\n\\n\\n\\n\\n");
}

TEST_F(WindowsProgram, NonIntegerCountShowsTheErrorBoxAndTheWindowGoesOn)
{
    TypeInto("Edit1", "abc");
    ClickOn("Button1");
    QStringList box;
    ASSERT_TRUE(WaitWhileRunning(program,
                                 [&] {
                                     return !(box = desktop.Probe({"box", "recognizer"})).isEmpty();
                                 }))
        << "no error box; the program " << HowItEnded(program);
    EXPECT_EQ(box, (QStringList{"text|''abc'' is not a valid integer value.", "button|OK", "icon|error"}));
    EXPECT_FALSE(Control("Button4").enabled);
    Key("Return");
    ASSERT_TRUE(WaitWhileRunning(program,
                                 [&] {
                                     return desktop.Probe({"box", "recognizer"}).isEmpty();
                                 }))
        << "the box stays; the program " << HowItEnded(program);

    TypeInto("Edit1", "6");
    ClickOn("Button1");
    EXPECT_EQ(Control("Label6").text, "000000");
}

TEST_F(WindowsProgram, ClosingTheWindowEndsTheProgramWithStatusZero)
{
    ClickOn("Label6");
    Key("alt+F4");
    ASSERT_TRUE(program.waitForFinished(Timeout)) << "the program " << HowItEnded(program);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);
}

TEST_F(WindowsProgram, LooksAsReviewedAtStart)
{
    const QImage picture = Grab();
    ASSERT_FALSE(picture.isNull());
    // The window starts at the screen's corner, framed by Wine.
    EXPECT_TRUE(MatchesGolden(picture.copy(QRect(clientArea.topLeft(), clientArea.size())),
                              QStringLiteral("form1-start-wine-96dpi")));
}

// A high-contrast scheme after Windows' High Contrast Black: white on black,
// greyed text green, the selection cyan, the edges white but for the grey
// shadows that etch a disabled caption. Windows draws without visual styles
// while a high-contrast scheme is on.
const ColourScheme HighContrastBlack{QStringLiteral("high-contrast-black"), QStringLiteral(R"(REGEDIT4

[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\ThemeManager]
"ThemeActive"="0"

[HKEY_CURRENT_USER\Control Panel\Colors]
"ActiveBorder"="255 255 255"
"ActiveTitle"="0 0 0"
"AppWorkSpace"="0 0 0"
"Background"="0 0 0"
"ButtonAlternateFace"="0 0 0"
"ButtonDkShadow"="255 255 255"
"ButtonFace"="0 0 0"
"ButtonHilight"="255 255 255"
"ButtonLight"="255 255 255"
"ButtonShadow"="128 128 128"
"ButtonText"="255 255 255"
"GrayText"="63 242 63"
"Hilight"="26 235 255"
"HilightText"="0 0 0"
"HotTrackingColor"="255 255 0"
"InactiveBorder"="255 255 255"
"InactiveTitle"="0 0 0"
"InactiveTitleText"="63 242 63"
"InfoText"="255 255 255"
"InfoWindow"="0 0 0"
"Menu"="0 0 0"
"MenuBar"="0 0 0"
"MenuHilight"="26 235 255"
"MenuText"="255 255 255"
"Scrollbar"="0 0 0"
"TitleText"="255 255 255"
"Window"="0 0 0"
"WindowFrame"="255 255 255"
"WindowText"="255 255 255"
)")};

class WindowsProgramInHighContrast : public WindowsProgram
{
protected:
    void SetUp() override { Start(PixelsPerInch, &HighContrastBlack); }
};

TEST_F(WindowsProgramInHighContrast, LooksAsReviewedAtStart)
{
    const QImage picture = Grab();
    ASSERT_FALSE(picture.isNull());
    EXPECT_TRUE(MatchesGolden(picture.copy(QRect(clientArea.topLeft(), clientArea.size())),
                              QStringLiteral("form1-start-wine-high-contrast")));
}

class WindowsProgramAt144Dpi : public WindowsProgram
{
protected:
    void SetUp() override { Start(144); }
};

// Wine's Tahoma at -11 has lines 13 pixels high; at 144 dpi the font is
// -16.5, rounded away from zero to -17, with lines 21 pixels high (both
// measured in Wine with the Tahoma of Debian's fonts-wine). Places and sizes
// then grow by 21/13, rounded half away from zero.
TEST_F(WindowsProgramAt144Dpi, ScalesTheDesignByTheMeasuredTextHeights)
{
    ASSERT_EQ(desktop.Probe({"measure", "-11"}).value(0).section(u' ', 0, 0), QStringLiteral("13"))
        << desktop.ProbeFailure();
    ASSERT_EQ(desktop.Probe({"measure", "-17"}).value(0).section(u' ', 0, 0), QStringLiteral("21"))
        << desktop.ProbeFailure();
    EXPECT_EQ(clientArea.size(), QSize(1425, 1121));
    const struct {
        const char* name;
        QRect place;
    } scaled[] = {
        {"Edit1", {305, 44, 212, 34}},
        {"Button4", {359, 756, 195, 40}},
        {"Memo1", {401, 155, 315, 249}},
        {"CheckBox6", {257, 376, 157, 27}},
    };
    const auto controls = Controls();
    for (const auto& [name, place] : scaled) {
        const auto found = controls.find({place.left(), place.top()});
        ASSERT_NE(found, controls.end()) << "nothing at the place of " << name;
        EXPECT_EQ(found->second.place, place) << name;
    }
}

} // namespace
