"""A private desktop for the tests that read the program as a screen reader
does: the accessibility bus with its registry, an X server of its own, the
processes a test starts, and a failure that stops them all.

Run inside a private session bus (dbus-run-session). Every failure, one of
the set-up included, ends the test with a message and exit status 1.
"""
import os
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import xsession  # noqa: E402

STEP_SECONDS = 15

children = []
_x_session = None
# Run before a failure ends the test, to keep what tells why.
on_failure = []


def fail(message):
    print("FAIL: " + message, flush=True)
    for keep in on_failure:
        keep()
    stop()
    os._exit(1)


def stop():
    for p in reversed(children):
        try:
            os.killpg(p.pid, 15) if p.pid == os.getpgid(p.pid) else p.terminate()
        except ProcessLookupError:
            pass
    for p in children:
        try:
            p.wait(timeout=5)
        except subprocess.TimeoutExpired:
            p.kill()
    if _x_session:
        _x_session.stop()


def need(path, package):
    if not os.access(path, os.X_OK):
        fail("%s is missing: tools/setup installs %s" % (path, package))


def start(command, **options):
    """A process of the test, in a group of its own so that its children go with it."""
    options.setdefault("stdin", subprocess.DEVNULL)
    options.setdefault("stdout", subprocess.DEVNULL)
    options.setdefault("stderr", subprocess.DEVNULL)
    process = subprocess.Popen(command, start_new_session=True, **options)
    children.append(process)
    return process


def start_bus():
    if "DBUS_SESSION_BUS_ADDRESS" not in os.environ:
        fail("no session bus: run this under dbus-run-session")
    need("/usr/libexec/at-spi-bus-launcher", "at-spi2-core")
    need("/usr/libexec/at-spi2-registryd", "at-spi2-core")
    launcher = start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
    end = time.monotonic() + STEP_SECONDS
    while subprocess.call(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                           "org.a11y.Bus.GetAddress"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) != 0:
        if time.monotonic() > end or launcher.poll() is not None:
            fail("the accessibility bus did not start")
        time.sleep(0.1)
    start(["/usr/libexec/at-spi2-registryd"])


def start_display(window_manager=None):
    """Qt's offscreen platform has no accessibility bridge: an X server of its
    own, with a window manager where asked (openbox), as tests/x11 starts it."""
    global _x_session
    _x_session = xsession.start(window_manager)
    # Its failure, or a time-out's signal, stops what this test started too.
    _x_session.fail = fail
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, lambda number, frame: fail("stopped by signal %d" % number))
    return _x_session.display


def program_environment(display):
    return dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1", QT_QPA_PLATFORM="xcb",
                DISPLAY=display)
