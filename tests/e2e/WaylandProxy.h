// SPDX-License-Identifier: MIT
// A Wayland display of the test's own that passes every client's
// conversation on to a real compositor, files passed along included, and
// cuts a client's connection right after the compositor's N-th message to
// it: a chosen point of the conversation, hit the same way on every run.
#pragma once

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class WaylandProxy
{
public:
    // Listens as `name` in `runtimeDirectory` for the compositor that
    // listens as `compositor` there. Cut after `cutAfter` messages of the
    // compositor's to a client; never when it is negative. Once a client is
    // cut the display takes no new ones.
    WaylandProxy(const std::string& runtimeDirectory, const std::string& compositor, const std::string& name,
                 int cutAfter);
    ~WaylandProxy();
    WaylandProxy(const WaylandProxy&) = delete;
    WaylandProxy& operator=(const WaylandProxy&) = delete;

    bool Listening() const { return listener_ >= 0; }
    // The compositor's messages passed on to the first client so far.
    int MessagesPassed() const;
    // The first client's frames so far: commits of a surface with a buffer
    // attached, as its requests tell.
    int FramesCommitted() const;
    // Where each client's conversation stands, for a failure's message.
    std::string Conversation() const;

    struct Connection;

private:
    void Run();
    void Accept();
    void Serve(Connection& connection, short clientEvents, short compositorEvents);
    void StopListening();

    std::string compositorPath_;
    std::string socketPath_;
    int cutAfter_;
    int listener_ = -1;
    int stopPipe_[2] = {-1, -1};
    // Touched by the proxy's thread; read under the lock by the test's.
    mutable std::mutex lock_;
    std::list<std::unique_ptr<Connection>> connections_;
    std::thread thread_;
};
