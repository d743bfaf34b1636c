// SPDX-License-Identifier: MIT
// The real program as a screen reader on Linux hears it: through AT-SPI, on
// an accessibility bus of the suite's own session bus, read from outside by
// accessible_names.py, at every moment of the shared table of what screen
// readers hear.
#include "ProgramWindow.h"
#include "tests/support/DesignedWindow.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string_view>

namespace {

const QString Reader = QStringLiteral(E2E_DIR "/accessible_names.py");

enum class Moment { AtStart, AfterTraining, AfterRenaming };

struct HeardRow {
    Moment moment;
    const char* control;
    const char* name;
    const char* description;
};

const HeardRow Heard[] = {
#define HEARD(moment, control, name, description) {Moment::moment, control, name, description},
#include "tests/support/ScreenReaderNames.inc"
#undef HEARD
};

class ScreenReaderOnLinux : public ProgramWindow
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "needs an X display, e.g. under xvfb-run";
        environment = ProgramEnvironment(runtime);
        // As a screen reader that is running has it.
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        program.setProcessEnvironment(environment);
        program.start(ProgramPath, {});
        ASSERT_TRUE(program.waitForStarted(Timeout));
        ASSERT_TRUE(FindWindow(qEnvironmentVariable("DISPLAY"), StartTimeout))
            << "no window; the program " << HowItEnded(program);
        Xdotool({"windowfocus", "--sync", window});
    }

    // Each control's "role|name|description", in the window's order; empty
    // when the reader failed, and then `failure` says how.
    QStringList Read(const QStringList& arguments = {})
    {
        QProcess reader;
        reader.setProcessEnvironment(environment);
        reader.start(QStringLiteral(PYTHON), QStringList{Reader} + arguments);
        if (!reader.waitForFinished(30000) || reader.exitStatus() != QProcess::NormalExit || reader.exitCode() != 0) {
            failure = "accessible_names.py " + HowItEnded(reader);
            return {};
        }
        return QString::fromUtf8(reader.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    }

    static std::optional<std::size_t> IndexOf(const char* name)
    {
        for (std::size_t i = 0; i < std::size(Designed::Controls); ++i)
            if (std::string_view(Designed::Controls[i].name) == name)
                return i;
        return std::nullopt;
    }

    // What the reader hears of the controls at this moment, each as the table says.
    QStringList Expected(Moment moment)
    {
        QStringList expected;
        for (const HeardRow& row : Heard)
            if (row.moment == moment)
                expected << QStringLiteral("%1: %2|%3").arg(row.control, row.name, row.description);
        return expected;
    }

    QStringList HeardNow(Moment moment)
    {
        const QStringList lines = Read();
        QStringList heard;
        for (const HeardRow& row : Heard) {
            if (row.moment != moment)
                continue;
            const std::optional<std::size_t> index = IndexOf(row.control);
            const QString line = index && *index < static_cast<std::size_t>(lines.size())
                                     ? lines[static_cast<int>(*index)]
                                     : QStringLiteral("||");
            heard << QStringLiteral("%1: %2").arg(row.control, line.section(u'|', 1));
        }
        return heard;
    }

    // The program handles input in its own time: what is heard is compared
    // once it has become what is expected, or the time is up.
    void ExpectHeard(Moment moment)
    {
        const QStringList expected = Expected(moment);
        QStringList heard;
        WaitWhileRunning(program, [&] { return (heard = HeardNow(moment)) == expected; });
        EXPECT_EQ(heard.join(u'\n').toStdString(), expected.join(u'\n').toStdString()) << failure;
    }

    QTemporaryDir runtime;
    QProcessEnvironment environment;
    std::string failure;
};

TEST_F(ScreenReaderOnLinux, HearsWhatEachBoxIsForAtEveryMoment)
{
    const QStringList lines = Read();
    ASSERT_EQ(lines.size(), static_cast<int>(std::size(Designed::Controls))) << failure;
    EXPECT_TRUE(lines[IndexOf("Edit13").value()].startsWith(QStringLiteral("text|")));

    ExpectHeard(Moment::AtStart);
    ClickOn("Button2");
    ExpectHeard(Moment::AfterTraining);
    // xdotool cannot be trusted to type Cyrillic: the names are written as
    // assistive technology writes them.
    Read({QStringLiteral("set"), QString::number(IndexOf("Edit2").value()), QStringLiteral("Перья")});
    Read({QStringLiteral("set"), QString::number(IndexOf("Edit3").value()), QString()});
    ASSERT_TRUE(failure.empty()) << failure;
    // The pointer comes to the button from elsewhere, as a user's does between
    // two clicks: Qt took a second click at the very same place, with no
    // motion between, for none.
    Xdotool({"mousemove", "--sync", "0", "0"}, display);
    ClickOn("Button2");
    ExpectHeard(Moment::AfterRenaming);
}

} // namespace
