// SPDX-License-Identifier: MIT
// An X display of the test's own that passes a client's conversation on to a
// real server, and cuts the connection right after the server's N-th message
// to it (the set-up reply counting as the first): a chosen point of the
// conversation, hit the same way on every run.
#pragma once

#include "ProgramProcess.h"

#include <atomic>
#include <thread>

class XProxy
{
public:
    // Cut after `cutAfter` messages of the server's; never when it is negative.
    XProxy(const QString& serverDisplay, int cutAfter);
    ~XProxy();
    XProxy(const XProxy&) = delete;
    XProxy& operator=(const XProxy&) = delete;

    bool Listening() const { return listener_ >= 0; }
    QString Display() const { return display_.Name(); }
    // The server's messages passed on so far.
    int MessagesPassed() const { return passed_; }

private:
    void Run();
    void Relay(int client, int server);

    FreeDisplay display_;
    QByteArray serverPath_;
    QByteArray socketPath_;
    int cutAfter_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    std::atomic<int> passed_ = 0;
    std::thread thread_;
};
