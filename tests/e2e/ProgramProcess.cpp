// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"

#include "tests/support/DesignedWindow.h"
#include "tests/support/qt/XWindow.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QFile>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <stdexcept>

// An unknown name throws, so a misspelt control stops the test instead of sending a click to an
// empty rectangle.
QRect DesignPlace(const char* name)
{
    if (const Designed::Control* control = Designed::Find(name))
        return {control->left, control->top, control->width, control->height};
    throw std::invalid_argument(std::string("no control ") + name + " in the design");
}

// The condition is looked at before the child's state, so one that already holds counts even if
// the child has ended. The timeout is in milliseconds and is checked between looks, so a slow
// condition can overrun it.
bool WaitWhileRunning(QProcess& child, const std::function<bool()>& condition, int timeout)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (child.state() == QProcess::NotRunning || timer.elapsed() > timeout)
            return false;
        // Returns early when the child ends; otherwise it is a pause of 50 ms.
        child.waitForFinished(50);
    }
    return true;
}

std::string HowItEnded(QProcess& child)
{
    std::string how;
    if (child.state() != QProcess::NotRunning)
        how = "still runs";
    else if (child.exitStatus() == QProcess::CrashExit)
        how = "was killed by signal " + std::to_string(child.exitCode());
    else
        how = "ended with status " + std::to_string(child.exitCode());
    // Reading empties both channels, so a second call reports only what came since.
    const QByteArray said = child.readAllStandardError() + child.readAllStandardOutput();
    return how + (said.isEmpty() ? std::string(" and said nothing") : " and said:\n" + said.toStdString());
}

namespace {

class SessionBus
{
public:
    SessionBus()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
            environment.remove(QString::fromLatin1(name));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), folder_.path());
        daemon_.setProcessEnvironment(environment);
        // --nofork keeps the daemon a direct child, which terminate() can then reach. The socket
        // goes into the temporary folder, and the address is printed on standard output, where it
        // is read below.
        daemon_.start(QStringLiteral("dbus-daemon"), {"--session", "--nofork", "--nopidfile", "--print-address=1",
                                                      "--address=unix:dir=" + folder_.path()});
        if (daemon_.waitForStarted(Timeout) && daemon_.waitForReadyRead(Timeout))
            address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        // The reason is kept for Address() to throw. An exception from here would leave the static
        // in SessionBusAddress unbuilt, and each later call would start the daemon again.
        if (address_.isEmpty())
            failure_ = "dbus-daemon " + HowItEnded(daemon_);
    }

    // Asks first and kills only after the timeout. The waits see the daemon gone before its folder
    // is removed.
    ~SessionBus()
    {
        daemon_.terminate();
        if (!daemon_.waitForFinished(Timeout)) {
            daemon_.kill();
            daemon_.waitForFinished(Timeout);
        }
    }

    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    QString Address() const
    {
        if (address_.isEmpty())
            throw std::runtime_error("no session bus for the program: " + failure_);
        return address_;
    }

private:
    // Declared before the daemon, so it is destroyed after it.
    QTemporaryDir folder_;
    QProcess daemon_;
    QString address_;
    std::string failure_;
};

} // namespace

QString SessionBusAddress()
{
    // Built on the first call and destroyed when the process exits, so all programs of one test
    // process share a bus.
    static const SessionBus bus;
    return bus.Address();
}

QProcessEnvironment ProgramEnvironment(const QTemporaryDir& runtime)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), SessionBusAddress());
    // If inherited, either variable could lead a Qt program away from the X display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return environment;
}

QStringList StandardErrorLines(QProcess& process)
{
    // Takes the lines out of the process, so each is returned once; empty ones are dropped.
    return QString::fromLocal8Bit(process.readAllStandardError()).split(u'\n', Qt::SkipEmptyParts);
}

// Does not wait for the program to start. Only the folder's path is passed on, so the caller must
// keep the folder alive while the program runs.
void StartOnDisplay(QProcess& program, const QTemporaryDir& runtime, const QString& display)
{
    QProcessEnvironment environment = ProgramEnvironment(runtime);
    environment.insert(QStringLiteral("DISPLAY"), display);
    program.setProcessEnvironment(environment);
    program.start(ProgramPath, {});
}

