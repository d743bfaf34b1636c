// SPDX-License-Identifier: MIT
// The Windows program under Wine, on an X server of the suite's own: real
// clicks and keys from xdotool, its controls read through Win32 messages by
// the Windows tree's win_probe.
#include "tests/e2e/ProgramWindow.h"
#include "tests/support/DesignedWindow.h"
#include "tests/support/qt/GoldenImage.h"

#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

namespace {

const std::string WindowsTree = RECOGNIZER_WINDOWS_TREE;
const std::string WineRun = SCRIPTS_DIR "/wine-run.sh";
const std::string WinePrefixScript = SCRIPTS_DIR "/wine-prefix.sh";
const std::string WindowsProgramFile = WindowsTree + "/app/win32/recognizer.exe";
const std::string Probe = WindowsTree + "/tests/win32/win_probe.exe";

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> fields;
    for (std::size_t from = 0;;) {
        const std::size_t to = text.find(separator, from);
        fields.push_back(text.substr(from, to - from));
        if (to == std::string::npos)
            return fields;
        from = to + 1;
    }
}

std::string Joined(const std::vector<std::string>& words, const std::string& separator)
{
    std::string joined;
    for (const std::string& word : words)
        joined += (joined.empty() ? "" : separator) + word;
    return joined;
}

Rect RectOf(const std::string& numbers)
{
    const std::vector<std::string> n = Split(numbers, ' ');
    if (n.size() < 4)
        return {};
    return {std::atoi(n[0].c_str()), std::atoi(n[1].c_str()), std::atoi(n[2].c_str()), std::atoi(n[3].c_str())};
}

// The golden pictures are compared by the Qt tree's own comparison.
QImage AsQImage(const Image& image)
{
    return QImage(reinterpret_cast<const uchar*>(image.pixels.data()), image.width, image.height, image.width * 4,
                  QImage::Format_RGB32)
        .copy();
}

// What the probe reads of one control.
struct Shown {
    Rect place;
    std::string kind;
    bool enabled = false;
    char checked = 0; // '1', '0', or '-' for no check box
    std::string text; // line breaks as "\n"
};

// System colours, as Windows keeps them in the registry.
struct ColourScheme {
    std::string name;
    std::string settings; // in the form regedit exports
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
        prefix_ = WindowsTree + "/wine-prefix-e2e-" + std::to_string(pixelsPerInch) + "dpi";
        if (scheme)
            prefix_ += '-' + scheme->name;
        // Room for the window at any setting the tests use.
        if (!x_.Start({}, "1920x1440x24")) {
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
                    std::to_string(pixelsPerInch), "/f"},
                   failure) &&
               Run(WineRun,
                   {"reg", "add", "HKCU\\Control Panel\\Desktop", "/v", "CursorBlinkRate", "/t", "REG_SZ", "/d", "-1",
                    "/f"},
                   failure);
    }

    ~WineDesktop()
    {
        if (!prefix_.empty()) {
            std::string ignored;
            Run(WinePrefixScript, {"down", prefix_}, ignored);
        }
    }

    Environment WineEnvironment() const
    {
        Environment environment = ProgramEnvironment(runtime_);
        environment["DISPLAY"] = x_.Display();
        environment["WINEPREFIX"] = prefix_;
        return environment;
    }

    const std::string& Display() const { return x_.Display(); }

    // What the probe printed, a line each; nothing when it failed, and then
    // ProbeFailure() says how.
    std::vector<std::string> Probe(const std::vector<std::string>& arguments) const
    {
        Child probe;
        std::vector<std::string> words{::Probe};
        words.insert(words.end(), arguments.begin(), arguments.end());
        if (!probe.Start(WineRun, words, WineEnvironment()) || !probe.WaitForEnd(Timeout) || probe.Signalled() ||
            probe.ExitCode() != 0) {
            probeFailure_ = "win_probe " + Joined(arguments, " ") + ' ' + HowItEnded(probe);
            return {};
        }
        probeFailure_.clear();
        return Lines(probe.TakeOutput());
    }

    // How the last probe failed, if it did.
    const std::string& ProbeFailure() const { return probeFailure_; }

