#!/usr/bin/python3
"""The program on Wayland, as a player who chooses it runs it.

usage: smoke.py WLDRIVER

Under weston's headless backend, with Qt's Wayland platform
(QT_QPA_PLATFORM=wayland) and no X server, the driver
(tests/wayland/wldriver.cpp) starts the program on its real services: the
splash window shows, a click closes it, the main window shows with the
single-size roller; the close box asks the quit question, and Yes ends the
program with exit status 0. Nothing but the driver's steps may be printed on
the way: a warning of Qt's (qt.qpa.wayland: ..., or any other) fails the
test. So do a missing weston or Wayland plugin, each with its reason.
"""
import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import westonsession  # noqa: E402

RUN_SECONDS = 40

# Under LeakSanitizer (the sanitized build), the leaks of Qt's Wayland client
# and Mesa that leaks.supp names, with whole stacks to match them by: the
# fast unwinder stops in libwayland, which keeps no frame pointers.
suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "leaks.supp")
lsan = ":".join(o for o in (os.environ.get("LSAN_OPTIONS"), "fast_unwind_on_malloc=0",
                            "suppressions=" + suppressions, "print_suppressions=0") if o)

session = westonsession.start()
said_path = os.path.join(session.runtime, "driver.out")
errors_path = os.path.join(session.runtime, "driver.err")
driver = session.spawn([sys.argv[1]], env=session.env(QT_QPA_PLATFORM="wayland", LSAN_OPTIONS=lsan),
                       stdout=open(said_path, "w"), stderr=open(errors_path, "w"))
try:
    status = driver.wait(RUN_SECONDS)
except subprocess.TimeoutExpired:
    status = None
    os.killpg(driver.pid, signal.SIGKILL)
    driver.wait()
with open(said_path, errors="replace") as f:
    said = f.read().strip()
with open(errors_path, errors="replace") as f:
    printed = f.read().strip()
print(said, flush=True)
report = "\nIts steps:\n%s%s" % (said or "(none)", "\nIt printed:\n" + printed if printed else "")

session.check_plugin(printed)
if status is None:
    session.fail("the program did not end in %d s" % RUN_SECONDS + report)
if status != 0:
    session.fail("the program ended with %s" % ("status %d" % status if status > 0 else "signal %d" % -status)
                 + report)
if printed:
    session.fail("the program printed on its way, where nothing is expected:\n" + printed)
session.stop()
print("PASS: up on Wayland and quit through its question, with no warning")