QString Xdotool(const QStringList& arguments, const QString& display)
{
    QProcess xdotool;
    // Without a display name no environment is set, and xdotool inherits the test process's own.
    if (!display.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        xdotool.setProcessEnvironment(environment);
    }
    xdotool.start(QStringLiteral("xdotool"), arguments);
    // A tool that hangs or cannot start gives an empty text, just like one that printed nothing.
    if (!xdotool.waitForFinished(Timeout)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return {};
    }
    return QString::fromLocal8Bit(xdotool.readAllStandardOutput()).trimmed();
}

QStringList VisibleWindows(const QString& name)
{
    QStringList ids;
    for (unsigned long window : XWindow::FindVisible(name))
        ids << QString::number(window);
    return ids;
}

// X servers lock their number with /tmp/.X<n>-lock; so does this, which an
// X server then respects. The lock holds this process's id, as theirs do.
FreeDisplay::FreeDisplay()
{
    // The first number that can be locked ends the search. If none can, number_ stays -1 and the
    // destructor removes nothing.
    for (int number = 200; number < 1000 && number_ < 0; ++number) {
        const QByteArray lock = "/tmp/.X" + QByteArray::number(number) + "-lock";
        const QByteArray socket = "/tmp/.X11-unix/X" + QByteArray::number(number);
        // A socket may exist without a lock file, so the number counts as taken.
        if (access(socket.constData(), F_OK) == 0)
            continue;
        // O_EXCL makes the check and the creation one step, so two processes cannot both take the
        // same number.
        const int fd = open(lock.constData(), O_WRONLY | O_CREAT | O_EXCL, 0444);
        if (fd < 0)
            continue;
        char pid[16];
        // Ten characters, padded with spaces, and a line break: 11 bytes in all.
        const int length = std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(getpid()));
        const bool written = write(fd, pid, static_cast<size_t>(length)) == length;
        close(fd);
        // A lock that was not written in full is removed, and the search goes on with the next
        // number.
        if (written)
            number_ = number;
        else
            unlink(lock.constData());
    }
}

FreeDisplay::~FreeDisplay()
{
    if (number_ >= 0)
        unlink(("/tmp/.X" + QByteArray::number(number_) + "-lock").constData());
}

bool PrivateXServer::Start(const QString& cookieFile, const QString& screen)
{
    // With -displayfd 1 the server picks a free display number itself and writes it to standard
    // output.
    QStringList arguments{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    if (!cookieFile.isEmpty())
        arguments << "-auth" << cookieFile;
    server_.start(QStringLiteral("Xvfb"), arguments);
    // The number comes once the server listens.
    if (!server_.waitForStarted(Timeout) || !server_.waitForReadyRead(Timeout))
        return false;
    const QByteArray number = server_.readLine().trimmed();
    display_ = u':' + QString::fromLatin1(number);
    return !number.isEmpty();
}

// The test's own connection is closed first, because Xlib by default exits the process when a
// server vanishes under it. The destructor calls this too, so it may run a second time.
void PrivateXServer::Kill()
{
    if (!display_.isEmpty())
        XWindow::Disconnect(display_);
    server_.kill();
    server_.waitForFinished(Timeout);
}

bool WriteCookieFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::BigEndian);
    // A 16-bit length and then the bytes, so "0" becomes 00 01 30. The bytes are written raw
    // because streaming a QByteArray would put a 32-bit length before them.
    const auto counted = [&](const QByteArray& field) {
        out << quint16(field.size());
        out.writeRawData(field.constData(), static_cast<int>(field.size()));
    };
    out << quint16(0xFFFF); // any address
    // The order is fixed by the format: address, display number, protocol name, cookie data.
    counted({});
    counted("0");
    counted("MIT-MAGIC-COOKIE-1");
    counted(QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    return out.status() == QDataStream::Ok;
}
