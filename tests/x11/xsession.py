#!/usr/bin/python3
"""An X server of its own (Xvfb), with or without a window manager.

As a program:  xsession.py [--wm openbox] -- COMMAND [ARGS...]
runs COMMAND on the server (DISPLAY set, Qt on its xcb platform) and ends
with its exit status. An X server or window manager that cannot start fails
with a message and exit status 1. Other tests import start().
"""
import atexit
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

STEP_SECONDS = 15


def spawn(children, command, **kwargs):
    """Starts command in a process group of its own, added to children."""
    kwargs.setdefault("stdin", subprocess.DEVNULL)
    p = subprocess.Popen(command, start_new_session=True, **kwargs)
    children.append(p)
    return p


def stop_all(children):
    """Ends every group in children, newest first (SIGTERM, then SIGKILL
    after 5 s), and empties the list."""
    for p in reversed(children):
        if p.poll() is None:
            try:
                os.killpg(p.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
    for p in children:
        try:
            p.wait(5)
        except subprocess.TimeoutExpired:
            os.killpg(p.pid, signal.SIGKILL)
    children.clear()


class Session:
    server_options = []  # more of Xvfb's options

    def __init__(self):
        self.children = []
        self.home = tempfile.mkdtemp(prefix="xsession-")
        self.display = None
        self.retrying = False  # a failure while starting is tried afresh

    def env(self, **more):
        env = dict(os.environ, DISPLAY=self.display, QT_QPA_PLATFORM="xcb", **more)
        # With a display and no session bus, libdbus starts a bus of its own
        # through the X server (autolaunch), which outlives the test: none.
        env.setdefault("DBUS_SESSION_BUS_ADDRESS", "unix:path=%s/no-bus" % self.home)
        return env

    def spawn(self, command, **kwargs):
        return spawn(self.children, command, **kwargs)

    def stop(self):
        stop_all(self.children)
        shutil.rmtree(self.home, ignore_errors=True)

    def fail(self, message):
        self.stop()
        if self.retrying:
            raise StartFailed(message)
        print("FAIL: " + message, flush=True)
        sys.exit(1)

    def xprop(self, *args):
        """xprop's answer, or None where it fails (a window gone)."""
        try:
            r = subprocess.run(["xprop"] + list(args), env=self.env(), capture_output=True, text=True,
                               timeout=STEP_SECONDS)
        except subprocess.TimeoutExpired:
            self.fail("xprop %s did not answer in %d s" % (" ".join(args), STEP_SECONDS))
        return r.stdout if r.returncode == 0 else None

    def start_server(self):
        if not shutil.which("Xvfb"):
            self.fail("Xvfb is missing: tools/setup installs xvfb")
        read_end, write_end = os.pipe()
        server = self.spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp"] + self.server_options, pass_fds=(write_end,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        end = time.monotonic() + STEP_SECONDS
        os.set_blocking(read_end, False)
        while not number.endswith(b"\n"):
            try:
                number += os.read(read_end, 16)
            except BlockingIOError:
                pass
            if server.poll() is not None or time.monotonic() > end:
                self.fail("Xvfb did not start (%s)" % ("it ended with status %s" % server.returncode
                                                        if server.poll() is not None else "no display in %d s"
                                                        % STEP_SECONDS))
            time.sleep(0.02)
        os.close(read_end)
        self.display = ":" + number.decode().strip()

    def start_window_manager(self, name):
        if name != "openbox":
            self.fail("no window manager called %s" % name)
        for tool, package in (("openbox", "openbox"), ("xprop", "x11-utils"), ("xdotool", "xdotool")):
            if not shutil.which(tool):
                self.fail("%s is missing: tools/setup installs %s" % (tool, package))
        log = os.path.join(self.home, "openbox.log")
        wm = self.spawn(["openbox", "--sm-disable"], env=self.env(HOME=self.home), stdout=subprocess.DEVNULL,
                        stderr=open(log, "w"))
        end = time.monotonic() + STEP_SECONDS
        while "window id" not in (self.xprop("-root", "_NET_SUPPORTING_WM_CHECK") or ""):
            if wm.poll() is not None or time.monotonic() > end:
                with open(log, errors="replace") as f:
                    said = f.read().strip()
                self.fail("openbox did not start (%s)%s" % (
                    "it ended with status %s" % wm.returncode if wm.poll() is not None
                    else "it took no charge of the screen in %d s" % STEP_SECONDS, ":\n" + said if said else ""))
            time.sleep(0.05)


class StartFailed(Exception):
    pass


def start(window_manager=None, attempts=3):
    """A server (and window manager) started; X servers that other tests
    start and stop at the same moment can make either miss its display now
    and then, so a failed start is tried afresh before it fails the test."""
    for attempt in range(1, attempts + 1):
        session = Session()
        session.retrying = attempt < attempts
        # Nothing it started outlives it: not on an error, nor on a time-out's
        # SIGTERM.
        atexit.register(session.stop)
        def stopped(number, frame, s=session):
            s.retrying = False
            s.fail("stopped by signal %d" % number)
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
            signal.signal(sig, stopped)
        try:
            session.start_server()
            if window_manager:
                session.start_window_manager(window_manager)
        except StartFailed as failed:
            print("start %d failed (%s); trying again" % (attempt, failed), flush=True)
            continue
        session.retrying = False
        return session


def main():
    args = sys.argv[1:]
    wm = None
    if args[:1] == ["--wm"]:
        wm, args = args[1], args[2:]
    if args[:1] == ["--"]:
        args = args[1:]
    if not args:
        print(__doc__)
        sys.exit(2)
    session = start(wm)
    status = session.spawn(args, env=session.env()).wait()
    session.stop()
    sys.exit(status)


if __name__ == "__main__":
    main()
