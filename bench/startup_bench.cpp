// SPDX-License-Identifier: MIT
// Start-up of two programs side by side on the X display that DISPLAY names:
// the time from process start to the first paint of their window titled
// "Form1" (seen by the X server: the window's creation, then its first
// damage), their CPU time and their peak resident memory.
//
//   startup_bench [--runs N] [--warmup N] PROGRAM REFERENCE
#include "tests/support/XWindow.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

// Runs the two programs in turn as child processes and prints their medians, extremes and ratios
// beside fixed targets. One X connection serves the whole series: Measure watches the root window
// through it, starts the child with Spawn, takes the first damage of the form as its paint, asks
// the form to close and lets Reap collect the resource use. The samples of a pair stay at the same
// index in both lists, because Report divides them one by one. A failed run ends the benchmark
// with status 1, while a missed target shows only in the printed verdict.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double firstPaintMs;
    // User and system time together, over the child's whole life and not just up to the paint.
    double cpuMs;
    double peakRssMiB;
};

// Needs an exact match; a window without a name does not match. Xlib allocates the name, so it is
// freed here on either result.
bool IsNamed(Display* display, Window window, const char* name)
{
    char* windowName = nullptr;
    const bool named = XFetchName(display, window, &windowName) && windowName && std::strcmp(windowName, name) == 0;
    if (windowName)
        XFree(windowName);
    return named;
}

// Takes the program as a path, with no search of PATH, and returns -1 if it cannot be started. The
// child's output is discarded so that it does not mix with the table.
pid_t Spawn(const char* program)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char* const arguments[] = {const_cast<char*>(program), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, program, &actions, nullptr, arguments, environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Waits for the child to end, at most ten seconds, and returns its resource use.
std::optional<rusage> Reap(pid_t pid)
{
    rusage usage{};
    int status = 0;
    // 1000 tries with a 10 ms sleep after each make up the ten seconds.
    for (int tries = 0; tries < 1000; ++tries) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            return usage;
        usleep(10'000);
    }
    kill(pid, SIGKILL);
    // Blocks until the killed child is gone, so no zombie stays behind; its figures are dropped,
    // as the run did not end by itself.
    wait4(pid, &status, 0, &usage);
    return std::nullopt;
}

// Xlib's default handler ends the process on a protocol error. A window may vanish between its
// creation event and the request to watch it, and that must not stop the benchmark.
int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

std::optional<Sample> Measure(Display* display, int damageEventBase, const char* program)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    // Makes sure the server has the event selection before the child starts, and throws away
    // events left from earlier.
    XSync(display, True);

    // Read before Spawn, so the cost of creating the process counts as start-up.
    const Clock::time_point start = Clock::now();
    const pid_t pid = Spawn(program);
    if (pid < 0)
        return std::nullopt;

    std::optional<Clock::time_point> firstPaint;
    Window form = 0;
    const Clock::time_point deadline = start + std::chrono::seconds(20);
    while (!firstPaint && Clock::now() < deadline) {
        // XPending also sends the buffered requests, such as XDamageCreate. The wait is cut to 100
        // ms so that the deadline is checked even when no event arrives.
        if (!XPending(display)) {
            pollfd fd{ConnectionNumber(display), POLLIN, 0};
            poll(&fd, 1, 100);
            continue;
        }
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
            // Watch every new top-level window from its creation, before it can paint.
            XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
        } else if (event.type == damageEventBase + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            // Damage is reported when it goes from empty to non-empty and is not emptied here, so
            // a window reports once; it must bear its title by then. Other windows are passed
            // over.
            if (IsNamed(display, damage.drawable, "Form1")) {
                firstPaint = Clock::now();
                form = damage.drawable;
            }
        }
    }
    XSelectInput(display, root, NoEventMask);
    // Closing the form lets the child exit normally, which Reap needs for its figures. If no form
    // appeared, the child is left to Reap's time limit.
    if (form)
        XWindow::RequestClose(form);
    const std::optional<rusage> usage = Reap(pid);
    XSync(display, True);
    if (!firstPaint || !usage)
        return std::nullopt;

    // Both parts become milliseconds: 1 s and 500000 us give 1500. The peak memory comes in KiB,
    // so 51200 / 1024 gives 50 MiB.
    const auto milliseconds = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return Sample{std::chrono::duration<double, std::milli>(*firstPaint - start).count(),
                  milliseconds(usage->ru_utime) + milliseconds(usage->ru_stime), usage->ru_maxrss / 1024.0};
}

