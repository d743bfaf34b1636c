// SPDX-License-Identifier: MIT
// A child process of the test, over POSIX alone: started with an environment
// of the test's choosing, its standard output and error gathered as they
// come, and waited for through a descriptor of its own (a pidfd), so that a
// wait notices at once when it ended.
#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using Environment = std::map<std::string, std::string>;

// The test process's own environment.
Environment SystemEnvironment();

class Child
{
public:
    Child() = default;
    ~Child();
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    // Starts `program`, looked for on PATH where it names no folder, with the
    // environment given or else the test process's own; standard input is
    // /dev/null. False, saying why in what HowItEnded tells, when it could not.
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::optional<Environment>& environment = std::nullopt);

    bool Running();
    // Waits up to `timeout` milliseconds for the child to end; whether it has.
    bool WaitForEnd(int timeout);
    // Waits up to `timeout` milliseconds for a whole line on standard output,
    // and takes it; none where the child ended or the time ran out first.
    std::optional<std::string> TakeLine(int timeout);

    // Once it has ended: killed by a signal, and which, or else its status.
    bool Signalled() const { return signal_ != 0; }
    int Signal() const { return signal_; }
    int ExitCode() const { return exitCode_; }

    // What it has said so far, taken: read again, it is gone.
    std::string TakeOutput();
    std::string TakeError();

    void Terminate();
    // Kills it and waits for its end.
    void Kill();

private:
    // Reads what has come and notes an end, waiting up to `timeout` ms for either.
    void Pump(int timeout);
    void Reap();
    // Its status as waitpid gave it, and what it wrote before it ended.
    void NoteEnd(int status);

    pid_t pid_ = -1;
    int pidfd_ = -1;
    int output_ = -1;
    int error_ = -1;
    bool ended_ = true;
    int signal_ = 0;
    int exitCode_ = 0;
    std::string said_;
    std::string saidOnError_;
};

// Waits until the condition holds, and gives up at once when the child
// ends: the pause between looks is a wait for its end.
bool WaitWhileRunning(Child& child, const std::function<bool()>& condition, int timeout);

// How a child stands or ended, and what it said, for a failure's message.
std::string HowItEnded(Child& child);

// The text's lines, empty ones left out.
std::vector<std::string> Lines(const std::string& text);

// A folder of the test's own, removed with all it holds when this goes.
class TemporaryFolder
{
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }
    std::string FilePath(const std::string& name) const { return path_ + '/' + name; }

private:
    std::string path_;
};

// The file's bytes; empty where it cannot be read.
std::string ReadFile(const std::string& path);
