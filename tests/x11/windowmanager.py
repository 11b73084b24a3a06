#!/usr/bin/python3
"""The fixed-size windows under a real window manager (openbox on Xvfb).

usage: windowmanager.py WMDRIVER

For About, Alarm Set, Help, a message box and an input box, opened through
the program (tests/x11/wmdriver.cpp): checks the hints the program sets
(window type, owner, fixed size, Motif hints asking for no minimize or
maximize button) and what openbox makes of them, then minimizes the window
as its minimize button does and brings it back the way a player can: Alt+Tab,
which openbox's window cycle offers for minimized windows too, or F1 for
help, which the program restores. A box brought back takes the keys that
answer it. Any failure, an X server or openbox that cannot start included,
ends with a message and exit status 1.
"""
import os
import queue
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import xsession  # noqa: E402

WAIT_SECONDS = 10
MWM_FUNC_ALL, MWM_FUNC_MINIMIZE, MWM_FUNC_MAXIMIZE = 0x1, 0x8, 0x10
MWM_DECOR_ALL, MWM_DECOR_MINIMIZE, MWM_DECOR_MAXIMIZE = 0x1, 0x20, 0x40

# name, how it opens, its window, whether the main window owns it, the way
# back after a minimize, the keys that answer it (none: closed as its close
# box does)
WINDOWS = [
    ("About", ["trigger mnuAbout"], "frmAbout", True, "alt+Tab", []),
    ("Alarm Set", ["trigger mnuClock", "trigger mnuAlarm"], "frmAlarm", True, "alt+Tab", []),
    ("Help", ["trigger mnuCubeteerHelp"], "frmHelp", False, "F1", []),
    ("a message box", ["trigger mnuExit"], "MsgBox", True, "alt+Tab", ["Escape"]),
    ("an input box", ["type txtDiceNum x"], "InputBox", True, "alt+Tab", ["ctrl+a", "3", "Return"]),
]

session = xsession.start("openbox")
failures = []


def fail(message):
    session.fail(message)


