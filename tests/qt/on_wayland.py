#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Runs a command as a client of a Wayland compositor of its own, and ends
with the command's status.

    on_wayland.py SCREEN COMMAND [ARGUMENTS...]

The compositor is Weston on an X server of its own (Xvfb, its screen
SCREEN, "1280x1024x24" say), drawing on the processor: Weston's headless
backend has no seat, so no window there is ever made active, where its X11
backend takes its seat from that server. The command gets a runtime folder
of its own, WAYLAND_DISPLAY, and QT_QPA_PLATFORM=wayland, and no DISPLAY.
Each server is waited for until it says it is ready or ends, and ends with
the command, or with this script however it ends."""

import ctypes
import os
import select
import signal
import socket
import subprocess
import sys
import tempfile
import time

# Long enough for a loaded machine; either server that ends is noticed at once.
READY_SECONDS = 60
PR_SET_PDEATHSIG = 1


def die_with_parent():
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGKILL)


def start(command, env, log, **options):
    return subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT, preexec_fn=die_with_parent,
                            **options)


def ready(server, source, name, log_path):
    """What the server said on `source` once ready: a datagram on a socket,
    or a line on a pipe, which may come in more than one write (Xvfb writes
    its number, then the line's end, and ends should the pipe close between).
    Exits saying why where the server ended or was not ready in time."""
    ended = os.pidfd_open(server.pid)
    deadline = time.monotonic() + READY_SECONDS
    said = b''
    try:
        while not said.endswith(b'\n') and time.monotonic() < deadline:
            readable, _, _ = select.select([source, ended], [], [], max(0, deadline - time.monotonic()))
            if source not in readable:
                break
            if isinstance(source, socket.socket):
                said = source.recv(64) + b'\n'
            else:
                more = os.read(source, 64)
                if not more:
                    break
                said += more
    finally:
        os.close(ended)
    if not said.endswith(b'\n'):
        with open(log_path, errors='replace') as log:
            how = 'ended with status {}'.format(server.poll()) if server.poll() is not None else \
                'was not ready within {} s'.format(READY_SECONDS)
            sys.exit('on_wayland.py: {} {}: {}'.format(name, how, log.read().strip()[-2000:]))
    return said.decode().strip()


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    screen, command = sys.argv[1], sys.argv[2:]
    width, height = (int(n) for n in screen.split('x')[:2])
    servers = []
    with tempfile.TemporaryDirectory(prefix='on-wayland-') as runtime:
        os.chmod(runtime, 0o700)
        try:
            x_log_path = os.path.join(runtime, 'xvfb.log')
            # Xvfb writes its display's number once it takes connections.
            display_read, display_write = os.pipe()
            with open(x_log_path, 'w') as x_log:
                servers.append(start(['Xvfb', '-displayfd', str(display_write), '-nolisten', 'tcp', '-screen', '0',
                                      screen], os.environ, x_log, pass_fds=[display_write]))
            os.close(display_write)
            display = ':' + ready(servers[-1], display_read, 'Xvfb', x_log_path)
            os.close(display_read)

            # Weston says READY=1 on the notification socket once it takes clients.
            notify_path = os.path.join(runtime, 'notify')
            notify = socket.socket(socket.AF_UNIX, socket.SOCK_DGRAM)
            notify.bind(notify_path)
            weston_env = dict(os.environ, XDG_RUNTIME_DIR=runtime, DISPLAY=display, NOTIFY_SOCKET=notify_path)
            weston_log_path = os.path.join(runtime, 'weston.log')
            with open(weston_log_path, 'w') as weston_log:
                servers.append(start(['weston', '--backend=x11-backend.so', '--socket=wayland-test', '--no-config',
                                      '--idle-time=0', '--modules=systemd-notify.so', '--use-pixman',
                                      '--width={}'.format(width), '--height={}'.format(height - 24)],
                                     weston_env, weston_log))
            ready(servers[-1], notify, 'Weston', weston_log_path)
            notify.close()

            client_env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY='wayland-test',
                              QT_QPA_PLATFORM='wayland')
            client_env.pop('DISPLAY', None)
            client = subprocess.run(command, env=client_env, preexec_fn=die_with_parent)
            if client.returncode < 0:
                print('on_wayland.py: {} ended by signal {}'.format(command[0], -client.returncode), file=sys.stderr)
                return 1
            return client.returncode
        finally:
            for server in reversed(servers):
                server.terminate()
                server.wait()


if __name__ == '__main__':
    sys.exit(main())
