// SPDX-License-Identifier: MIT
#include "Child.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

// Runs a program as a child process, catches its standard output and error through pipes, and
// waits for its lines or its end within a time limit. Start makes the pipes and the process; after
// that Pump brings in both text and end, and the waiting calls loop over it while the Take calls
// hand the text out. No thread reads in the background, so a child that fills a pipe stands still
// until the next call that pumps. Once ended_ is set the process has been reaped, and its number
// must not be signalled or waited for again.
extern char** environ;

Environment SystemEnvironment()
{
    Environment environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string setting(*entry);
        // Split at the first sign only, as a value may hold more of them: A=b=c gives A and b=c.
        const std::size_t equals = setting.find('=');
        if (equals != std::string::npos)
            environment[setting.substr(0, equals)] = setting.substr(equals + 1);
    }
    return environment;
}

namespace {

void CloseIfOpen(int& fd)
{
    if (fd >= 0)
        close(fd);
    // The -1 makes a second call harmless; the old number may by then belong to another file.
    fd = -1;
}

// Appends what the pipe holds now, and closes it at its end.
void Drain(int& fd, std::string& into)
{
    char buffer[4096];
    // Relies on the descriptor being non-blocking: an empty pipe then fails the read and ends the
    // loop, where it would otherwise hang.
    while (fd >= 0) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0)
            into.append(buffer, static_cast<std::size_t>(count));
        else if (count == 0)
            CloseIfOpen(fd);
        else if (errno != EINTR)
            break;
    }
}

} // namespace

Child::~Child()
{
    Kill();
}

// Can be called again on the same object: the earlier child is killed and its text dropped first.
// A given environment replaces the system's and is not added to it.
bool Child::Start(const std::string& program, const std::vector<std::string>& arguments,
                  const std::optional<Environment>& environment)
{
    Kill();
    said_.clear();
    saidOnError_.clear();
    signal_ = 0;
    exitCode_ = 0;
    int outputPipe[2];
    int errorPipe[2];
    // Close-on-exec leaves the child only the copies made by dup2 below. A stray write end in this
    // or another child would hold back the end of the pipe.
    if (pipe2(outputPipe, O_CLOEXEC) != 0)
        return false;
    if (pipe2(errorPipe, O_CLOEXEC) != 0) {
        close(outputPipe[0]);
        close(outputPipe[1]);
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outputPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorPipe[1], STDERR_FILENO);

    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    // The pointers are taken once the words are complete, since a growing vector may move its
    // strings.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<std::string> settings;
    for (const auto& [name, value] : environment ? *environment : SystemEnvironment())
        settings.push_back(name + '=' + value);
    std::vector<char*> envp;
    for (std::string& setting : settings)
        envp.push_back(setting.data());
    envp.push_back(nullptr);

    const int failed = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held a write end, the pipes would never report their end.
    close(outputPipe[1]);
    close(errorPipe[1]);
    output_ = outputPipe[0];
    error_ = errorPipe[0];
    fcntl(output_, F_SETFL, O_NONBLOCK);
    fcntl(error_, F_SETFL, O_NONBLOCK);
    if (failed != 0) {
        // The failure is made to look like a program that ended with status 127, as shells report
        // it, so HowItEnded can tell the reason.
        pid_ = -1;
        CloseIfOpen(output_);
        CloseIfOpen(error_);
        saidOnError_ = program + " could not be started: " + std::strerror(failed);
        exitCode_ = 127;
        ended_ = true;
        return false;
    }
    ended_ = false;
    // Through the system call: not every C library has a function for it.
    pidfd_ = static_cast<int>(syscall(SYS_pidfd_open, pid_, 0));
    return true;
}