errors = os.path.join(session.home, "driver.log")
driver = session.spawn([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=open(errors, "w"),
                       env=session.env(), text=True)
answers = queue.Queue()
threading.Thread(target=lambda: [answers.put(line.strip()) for line in driver.stdout], daemon=True).start()


def answer(what, seconds=WAIT_SECONDS):
    try:
        return answers.get(timeout=seconds)
    except queue.Empty:
        with open(errors, errors="replace") as f:
            said = f.read().strip()
        fail("the program did not answer %s in %d s%s%s" % (
            what, seconds, " (it ended with status %s)" % driver.returncode if driver.poll() is not None else "",
            ":\n" + said if said else ""))


def ask(command):
    driver.stdin.write(command + "\n")
    driver.stdin.flush()
    return answer(command)


def wait_for(ready, what):
    end = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < end:
        result = ready()
        if result:
            return result
        time.sleep(0.05)
    fail("waited %d s for %s" % (WAIT_SECONDS, what))


def window(name):
    reply = ask("window " + name)
    return int(reply) if reply.isdigit() else None


def state(wid):
    """Normal, Iconic or None (not managed), from WM_STATE."""
    said = session.xprop("-id", str(wid), "WM_STATE") or ""
    for line in said.splitlines():
        if "window state:" in line:
            return line.split(":")[1].strip()
    return None


def active():
    said = session.xprop("-root", "_NET_ACTIVE_WINDOW") or ""
    return int(said.split("#")[1], 16) if "#" in said else 0


def key(*keys):
    """Presses each key (a chord such as alt+Tab held and let go as a player does)."""
    for k in keys:
        *held, last = k.split("+")
        command = ["xdotool"]
        for h in held:
            command += ["keydown", h, "sleep", "0.05"]
        command += ["key", last]
        for h in reversed(held):
            command += ["sleep", "0.05", "keyup", h]
        if subprocess.call(command, env=session.env(), timeout=WAIT_SECONDS) != 0:
            fail("xdotool could not press %s" % k)


def check(condition, message):
    if not condition:
        failures.append(message)
        print("  FAILED: " + message, flush=True)
    return condition


def hints(name, wid, owned, main):
    said = session.xprop("-id", str(wid), "_NET_WM_WINDOW_TYPE", "WM_TRANSIENT_FOR", "WM_NORMAL_HINTS",
                         "_MOTIF_WM_HINTS", "_NET_WM_ALLOWED_ACTIONS") or ""
    lines = said.splitlines()

    def value(prop):
        return next((ln.split("=", 1)[1].strip() for ln in lines if ln.startswith(prop + "(")), "")

    kind = value("_NET_WM_WINDOW_TYPE").split(",")[0].strip()
    check(kind == ("_NET_WM_WINDOW_TYPE_DIALOG" if owned else "_NET_WM_WINDOW_TYPE_NORMAL"),
          "%s is a window of type %s" % (name, kind))
    owner = next((ln for ln in lines if ln.startswith("WM_TRANSIENT_FOR")), "")
    check(("# 0x%x" % main in owner) if owned else "#" not in owner,
          "%s: owner %s, wanted %s" % (name, owner.strip(), "the main window" if owned else "none"))
    least = next((ln.split(":")[1].strip() for ln in lines if "minimum size" in ln), None)
    most = next((ln.split(":")[1].strip() for ln in lines if "maximum size" in ln), None)
    check(least and least == most, "%s is not of a fixed size: from %s to %s" % (name, least, most))
    motif = [int(v, 16) for v in value("_MOTIF_WM_HINTS").split(",") if v.strip()]
    flags, functions, decorations = (motif + [0, 0, 0])[:3]
    if flags & 1:
        check(not functions & (MWM_FUNC_ALL | MWM_FUNC_MINIMIZE | MWM_FUNC_MAXIMIZE),
              "%s asks for the functions 0x%x" % (name, functions))
    if flags & 2:
        check(not decorations & (MWM_DECOR_ALL | MWM_DECOR_MINIMIZE | MWM_DECOR_MAXIMIZE),
              "%s asks for the buttons 0x%x" % (name, decorations))
    check(flags & 3, "%s sets no Motif hints" % name)
    actions = [a.strip().replace("_NET_WM_ACTION_", "") for a in value("_NET_WM_ALLOWED_ACTIONS").split(",")]
    # openbox keeps minimize for every window with a title bar; a fixed
    # size is what takes maximize and resize away.
    check(not {"RESIZE", "MAXIMIZE_HORZ", "MAXIMIZE_VERT"} & set(actions),
          "openbox offers %s for %s" % (", ".join(actions), name))
    print("%s: %s, owner %s, %s, Motif 0x%x 0x%x 0x%x; openbox allows %s" % (
        name, kind.replace("_NET_WM_WINDOW_TYPE_", ""), "main" if owned else "none", least, flags, functions,
        decorations, " ".join(actions)), flush=True)


if answer("its start", 30) != "ready":
    fail("the program did not start")
main = wait_for(lambda: window("frmMDIMain"), "the main window")
wait_for(lambda: state(main) == "Normal", "the main window to show")

for name, opening, wname, owned, way_back, keys in WINDOWS:
    print("== " + name, flush=True)
    # The player opens it from the main window.
    wait_for(lambda: active() == main, "the main window to take the keys")
    for command in opening:
        reply = ask(command)
        if reply != "ok":
            fail("%s: %s" % (command, reply))
        time.sleep(0.2)
    wid = wait_for(lambda: window(wname), name + " to open")
    wait_for(lambda: state(wid) == "Normal", name + " to show")
    hints(name, wid, owned, main)

    subprocess.call(["xdotool", "windowminimize", str(wid)], env=session.env(), timeout=WAIT_SECONDS)
    wait_for(lambda: state(wid) == "Iconic", name + " to be minimized")
    time.sleep(0.3)
    print("  minimized: the main window is %s" % state(main), flush=True)
    if way_back == "F1":
        check(state(main) == "Normal", "the main window went with %s" % name)
        wait_for(lambda: active() == main, "the main window to take the keys")
    key(way_back)
    wait_for(lambda: state(wid) == "Normal" and state(main) == "Normal", "%s back after %s" % (name, way_back))
    time.sleep(0.3)
    print("  after %s: %s %s, the main window %s, active: %s" % (
        way_back, name, state(wid), state(main),
        "it" if active() == wid else "the main window" if active() == main else "0x%x" % active()), flush=True)
    if keys or way_back == "F1":
        check(active() == wid, "%s is back but does not take the keys" % name)
    if keys:
        key(*keys)
    else:
        ask("close " + wname)
    wait_for(lambda: window(wname) is None, name + " to close")

if window("frmMDIMain") != main:
    fail("the main window is gone")
session.stop()
if failures:
    print("FAILED: " + "; ".join(failures))
    sys.exit(1)
print("every window came back the way a player can bring it back")
