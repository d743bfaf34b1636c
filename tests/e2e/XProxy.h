// SPDX-License-Identifier: MIT
// An X display of the test's own that passes every client's conversation on
// to a real server, and cuts a client's connection right after the server's
// N-th message to it (the set-up reply counting as the first): a chosen
// point of the conversation, hit the same way on every run.
#pragma once

#include "ProgramProcess.h"

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class XProxy
{
public:
    // Cut after `cutAfter` messages of the server's to a client; never when
    // it is negative. Once a client is cut the display takes no new ones.
    XProxy(const std::string& serverDisplay, int cutAfter);
    ~XProxy();
    XProxy(const XProxy&) = delete;
    XProxy& operator=(const XProxy&) = delete;

    bool Listening() const { return listener_ >= 0; }
    std::string Display() const { return display_.Name(); }
    // The server's messages passed on to the first client so far.
    int MessagesPassed() const;
    // Where each client's conversation stands, for a failure's message.
    std::string Conversation() const;

    struct Connection;

private:
    void Run();
    void Accept();
    void Serve(Connection& connection, short clientEvents, short serverEvents);

    FreeDisplay display_;
    std::string serverPath_;
    std::string socketPath_;
    int cutAfter_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    // Touched by the proxy's thread; read under the lock by the test's.
    mutable std::mutex lock_;
    std::list<std::unique_ptr<Connection>> connections_;
    std::thread thread_;
};