// Sorts its own copy, so the caller's order, on which the pairing rests, is kept. Four values give
// the mean of the second and third; the list must not be empty.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const char* what, const std::vector<double>& ours, const std::vector<double>& reference, double target)
{
    // The verdict uses the median of the ratios per pair, not the ratio of the medians, so load
    // that slows both runs of a pair largely cancels out. Pairs 110/100 and 240/200 give 1.1 and
    // 1.2, hence 1.15.
    std::vector<double> ratios;
    for (std::size_t i = 0; i < ours.size(); ++i)
        ratios.push_back(ours[i] / reference[i]);
    const double ratio = Median(ratios);
    std::printf("%-18s %9.2f %9.2f %9.2f   %9.2f %9.2f %9.2f   %6.3f %6.3f %6.3f   %5.2f  %s\n", what, Median(ours),
                *std::min_element(ours.begin(), ours.end()), *std::max_element(ours.begin(), ours.end()),
                Median(reference), *std::min_element(reference.begin(), reference.end()),
                *std::max_element(reference.begin(), reference.end()), ratio,
                *std::min_element(ratios.begin(), ratios.end()), *std::max_element(ratios.begin(), ratios.end()),
                target, ratio <= target ? "within" : "ABOVE");
}

} // namespace

int main(int argc, char* argv[])
{
    int runs = 15;
    int warmup = 2;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        // At least one run is kept, also when atoi yields 0 for text that is no number, since
        // Median needs a value. An option given last, without its value, is taken as a program.
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--warmup") == 0 && i + 1 < argc)
            warmup = std::max(0, std::atoi(argv[++i]));
        else
            programs.push_back(argv[i]);
    }
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] PROGRAM REFERENCE\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    int damageEventBase = 0;
    int damageErrorBase = 0;
    // The server assigns the extension's event numbers, so Measure needs this base to recognise
    // damage events.
    if (!display || !XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "%s: needs an X display with the DAMAGE extension (try xvfb-run)\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);

    std::vector<Sample> ours;
    std::vector<Sample> reference;
    // Warm-up runs have negative numbers: with 2 and 15 the loop goes from -2 to 14 and keeps the
    // runs from 0 on.
    for (int run = -warmup; run < runs; ++run) {
        // Alternate which goes first, so neither always meets a warmer cache.
        const bool oursFirst = run % 2 == 0;
        std::optional<Sample> a = Measure(display, damageEventBase, programs[oursFirst ? 0 : 1]);
        std::optional<Sample> b = Measure(display, damageEventBase, programs[oursFirst ? 1 : 0]);
        if (!a || !b) {
            std::fprintf(stderr, "%s: run %d: a program did not paint its window in time\n", argv[0], run);
            return 1;
        }
        if (run < 0)
            continue;
        // Undoes the alternation: in run 1 the reference went first, so b holds our sample.
        ours.push_back(oursFirst ? *a : *b);
        reference.push_back(oursFirst ? *b : *a);
    }
    XCloseDisplay(display);

    // Picks one field out of the samples in run order, so equal indexes still mean the same pair.
    const auto column = [](const std::vector<Sample>& samples, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : samples)
            values.push_back(sample.*field);
        return values;
    };
    std::printf("start-up, %d runs after %d warm-up, alternating; ratio = ours/reference per pair\n", runs, warmup);
    std::printf("%-18s %29s   %29s   %20s   %s\n", "", "ours: median min max", "reference: median min max",
                "ratio: median min max", "target");
    // A target of 1.10 allows our median ratio to be ten per cent above the reference.
    Report("first paint (ms)", column(ours, &Sample::firstPaintMs), column(reference, &Sample::firstPaintMs), 1.10);
    Report("CPU time (ms)", column(ours, &Sample::cpuMs), column(reference, &Sample::cpuMs), 1.10);
    Report("peak memory (MiB)", column(ours, &Sample::peakRssMiB), column(reference, &Sample::peakRssMiB), 1.05);
    return 0;
}
