#!/usr/bin/python3
"""Which platform the program itself comes up on, on a Wayland desktop with
XWayland: weston's headless backend and an X server (Xvfb) beside it,
WAYLAND_DISPLAY and DISPLAY both set.

usage: platformchoice.py CUBETEER

- No platform named: X11, as the program places its windows. A window of
  its own shows on the X server, and it never speaks to the compositor
  (libwayland's WAYLAND_DEBUG log stays empty); nothing else is printed.
- QT_QPA_PLATFORM=wayland, the player's choice: Wayland. Its first window
  opens on the compositor under the program's desktop file name, and none
  on the X server.
Each run ends by a signal once seen; quitting through the program's own
question is the wayland_smoke test's. A compositor or X server that cannot
start fails with its reason.
"""
import os
import shutil
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import westonsession  # noqa: E402

WAIT_SECONDS = 15
TOPLEVEL = 'set_app_id("org.example.Cubeteer")'

if not shutil.which("xdotool"):
    print("FAIL: xdotool is missing: tools/setup installs xdotool", flush=True)
    sys.exit(1)
session = westonsession.start(with_x=True)


def x_windows():
    """The program's windows on the X server, by their class."""
    try:
        r = subprocess.run(["xdotool", "search", "--classname", "^cubeteer$"], env=session.env(),
                           capture_output=True, text=True, timeout=WAIT_SECONDS)
    except subprocess.TimeoutExpired:
        session.fail("xdotool did not answer in %d s" % WAIT_SECONDS)
    return r.stdout.split()


def run(name, seen, **env):
    """Starts the program, waits for seen(printed) to hold, ends it and
    returns what it printed."""
    printed_path = os.path.join(session.runtime, name + ".err")
    program = session.spawn([sys.argv[1]], env=session.env(WAYLAND_DEBUG="client", **env),
                            stdout=subprocess.DEVNULL, stderr=open(printed_path, "w"))

    def printed():
        with open(printed_path, errors="replace") as f:
            return f.read()
    end = time.monotonic() + WAIT_SECONDS
    while not seen(printed()):
        if program.poll() is not None or time.monotonic() > end:
            said = printed().strip()
            session.check_plugin(said)
            session.fail("%s: the program %s%s" % (
                name, "ended with status %s" % program.returncode if program.poll() is not None
                else "was not seen in %d s" % WAIT_SECONDS, ":\n" + said[-3000:] if said else ""))
        time.sleep(0.05)
    windows = x_windows()
    os.killpg(program.pid, signal.SIGTERM)
    program.wait(5)
    return printed(), windows


# What a player gets without naming a platform.
printed, windows = run("default", lambda printed: x_windows() or "wl_display" in printed)
if "wl_display" in printed:
    said = "\n".join(line for line in printed.splitlines() if not line.startswith("["))
    session.fail("default: the program came up on Wayland where an X server stood beside the compositor "
                 "(the program places its windows, which only X11 lets it do)%s" % (":\n" + said if said else ""))
if printed.strip():
    session.fail("default: the program printed on its way, where nothing is expected:\n" + printed.strip())
print("default: on X11 (windows %s on the X server), no word to the compositor" % " ".join(windows), flush=True)

# The player's choice stands.
printed, windows = run("wayland", lambda printed: TOPLEVEL in printed or x_windows(), QT_QPA_PLATFORM="wayland")
if windows:
    session.fail("wayland: the program, asked for Wayland, opened windows on the X server: " + " ".join(windows))
print("wayland: on Wayland as asked, its first window named by its desktop file", flush=True)

session.stop()
print("PASS")