private:
    // Registry settings in the form regedit exports, imported in one go.
    bool Import(const std::string& settings, std::string& failure) const
    {
        const std::string path = runtime_.FilePath("settings.reg");
        std::ofstream file(path, std::ios::binary);
        file << settings;
        file.close();
        if (file.fail()) {
            failure = "cannot write " + path;
            return false;
        }
        std::string windowsPath = "Z:" + path;
        for (char& c : windowsPath)
            if (c == '/')
                c = '\\';
        return Run(WineRun, {"reg", "import", windowsPath}, failure);
    }

    bool Run(const std::string& program, const std::vector<std::string>& arguments, std::string& failure) const
    {
        Child process;
        // A new prefix takes Wine about ten seconds.
        if (process.Start(program, arguments, WineEnvironment()) && process.WaitForEnd(120000) &&
            !process.Signalled() && process.ExitCode() == 0)
            return true;
        failure = program + ' ' + Joined(arguments, " ") + ' ' + HowItEnded(process);
        return false;
    }

    PrivateXServer x_;
    TemporaryFolder runtime_;
    std::string prefix_;
    mutable std::string probeFailure_;
};

class WindowsProgram : public ProgramWindow
{
protected:
    static constexpr int PixelsPerInch = 96;

    void SetUp() override { Start(PixelsPerInch); }

    void Start(int pixelsPerInch, const ColourScheme* scheme = nullptr)
    {
        ASSERT_TRUE(std::filesystem::exists(WindowsProgramFile) && std::filesystem::exists(::Probe))
            << "build the Windows tree first: make build-windows";
        std::string failure;
        ASSERT_TRUE(desktop.Start(pixelsPerInch, scheme, failure)) << failure;
        ASSERT_TRUE(program.Start(WineRun, {WindowsProgramFile}, desktop.WineEnvironment())) << HowItEnded(program);
        ASSERT_TRUE(WaitWhileRunning(
            program, [this] { return Controls().size() == std::size(Designed::Controls); }, StartTimeout))
            << "no window; the program " << HowItEnded(program);
        ASSERT_TRUE(FindWindow(desktop.Display(), Timeout)) << "no window; the program " << HowItEnded(program);
        // Wine frames the window itself: the client area lies inside it.
        const std::vector<std::string> client = desktop.Probe({"client", "Form1"});
        ASSERT_EQ(client.size(), 1u) << desktop.ProbeFailure();
        clientArea = RectOf(client.front());
        clientOrigin = {clientArea.left, clientArea.top};
    }

