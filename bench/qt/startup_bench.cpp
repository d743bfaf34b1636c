// SPDX-License-Identifier: MIT
// Start-up of programs on the X display that DISPLAY names, up to the first
// paint of their window titled "Form1".
//
// Wall clock, PROGRAM against REFERENCE in alternating pairs: the time from
// process start to the first paint (seen by the X server: the window's
// creation, then its first damage), the CPU time and the peak resident
// memory. On a shared machine these swing by tens of per cent.
//
// Counted, PROGRAM, REFERENCE and EMPTY (an empty Qt window): the
// instructions from process start to the end of the first paint, counted by
// callgrind, which gives the same figure from run to run; and the minor page
// faults up to the first paint, median over the runs.
//
// With --wine RUNNER the three are Windows programs, each started by RUNNER
// (scripts/wine-run.sh) under Wine, whose server and desktop are kept up
// meanwhile; they are measured by the clock alone, as Wine runs much of
// Windows inside the program's process and its instructions compare with
// nothing.
//
//   startup_bench [--runs N] [--warmup N] [--wine RUNNER] PROGRAM REFERENCE EMPTY
#include "tests/support/x11/XWindow.h"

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
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Sample {
    double firstPaintMs;
    double cpuMs;
    double peakRssMiB;
    double minorFaults; // up to the first paint
};

bool IsNamed(Display* display, Window window, const char* name)
{
    char* windowName = nullptr;
    const bool named = XFetchName(display, window, &windowName) && windowName && std::strcmp(windowName, name) == 0;
    if (windowName)
        XFree(windowName);
    return named;
}

pid_t Spawn(const std::vector<std::string>& command)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<char*> arguments;
    for (const std::string& argument : command)
        arguments.push_back(const_cast<char*>(argument.c_str()));
    arguments.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, arguments[0], &actions, nullptr, arguments.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// The minor page faults of a running process so far (field 10 of its stat).
double MinorFaults(pid_t pid)
{
    std::FILE* stat = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (!stat)
        return 0;
    char line[1024] = {};
    const bool read = std::fgets(line, sizeof line, stat) != nullptr;
    std::fclose(stat);
    // The command's name may hold spaces; the fields after it do not.
    const char* fields = read ? std::strrchr(line, ')') : nullptr;
    unsigned long faults = 0;
    if (!fields || std::sscanf(fields + 2, "%*c %*d %*d %*d %*d %*d %*u %lu", &faults) != 1)
        return 0;
    return static_cast<double>(faults);
}

// Waits for the child to end, at most `seconds`, and returns its resource use.
std::optional<rusage> Reap(pid_t pid, int seconds = 10)
{
    rusage usage{};
    int status = 0;
    for (int tries = 0; tries < seconds * 100; ++tries) {
        if (wait4(pid, &status, WNOHANG, &usage) == pid)
            return usage;
        usleep(10'000);
    }
    kill(pid, SIGKILL);
    wait4(pid, &status, 0, &usage);
    return std::nullopt;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0;
}

// Starts the command and waits for the first paint of its window "Form1";
// returns the window, or 0 if none painted within `seconds`.
Window StartAndWaitForFirstPaint(Display* display, int damageEventBase, const std::vector<std::string>& command,
                                 pid_t& pid, int seconds)
{
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, True);
    pid = Spawn(command);
    if (pid < 0)
        return 0;
    Window form = 0;
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(seconds);
    while (!form && Clock::now() < deadline) {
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
            if (IsNamed(display, damage.drawable, "Form1"))
                form = damage.drawable;
        }
    }
    XSelectInput(display, root, NoEventMask);
    return form;
}

std::optional<Sample> Measure(Display* display, int damageEventBase, const std::vector<std::string>& command)
{
    const Clock::time_point start = Clock::now();
    pid_t pid = -1;
    const Window form = StartAndWaitForFirstPaint(display, damageEventBase, command, pid, 20);
    const Clock::time_point firstPaint = Clock::now();
    const double faults = form ? MinorFaults(pid) : 0;
    if (pid < 0)
        return std::nullopt;
    if (form)
        XWindow::RequestClose(form);
    const std::optional<rusage> usage = Reap(pid);
    XSync(display, True);
    if (!form || !usage)
        return std::nullopt;

    const auto milliseconds = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return Sample{std::chrono::duration<double, std::milli>(firstPaint - start).count(),
                  milliseconds(usage->ru_utime) + milliseconds(usage->ru_stime), usage->ru_maxrss / 1024.0, faults};
}

