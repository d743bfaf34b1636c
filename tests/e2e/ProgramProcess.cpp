// SPDX-License-Identifier: MIT
#include "ProgramProcess.h"

#include "tests/support/DesignedWindow.h"
#include "tests/support/x11/XWindow.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

// Gives the end-to-end suites their environments, session bus, xdotool runs, socket connections
// and X servers. StartOnDisplay builds its environment with ProgramEnvironment, which asks
// SessionBusAddress for a bus that is started on first use and then shared. Display numbers are
// either reserved with a lock file or chosen by Xvfb, which reports its choice on standard output.
// Most failures come back as false, an empty string or -1, while an unknown control name or a
// missing bus throws.
Rect DesignPlace(const char* name)
{
    if (const Designed::Control* control = Designed::Find(name))
        return {control->left, control->top, control->width, control->height};
    throw std::invalid_argument(std::string("no control ") + name + " in the design");
}

namespace {

class SessionBus
{
public:
    SessionBus()
    {
        Environment environment = SystemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS"})
            environment.erase(name);
        environment["XDG_RUNTIME_DIR"] = folder_.Path();
        // With --nofork the daemon stays this object's direct child, so the destructor can end it.
        // --print-address=1 writes the address to standard output, where TakeLine waits for it.
        if (daemon_.Start(
                "dbus-daemon",
                {"--session", "--nofork", "--nopidfile", "--print-address=1", "--address=unix:dir=" + folder_.Path()},
                environment))
            address_ = daemon_.TakeLine(Timeout).value_or("");
        if (address_.empty())
            failure_ = "dbus-daemon " + HowItEnded(daemon_);
    }

    ~SessionBus()
    {
        daemon_.Terminate();
        if (!daemon_.WaitForEnd(Timeout))
            daemon_.Kill();
    }

    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // The constructor records a failure rather than throwing, so the static in SessionBusAddress
    // counts as built and later calls repeat the message at once instead of starting another
    // daemon.
    const std::string& Address() const
    {
        if (address_.empty())
            throw std::runtime_error("no session bus for the program: " + failure_);
        return address_;
    }

private:
    // Declared before the daemon and so destroyed after it: the folder with the bus's socket
    // outlives the process that uses it.
    TemporaryFolder folder_;
    Child daemon_;
    std::string address_;
    std::string failure_;
};

} // namespace

std::string SessionBusAddress()
{
    static const SessionBus bus;
    return bus.Address();
}

Environment ProgramEnvironment(const TemporaryFolder& runtime)
{
    Environment environment = SystemEnvironment();
    environment["XDG_RUNTIME_DIR"] = runtime.Path();
    environment["DBUS_SESSION_BUS_ADDRESS"] = SessionBusAddress();
    // Inherited from a desktop session, either variable could steer a Qt program away from the X
    // display.
    environment.erase("QT_QPA_PLATFORM");
    environment.erase("WAYLAND_DISPLAY");
    return environment;
}

std::vector<std::string> StandardErrorLines(Child& process)
{
    return Lines(process.TakeError());
}

bool StartOnDisplay(Child& program, const TemporaryFolder& runtime, const std::string& display)
{
    Environment environment = ProgramEnvironment(runtime);
    environment["DISPLAY"] = display;
    return program.Start(ProgramPath, {}, environment);
}

std::string Xdotool(const std::vector<std::string>& arguments, const std::string& display)
{
    // Left unset for an empty `display`, so that xdotool inherits this process's environment and
    // its DISPLAY.
    std::optional<Environment> environment;
    if (!display.empty()) {
        environment = SystemEnvironment();
        (*environment)["DISPLAY"] = display;
    }
    Child xdotool;
    if (!xdotool.Start("xdotool", arguments, environment) || !xdotool.WaitForEnd(Timeout))
        return {};
    std::string printed = xdotool.TakeOutput();
    while (!printed.empty() && (printed.back() == '\n' || printed.back() == ' '))
        printed.pop_back();
    return printed;
}

std::string FirstLine(const std::string& text)
{
    // Without a line break find gives npos, and substr then returns the whole text.
    return text.substr(0, text.find('\n'));
}

bool HasReasonAfter(const std::string& line, const std::string& start, const std::string& separator)
{
    // The size must be strictly greater: with start "a" and separator ": ", the line "a: " has
    // three characters and fails, while "a: b" passes.
    return line.starts_with(start + separator) && line.size() > start.size() + separator.size();
}

int ConnectTo(const std::string& path)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and its last byte is never written, so the path stays terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0)
        return fd;
    if (fd >= 0)
        close(fd);
    return -1;
}

std::vector<std::string> VisibleWindows(const std::string& name)
{
    std::vector<std::string> ids;
    for (unsigned long window : XWindow::FindVisible(name))
        ids.push_back(std::to_string(window));
    return ids;
}

// X servers lock their number with /tmp/.X<n>-lock; so does this, which an
// X server then respects. The lock holds this process's id, as theirs do.
FreeDisplay::FreeDisplay()
{
    // Stops at the first number claimed; number_ stays -1 when none from 200 to 999 can be had.
    for (int number = 200; number < 1000 && number_ < 0; ++number) {
        const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        if (access(socket.c_str(), F_OK) == 0)
            continue;
        // O_EXCL makes creating the file the claim itself: of two processes trying the same
        // number, only one succeeds.
        const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
        if (fd < 0)
            continue;
        char pid[16];
        // Eleven bytes for a usual id: 4321 becomes six spaces, the four digits and a line break.
        const int length = std::snprintf(pid, sizeof pid, "%10d\n", static_cast<int>(getpid()));
        const bool written = write(fd, pid, static_cast<size_t>(length)) == length;
        close(fd);
        if (written)
            number_ = number;
        else
            unlink(lock.c_str());
    }
}

FreeDisplay::~FreeDisplay()
{
    if (number_ >= 0)
        unlink(("/tmp/.X" + std::to_string(number_) + "-lock").c_str());
}

bool PrivateXServer::Start(const std::string& cookieFile, const std::string& screen)
{
    // With -displayfd 1 the server picks a free number itself and writes it to standard output.
    std::vector<std::string> arguments{"-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
    if (!cookieFile.empty())
        arguments.insert(arguments.end(), {"-auth", cookieFile});
    // The number comes once the server listens.
    if (!server_.Start("Xvfb", arguments))
        return false;
    const std::string number = server_.TakeLine(Timeout).value_or("");
    display_ = ':' + number;
    return !number.empty();
}

// The destructor calls this again after an explicit call, and display_ is kept, so both steps must
// bear repeating.
void PrivateXServer::Kill()
{
    if (!display_.empty())
        XWindow::Disconnect(display_);
    server_.Kill();
}

bool WriteCookieFile(const std::string& path)
{
    std::ofstream out(path, std::ios::binary);
    // Writes a two-byte length, high byte first, then the bytes: the 18 characters of the cookie's
    // name are preceded by 0x00 0x12.
    const auto counted = [&](const std::string& field) {
        out.put(static_cast<char>(field.size() >> 8)).put(static_cast<char>(field.size() & 0xff));
        out.write(field.data(), static_cast<std::streamsize>(field.size()));
    };
    out.put('\xff').put('\xff'); // any address
    counted({});
    counted("0");
    counted("MIT-MAGIC-COOKIE-1");
    // The length is given because the first byte is zero, where a plain C string would end.
    counted(std::string("\x00\x11\x22\x33\x44\x55\x66\x77\x88\x99\xaa\xbb\xcc\xdd\xee\xff", 16));
    out.close();
    // Checked after close, which flushes, so that a late write error counts too.
    return !out.fail();
}