// One round of waiting, up to timeout milliseconds. It returns at the first output or event, so
// callers loop and work out the time left.
void Child::Pump(int timeout)
{
    pollfd watched[3];
    // Closed pipes are left out; a pipe at its end would wake poll at once each time.
    nfds_t count = 0;
    for (const int fd : {output_, error_, ended_ ? -1 : pidfd_})
        if (fd >= 0)
            watched[count++] = {fd, POLLIN, 0};
    // Without a pidfd (a kernel before 5.3) the end is looked for now and then.
    if (!ended_ && pidfd_ < 0)
        timeout = std::min(timeout, 10);
    poll(watched, count, timeout);
    Drain(output_, said_);
    Drain(error_, saidOnError_);
    Reap();
}

void Child::Reap()
{
    if (ended_ || pid_ < 0)
        return;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_)
        NoteEnd(status);
}

// A child that exits with 3 leaves signal 0 and code 3; one killed by SIGKILL leaves signal 9 and
// code 0. So code 0 alone does not mean a normal exit.
void Child::NoteEnd(int status)
{
    ended_ = true;
    signal_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 0;
    CloseIfOpen(pidfd_);
    // What it wrote before it ended is in the pipes still.
    Drain(output_, said_);
    // A process started by the child may still hold the pipe; Drain then returns with what is
    // there and leaves it open.
    Drain(error_, saidOnError_);
}

bool Child::Running()
{
    Pump(0);
    return !ended_;
}

bool Child::WaitForEnd(int timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    while (!ended_) {
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            // A last look without waiting, so that even a timeout of 0 notices a child that has
            // already ended.
            Pump(0);
            break;
        }
        Pump(static_cast<int>(left.count()));
    }
    return ended_;
}

// Text already gathered is searched before the end or the time is checked, so lines can still be
// taken after the child has ended. A last line without a newline stays for TakeOutput.
std::optional<std::string> Child::TakeLine(int timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    for (;;) {
        const std::size_t end = said_.find('\n');
        if (end != std::string::npos) {
            std::string line = said_.substr(0, end);
            said_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (ended_ || output_ < 0 || left.count() <= 0)
            return std::nullopt;
        Pump(static_cast<int>(left.count()));
    }
}

std::string Child::TakeOutput()
{
    Pump(0);
    return std::exchange(said_, {});
}

std::string Child::TakeError()
{
    Pump(0);
    return std::exchange(saidOnError_, {});
}

// Only asks the child to end; WaitForEnd tells whether it did.
void Child::Terminate()
{
    if (!ended_ && pid_ > 0)
        kill(pid_, SIGTERM);
}

// Returns only when the child is reaped, so none is left as a zombie. The text gathered stays
// available, and a repeated call does nothing.
void Child::Kill()
{
    if (!ended_ && pid_ > 0) {
        kill(pid_, SIGKILL);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
        NoteEnd(status);
    }
    CloseIfOpen(pidfd_);
    CloseIfOpen(output_);
    CloseIfOpen(error_);
}

// The condition comes first, so one that already holds succeeds even if the child has ended. It is
// tried again about every 50 milliseconds, and that wait gathers output too.
bool WaitWhileRunning(Child& child, const std::function<bool()>& condition, int timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout);
    while (!condition()) {
        if (!child.Running() || std::chrono::steady_clock::now() > deadline)
            return false;
        child.WaitForEnd(50);
    }
    return true;
}

// Takes the gathered text with it, so a second call no longer shows it.
std::string HowItEnded(Child& child)
{
    std::string how;
    if (child.Running())
        how = "still runs";
    else if (child.Signalled())
        how = "was killed by signal " + std::to_string(child.Signal());
    else
        how = "ended with status " + std::to_string(child.ExitCode());
    const std::string said = child.TakeError() + child.TakeOutput();
    return how + (said.empty() ? std::string(" and said nothing") : " and said:\n" + said);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

TemporaryFolder::TemporaryFolder()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/recognizer-test-XXXXXX";
    // mkdtemp writes the chosen name into the pattern. On failure path_ stays empty, and the
    // destructor then removes nothing.
    if (mkdtemp(pattern.data()))
        path_ = pattern;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    if (!path_.empty())
        std::filesystem::remove_all(path_, ignored);
}

// A file that cannot be opened gives an empty string, just as an empty file does.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