// The instructions that FreeType's emboldening took, inclusive of what it
// called: the outermost of its functions in callgrind's annotation.
double EmboldeningInstructions(const std::string& counts)
{
    const std::string command = "callgrind_annotate --inclusive=yes --threshold=100 " + counts + " 2>/dev/null";
    std::FILE* annotation = popen(command.c_str(), "r");
    if (!annotation)
        return 0;
    double largest = 0;
    char line[1024];
    while (std::fgets(line, sizeof line, annotation)) {
        if (!std::strstr(line, "Embolden"))
            continue;
        std::string digits;
        for (const char* c = line; *c && *c != '('; ++c)
            if (*c >= '0' && *c <= '9')
                digits += *c;
        if (!digits.empty())
            largest = std::max(largest, std::strtod(digits.c_str(), nullptr));
    }
    pclose(annotation);
    return largest;
}

struct FirstPaintCount {
    double instructions;
    double emboldening;
};

// The instructions from process start to the end of the first paint: callgrind
// writes its counts out each time the program leaves QBackingStore::flush,
// and the first of these files holds them.
std::optional<FirstPaintCount> InstructionsToFirstPaint(Display* display, int damageEventBase, const char* program)
{
    char folder[] = "/tmp/startup-bench-XXXXXX";
    if (!mkdtemp(folder))
        return std::nullopt;
    const std::string out = std::string(folder) + "/callgrind";
    pid_t pid = -1;
    const Window form =
        StartAndWaitForFirstPaint(display, damageEventBase,
                                  {"valgrind", "--tool=callgrind", "--callgrind-out-file=" + out + ".%p",
                                   "--dump-instr=no", "--dump-after=QBackingStore::flush*", program},
                                  pid, 300);
    std::optional<double> instructions;
    double emboldening = 0;
    if (form) {
        // The file is complete once its totals are in it; the paint reached the server before.
        const std::string first = out + "." + std::to_string(pid) + ".1";
        for (int tries = 0; tries < 600 && !instructions; ++tries) {
            if (std::FILE* counts = std::fopen(first.c_str(), "r")) {
                char line[256];
                while (std::fgets(line, sizeof line, counts))
                    if (std::strncmp(line, "totals:", 7) == 0)
                        instructions = std::strtod(line + 7, nullptr);
                std::fclose(counts);
            }
            if (!instructions)
                usleep(100'000);
        }
        if (instructions)
            emboldening = EmboldeningInstructions(first);
        XWindow::RequestClose(form);
    }
    if (pid > 0)
        Reap(pid, 60);
    XSync(display, True);
    std::filesystem::remove_all(folder);
    if (!instructions)
        return std::nullopt;
    return FirstPaintCount{*instructions, emboldening};
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void Report(const char* what, const std::vector<double>& ours, const std::vector<double>& reference, double target)
{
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
    const char* runner = nullptr;
    std::vector<const char*> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--warmup") == 0 && i + 1 < argc)
            warmup = std::max(0, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--wine") == 0 && i + 1 < argc)
            runner = argv[++i];
        else
            programs.push_back(argv[i]);
    }
    if (programs.size() != 3) {
        std::fprintf(stderr, "usage: %s [--runs N] [--warmup N] [--wine RUNNER] PROGRAM REFERENCE EMPTY\n", argv[0]);
        return 2;
    }
    const auto command = [&](const char* program) {
        return runner ? std::vector<std::string>{runner, program} : std::vector<std::string>{program};
    };
    Display* display = XOpenDisplay(nullptr);
    int damageEventBase = 0;
    int damageErrorBase = 0;
    if (!display || !XDamageQueryExtension(display, &damageEventBase, &damageErrorBase)) {
        std::fprintf(stderr, "%s: needs an X display with the DAMAGE extension (try xvfb-run)\n", argv[0]);
        return 2;
    }
    XSetErrorHandler(IgnoreErrors);

    std::vector<Sample> ours;
    std::vector<Sample> reference;
    std::vector<Sample> empty;
    for (int run = -warmup; run < runs; ++run) {
        // Alternate which goes first, so neither always meets a warmer cache.
        const bool oursFirst = run % 2 == 0;
        std::optional<Sample> a = Measure(display, damageEventBase, command(programs[oursFirst ? 0 : 1]));
        std::optional<Sample> b = Measure(display, damageEventBase, command(programs[oursFirst ? 1 : 0]));
        std::optional<Sample> c = Measure(display, damageEventBase, command(programs[2]));
        if (!a || !b || !c) {
            std::fprintf(stderr, "%s: run %d: a program did not paint its window in time\n", argv[0], run);
            return 1;
        }
        if (run < 0)
            continue;
        ours.push_back(oursFirst ? *a : *b);
        reference.push_back(oursFirst ? *b : *a);
        empty.push_back(*c);
    }

    const auto column = [](const std::vector<Sample>& samples, double Sample::*field) {
        std::vector<double> values;
        for (const Sample& sample : samples)
            values.push_back(sample.*field);
        return values;
    };
    std::printf("start-up%s, %d runs after %d warm-up, alternating; ratio = ours/reference per pair\n",
                runner ? " under Wine" : "", runs, warmup);
    std::printf("%-18s %29s   %29s   %20s   %s\n", "", "ours: median min max", "reference: median min max",
                "ratio: median min max", "target");
    // Under Wine both are Win32 programs beside the same Wine: the goal is tighter.
    const double timeTarget = runner ? 1.02 : 1.10;
    const double memoryTarget = runner ? 1.02 : 1.05;
    Report("first paint (ms)", column(ours, &Sample::firstPaintMs), column(reference, &Sample::firstPaintMs),
           timeTarget);
    Report("CPU time (ms)", column(ours, &Sample::cpuMs), column(reference, &Sample::cpuMs), timeTarget);
    Report("peak memory (MiB)", column(ours, &Sample::peakRssMiB), column(reference, &Sample::peakRssMiB),
           memoryTarget);
    std::printf("empty window: first paint %.2f ms, CPU time %.2f ms, peak memory %.2f MiB (medians)\n",
                Median(column(empty, &Sample::firstPaintMs)), Median(column(empty, &Sample::cpuMs)),
                Median(column(empty, &Sample::peakRssMiB)));
    if (runner) {
        XCloseDisplay(display);
        return 0;
    }

    std::printf("\nto the first paint, counted: instructions by callgrind (one run each, repeatable to about 0.1 %%),\n"
                "minor page faults (median of the runs above)\n");
    std::printf("%-18s %16s %14s\n", "", "instructions (M)", "minor faults");
    const char* names[] = {"ours", "reference window", "empty window"};
    const std::vector<Sample>* samples[] = {&ours, &reference, &empty};
    double instructions[3] = {};
    double emboldening[3] = {};
    double faults[3] = {};
    for (int i = 0; i < 3; ++i) {
        const std::optional<FirstPaintCount> counted = InstructionsToFirstPaint(display, damageEventBase, programs[i]);
        if (!counted) {
            std::fprintf(stderr, "%s: %s: callgrind gave no count to the first paint\n", argv[0], programs[i]);
            return 1;
        }
        instructions[i] = counted->instructions;
        emboldening[i] = counted->emboldening;
        faults[i] = Median(column(*samples[i], &Sample::minorFaults));
        std::printf("%-18s %16.2f %14.0f   of which emboldening %.2f M\n", names[i], instructions[i] / 1e6, faults[i],
                    emboldening[i] / 1e6);
    }
    XCloseDisplay(display);
    // Emboldening Wine's bold Tahoma is the program's own visible work, which
    // the plain window does not do: the target leaves it out.
    const auto verdict = [](double ratio, double target) { return ratio <= target ? "within" : "ABOVE"; };
    const double withoutEmboldening = (instructions[0] - emboldening[0]) / instructions[1];
    std::printf("ours/reference     %16.3f %14.3f\n", instructions[0] / instructions[1], faults[0] / faults[1]);
    std::printf("less emboldening   %16.3f %14s   targets %.2f %s, %.2f %s\n", withoutEmboldening, "", 1.00,
                verdict(withoutEmboldening, 1.00), 1.00, verdict(faults[0] / faults[1], 1.00));
    std::printf("ours/empty         %16.3f %14.3f\n", instructions[0] / instructions[2], faults[0] / faults[2]);
    return 0;
}