    // Every control, by its place's top-left corner in the client area.
    std::map<std::pair<int, int>, Shown> Controls() const
    {
        std::map<std::pair<int, int>, Shown> controls;
        for (const std::string& line : desktop.Probe({"controls", "Form1"})) {
            const std::vector<std::string> fields = Split(line, '|');
            if (fields.size() < 5 || fields[3].empty())
                continue;
            Shown shown{RectOf(fields[0]), fields[1], fields[2] == "1", fields[3][0],
                        Joined({fields.begin() + 4, fields.end()}, "|")};
            controls[{shown.place.left, shown.place.top}] = shown;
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
        const Rect place = DesignPlace(name);
        const auto found = controls.find({place.left, place.top});
        return found == controls.end() ? Shown{} : found->second;
    }

    // The program has handled the input once a probe, which needs an answer
    // from the program's window, has been answered after it.
    void Settle() override { desktop.Probe({"client", "Form1"}); }

    // The window's client area as the user sees it.
    QImage ClientPicture() const { return AsQImage(Grab().Copy(clientArea)); }

    WineDesktop desktop;
    Rect clientArea; // on the screen
};

TEST_F(WindowsProgram, StartsWithTheDesignedWindow)
{
    EXPECT_EQ(clientArea.width, Designed::ClientWidth);
    EXPECT_EQ(clientArea.height, Designed::ClientHeight);
    const auto controls = Controls();
    ASSERT_FALSE(controls.empty()) << desktop.ProbeFailure();
    for (const Designed::Control& designed : Designed::Controls) {
        SCOPED_TRACE(designed.name);
        const Shown shown = Of(controls, designed.name);
        ASSERT_FALSE(shown.kind.empty()) << "no control at " << designed.left << ", " << designed.top;
        if (!designed.sizedToCaption) {
            EXPECT_EQ(shown.place.width, designed.width);
            EXPECT_EQ(shown.place.height, designed.height);
        }
        // The probe writes each of the memo's line breaks as a backslash and an n.
        std::string text;
        for (const char* c = designed.text; *c; ++c)
            text += *c == '\n' ? std::string("\\n") : std::string(1, *c);
        EXPECT_EQ(shown.text, text);
        EXPECT_EQ(shown.enabled, std::string_view(designed.name) != "Button4");
        EXPECT_EQ(shown.checked, designed.kind == Designed::Kind::CheckBox ? '0' : '-');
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
        const Rect expected = DesignPlace(order[i]);
        const std::vector<std::string> focus = desktop.Probe({"focus", "Form1"});
        ASSERT_EQ(focus, std::vector<std::string>{std::to_string(expected.left) + ' ' + std::to_string(expected.top)})
            << "step " << i << ": " << order[i] << ' ' << desktop.ProbeFailure();
        Key("Tab");
    }
}

TEST_F(WindowsProgram, TrainingAndExpertiseByMouseAndKeyboardNameTheObject)
{
    ClickOn("CheckBox1");
    ClickOn("CheckBox3");
    EXPECT_EQ(Control("CheckBox1").checked, '1');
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
    std::vector<std::string> box;
    ASSERT_TRUE(WaitWhileRunning(program,
                                 [&] {
                                     return !(box = desktop.Probe({"box", "recognizer"})).empty();
                                 }))
        << "no error box; the program " << HowItEnded(program);
    EXPECT_EQ(box, (std::vector<std::string>{"text|''abc'' is not a valid integer value.", "button|OK", "icon|error"}));
    EXPECT_FALSE(Control("Button4").enabled);
    Key("Return");
    ASSERT_TRUE(WaitWhileRunning(program,
                                 [&] {
                                     return desktop.Probe({"box", "recognizer"}).empty();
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
    ASSERT_TRUE(program.WaitForEnd(Timeout)) << "the program " << HowItEnded(program);
    EXPECT_FALSE(program.Signalled());
    EXPECT_EQ(program.ExitCode(), 0);
}

TEST_F(WindowsProgram, LooksAsReviewedAtStart)
{
    ASSERT_FALSE(Grab().IsNull());
    // The window starts at the screen's corner, framed by Wine.
    EXPECT_TRUE(MatchesGolden(ClientPicture(), QStringLiteral("form1-start-wine-96dpi")));
}

// A high-contrast scheme after Windows' High Contrast Black: white on black,
// greyed text green, the selection cyan, the edges white but for the grey
// shadows that etch a disabled caption. Windows draws without visual styles
// while a high-contrast scheme is on.
const ColourScheme HighContrastBlack{"high-contrast-black", R"(REGEDIT4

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
)"};

class WindowsProgramInHighContrast : public WindowsProgram
{
protected:
    void SetUp() override { Start(PixelsPerInch, &HighContrastBlack); }
};

TEST_F(WindowsProgramInHighContrast, LooksAsReviewedAtStart)
{
    ASSERT_FALSE(Grab().IsNull());
    EXPECT_TRUE(MatchesGolden(ClientPicture(), QStringLiteral("form1-start-wine-high-contrast")));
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
    const auto lineHeight = [&](const char* font) {
        const std::vector<std::string> measured = desktop.Probe({"measure", font});
        return measured.empty() ? std::string() : Split(measured.front(), ' ').front();
    };
    ASSERT_EQ(lineHeight("-11"), "13") << desktop.ProbeFailure();
    ASSERT_EQ(lineHeight("-17"), "21") << desktop.ProbeFailure();
    EXPECT_EQ(clientArea.width, 1425);
    EXPECT_EQ(clientArea.height, 1121);
    const struct {
        const char* name;
        Rect place;
    } scaled[] = {
        {"Edit1", {305, 44, 212, 34}},
        {"Button4", {359, 756, 195, 40}},
        {"Memo1", {401, 155, 315, 249}},
        {"CheckBox6", {257, 376, 157, 27}},
    };
    const auto controls = Controls();
    for (const auto& [name, place] : scaled) {
        const auto found = controls.find({place.left, place.top});
        ASSERT_NE(found, controls.end()) << "nothing at the place of " << name;
        EXPECT_EQ(found->second.place, place) << name;
    }
}

} // namespace
