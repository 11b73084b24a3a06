#!/usr/bin/python3
"""A Wayland compositor of its own: weston's headless backend, listening on
a socket in a runtime directory of its own (0700), with an X server of its
own beside it where a test asks for one (as XWayland stands beside the
compositor on a Wayland desktop). Tests import start(); nothing it started
outlives the test: not on an error, nor on a time-out's SIGTERM. A
compositor that cannot start fails with a message and exit status 1.
"""
import atexit
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import xsession  # noqa: E402

STEP_SECONDS = 15
SOCKET = "wayland-cubeteer"


class Session:
    def __init__(self):
        self.children = []
        self.runtime = tempfile.mkdtemp(prefix="weston-")  # 0700, as XDG_RUNTIME_DIR must be
        self.x = None  # the X server's session, where one was asked for
        self.log_path = os.path.join(self.runtime, "weston.log")

    def env(self, **more):
        """The program's environment: the compositor's socket, the X server's
        display where there is one, no platform named (more= names one)."""
        env = self.x.env() if self.x else dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DEBUG") + (() if self.x else ("DISPLAY",)):
            env.pop(name, None)
        env.update(XDG_RUNTIME_DIR=self.runtime, WAYLAND_DISPLAY=SOCKET, **more)
        return env

    def spawn(self, command, **kwargs):
        return xsession.spawn(self.children, command, **kwargs)

    def stop(self):
        xsession.stop_all(self.children)
        if self.x:
            self.x.stop()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def fail(self, message):
        self.stop()
        print("FAIL: " + message, flush=True)
        sys.exit(1)

    def log(self):
        """What weston has said so far."""
        try:
            with open(self.log_path, errors="replace") as f:
                return f.read().strip()
        except FileNotFoundError:
            return ""

    def check_plugin(self, printed):
        """Fails with the reason where the program printed that Qt's Wayland
        platform plugin is missing or could not reach weston."""
        if 'Could not find the Qt platform plugin "wayland"' in printed:
            self.fail("Qt's Wayland platform plugin is missing: tools/setup installs qt6-wayland:\n" + printed)
        if 'Could not load the Qt platform plugin "wayland"' in printed:
            self.fail("Qt's Wayland platform plugin could not reach weston:\n%s\nweston said:\n%s"
                      % (printed, self.log()))

    def start_compositor(self):
        if not shutil.which("weston"):
            self.fail("weston is missing: tools/setup installs weston")
        # No weston.ini of the user's; never idle, so the output keeps
        # drawing and the windows stay exposed.
        weston = self.spawn(["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--no-config",
                             "--idle-time=0"],
                            env=dict({k: v for k, v in os.environ.items() if k != "WAYLAND_DISPLAY"},
                                     XDG_RUNTIME_DIR=self.runtime, HOME=self.runtime),
                            stdout=subprocess.DEVNULL, stderr=open(self.log_path, "w"))
        socket = os.path.join(self.runtime, SOCKET)
        end = time.monotonic() + STEP_SECONDS
        while not os.path.exists(socket):
            if weston.poll() is not None or time.monotonic() > end:
                said = self.log()
                self.fail("weston did not start (%s)%s" % (
                    "it ended with status %s" % weston.returncode if weston.poll() is not None
                    else "no socket in %d s" % STEP_SECONDS, ":\n" + said if said else ""))
            time.sleep(0.02)


class XServer(xsession.Session):
    """Xvfb that does not reset when its last client leaves (-noreset): the
    program connecting just as a short-lived client (xprop, xdotool) left was
    hung up on while the server reset, now and then, and fell back to
    Wayland."""
    server_options = ["-noreset"]


def start(with_x=False):
    """The compositor started; with_x: an X server (Xvfb) beside it."""
    session = Session()
    atexit.register(session.stop)

    def stopped(number, frame):
        session.fail("stopped by signal %d" % number)
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, stopped)
    if with_x:
        session.x = XServer()
        session.x.start_server()
    session.start_compositor()
    return session
