// SPDX-License-Identifier: MIT
#include "ProgramWindow.h"

#include "tests/support/qt/XWindow.h"

#include <QDir>

// Waits for the end as well, so that the next test cannot find this one's window.
void ProgramWindow::TearDown()
{
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(Timeout);
    }
}

bool ProgramWindow::FindWindow(const QString& onDisplay, int timeout)
{
    display = onDisplay;
    const bool found = WaitWhileRunning(
        program,
        [&] {
            // The anchors demand the whole title, and of several matching ids the first is taken.
            // The text stays empty until the window is visible, which keeps the wait going.
            window = Xdotool({"search", "--onlyvisible", "--name", "^Form1$"}, display).section(u'\n', 0, 0);
            return !window.isEmpty();
        },
        timeout);
    if (!found)
        return false;
    // X=… Y=… among the lines of --shell: the window's place on the screen,
    // which is its client area's (there is no window manager to frame it).
    for (const QString& line : Xdotool({"getwindowgeometry", "--shell", window}, display).split(u'\n')) {
        if (line.startsWith(QStringLiteral("X=")))
            clientOrigin.setX(line.mid(2).toInt());
        else if (line.startsWith(QStringLiteral("Y=")))
            clientOrigin.setY(line.mid(2).toInt());
    }
    return true;
}

// Needs the origin that FindWindow stored: with the origin at (100, 50), client point (20, 10) is
// clicked at (120, 60). --sync waits until the pointer has moved, so the click does not land at
// the old place.
void ProgramWindow::ClickAt(QPoint client)
{
    const QPoint screen = clientOrigin + client;
    Xdotool({"mousemove", "--sync", QString::number(screen.x()), QString::number(screen.y()), "click", "1"}, display);
    Settle();
}

void ProgramWindow::TypeInto(const char* name, const QString& text)
{
    ClickOn(name);
    // The old text is deleted and not just typed over, so an empty new text leaves the box empty.
    Xdotool({"key", "Home", "shift+End", "BackSpace"}, display);
    Xdotool({"type", "--delay", "20", text}, display);
    Settle();
}

void ProgramWindow::Key(const QString& key)
{
    Xdotool({"key", key}, display);
    Settle();
}

QImage ProgramWindow::Grab() const
{
    // XWindow::Grab gets only a window id, so the display is named through the environment. This
    // changes DISPLAY for the whole test process and is not undone.
    qputenv("DISPLAY", display.toLocal8Bit());
    return XWindow::Grab(window.toULong());
}

void ProgramWindow::SaveScreenshot(const QString& name) const
{
    QDir().mkpath(ArtifactDirectory);
    // The image format follows from the extension in the name.
    Grab().save(ArtifactDirectory + u'/' + name);
}
