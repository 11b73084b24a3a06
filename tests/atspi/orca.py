#!/usr/bin/python3
"""Runs Orca, the screen reader, against the program and checks what it says.

Run inside a private session bus (dbus-run-session), with the driver program
as the only argument. Starts the accessibility bus, an X server with a window
manager, and Orca with speech off (it still records every utterance as
"SPEECH OUTPUT: '...'" in its debug record, which it writes to a terminal of
ours, line by line). Then the driver starts the program on fake services,
and the player's keys go to it through the X server. Checks what Orca says
after F2, with the success test on, while F2 is held, after a roll of
32,767 dice, for an access key, when the alarm rings over an open menu, and
for a help picture page. Any failure, Orca or the bus that cannot start
included, ends with a message and exit status 1.
"""
import json
import os
import queue
import re
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import (STEP_SECONDS, fail, need, on_failure, program_environment, start, start_bus,  # noqa: E402
                     start_display, stop)

# Longer than the announcements' gap, so that an announcement still to come
# has come.
QUIET_SECONDS = 1.5


class Record:
    """Orca's debug record as it is written, and the utterances in it."""

    UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?\{", re.S)

    def __init__(self):
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.path = os.ttyname(self.slave)
        self.lock = threading.Lock()
        self.text = ""
        self.said = []
        self.parsed = 0
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self.master, 1 << 16)
            except OSError:
                return
            with self.lock:
                self.text += chunk.decode("utf-8", "replace")

    def keep(self, path):
        with self.lock, open(path, "w") as f:
            f.write(self.text)
        print("Orca's record is in %s" % os.path.abspath(path), flush=True)

    def contains(self, text):
        with self.lock:
            return text in self.text

    def utterances(self):
        """Every utterance so far; a line that goes on is indented under the time."""
        with self.lock:
            for m in self.UTTERANCE.finditer(self.text, self.parsed):
                self.said.append(m.group(1).replace("\n" + " " * 18, "\n"))
                self.parsed = m.end()
            return list(self.said)


def wait_for(ready, what, seconds=STEP_SECONDS):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        result = ready()
        if result:
            return result
        time.sleep(0.05)
    fail("waited %d s for %s" % (seconds, what))


need("/usr/bin/orca", "orca")
need("/usr/bin/xdotool", "xdotool")
start_bus()
# A window manager activates the windows the program shows, as a desktop does.
display = start_display("openbox")
x_env = dict(os.environ, DISPLAY=display)

# Speech off: Orca waits on no speech server and still records what it says.
prefs = tempfile.mkdtemp(prefix="orca-prefs-")
off = {"enableSpeech": False, "enableBraille": False}
with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
    json.dump({"general": off, "profiles": {"default": dict(off, profile=["Default", "default"])},
               "pronunciations": {}, "keybindings": {}}, f)
record = Record()
on_failure.append(lambda: record.keep("orca-record.txt"))
orca_errors = tempfile.TemporaryFile(mode="w+")
orca = start(["/usr/bin/orca", "--user-prefs=" + prefs, "--debug-file=" + record.path], env=x_env,
             stderr=orca_errors)


def orca_said():
    orca_errors.seek(0)
    return orca_errors.read()[-2000:]


end = time.monotonic() + STEP_SECONDS
while not record.contains("ORCA: Starting registry"):
    if orca.poll() is not None or time.monotonic() > end:
        fail("Orca did not start (%s): %s" % ("exit status %s" % orca.returncode if orca.returncode is not None
                                               else "no sign of it within %d s" % STEP_SECONDS, orca_said()))
    time.sleep(0.05)

driver = start([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=None,
               env=program_environment(display), text=True)
answers = queue.Queue()
threading.Thread(target=lambda: [answers.put(line.strip()) for line in driver.stdout], daemon=True).start()


def answer(seconds=STEP_SECONDS):
    try:
        return answers.get(timeout=seconds)
    except queue.Empty:
        fail("the driver did not answer within %d s" % seconds)


def send(command):
    driver.stdin.write(command + "\n")
    driver.stdin.flush()
    said = answer()
    if not said.startswith("ok"):
        fail("%s: %s" % (command, said))
    return said[3:]


def keys(*names):
    """Keys as the player presses them, through the X server."""
    if subprocess.run(["/usr/bin/xdotool", "key", "--delay", "40"] + list(names), env=x_env,
                      timeout=STEP_SECONDS).returncode != 0:
        fail("xdotool could not press %s" % " ".join(names))


def type_text(text):
    if subprocess.run(["/usr/bin/xdotool", "type", "--delay", "40", text], env=x_env,
                      timeout=STEP_SECONDS).returncode != 0:
        fail("xdotool could not type %s" % text)


def typed_into(box, text):
    """Types over the whole text of the box with the focus, and waits until
    it holds the text: typed keys wait for the screen reader's answer, while
    an F-key or an access key acts at once."""
    keys("ctrl+a")
    type_text(text)
    wait_for(lambda: send("read " + box) == text, "%s to hold %s" % (box, text))


def settled_total():
    """The total once the rolls of keys still queued are done."""
    def steady():
        before = send("read txtTotal")
        time.sleep(QUIET_SECONDS)
        return before if send("read txtTotal") == before else None
    return wait_for(steady, "the total to stop changing", STEP_SECONDS * 2)


def mark():
    return len(record.utterances())


def quiet():
    """Waits until Orca has said all it had to say."""
    def still():
        before = mark()
        time.sleep(QUIET_SECONDS)
        return mark() == before
    wait_for(still, "Orca to fall quiet", STEP_SECONDS * 2)


def heard_since(start_mark, what, ready):
    """Waits until the utterances since the mark hold what `ready` looks for."""
    def found():
        return ready(record.utterances()[start_mark:])
    end = time.monotonic() + STEP_SECONDS
    while time.monotonic() < end:
        if found():
            return record.utterances()[start_mark:]
        time.sleep(0.05)
    fail("Orca did not say %s; it said %r" % (what, record.utterances()[start_mark:]))


def heard(start_mark, text):
    """Waits until Orca says this utterance, whole (Orca may end it with a
    full stop of its own)."""
    return heard_since(start_mark, repr(text), lambda said: text in said or text + "." in said)


def heard_in_order(start_mark, *texts):
    def in_order(said):
        at = 0
        for text in texts:
            if text not in said[at:]:
                return False
            at = said.index(text, at) + 1
        return True
    return heard_since(start_mark, "%r in that order" % (texts,), in_order)


def announcement(total, *summary):
    return "notification " + "\n".join(("Total of rolls: %s" % total,) + summary)


def announced_totals(said):
    return [int(m.group(1)) for u in said for m in [re.match(r"notification Total of rolls: (-?\d+)", u)] if m]


wait_for(lambda: answers.qsize(), "the driver to start")
if answer() != "ready":
    fail("the driver did not start")

# The main window opens: Orca sees the program, and the control with the
# focus.
at = mark()
send("fire Timer1")
heard_in_order(at, "Cubeteer v. 3.2 (beta) frame.", "selected radio button")
quiet()

# F2: the total is heard, and nothing else: the focus has not moved.
at = mark()
send("faces 6 5")
keys("F2")
heard(at, announcement(5))
time.sleep(QUIET_SECONDS)
if [u for u in record.utterances()[at:] if not u.startswith("notification ")]:
    fail("after F2 Orca said %r" % record.utterances()[at:])

# A roll of 32,767 dice is heard as its total, not as its dice.
keys("alt+c")
at = mark()
keys("alt+n")
heard_in_order(at, "Number of dice to roll: text.", "1 selected.")
typed_into("txtDiceNum", "32767")
send("every 0.01")
at = mark()
keys("F2")
heard(at, announcement(32767))
time.sleep(QUIET_SECONDS)
spoken = record.utterances()[at:]
# Keys typed before are echoed as their names, with a blank after them.
numbers = [u for u in spoken if re.fullmatch(r"[\d\s.]+", u) and not u.endswith(" ")]
if numbers or len(announced_totals(spoken)) != 1:
    fail("the roll of 32,767 dice was heard as %r" % spoken)

# F2 held: at most one announcement per roll, none left over from an older
# roll once the key is up, and the last heard is the last total.
keys("alt+c")
keys("alt+n")
typed_into("txtDiceNum", "1")
send("every 0.5")
at = mark()
subprocess.run(["/usr/bin/xdotool", "keydown", "F2"], env=x_env, timeout=STEP_SECONDS)
time.sleep(2)
subprocess.run(["/usr/bin/xdotool", "keyup", "F2"], env=x_env, timeout=STEP_SECONDS)
last = int(settled_total())
rolls = last // 4
if rolls < 5:
    fail("holding F2 for 2 s rolled only %d times" % rolls)
heard(at, announcement(last))
time.sleep(QUIET_SECONDS)
# Orca reads the notification as it handles its show: late, it hears the
# newest total again, never an older one after a newer.
totals = announced_totals(record.utterances()[at:])
if totals[-1] != last or totals != sorted(totals) or len(set(totals)) > rolls:
    fail("F2 held for %d rolls, up to %d, was heard as %r" % (rolls, last, totals))
print("F2 held: %d rolls up to %d, heard as %r" % (rolls, last, totals), flush=True)

# Alt+P, typed just after a count: the success test goes on and the target
# box, where the focus lands, is heard with its value; not the first menu.
keys("alt+n")
typed_into("txtDiceNum", "2")
at = mark()
keys("alt+p")
heard_in_order(at, "Target Number: text.", "2 selected.")
time.sleep(QUIET_SECONDS)
if "Action." in record.utterances()[at:]:
    fail("after Alt+P Orca said %r" % record.utterances()[at:])

# With the success test on, the summary and the ratio follow the total.
send("faces 6 6 1")
at = mark()
keys("F2")
wait_for(lambda: send("read txtTotal") == str(last + 7), "the roll with the success test on")
summary, ratio = send("read txtSuccess"), send("read lblRatio")
heard(at, announcement(last + 7, summary, ratio))

# The alarm rings over an open menu: its whole message is heard.
at = mark()
keys("alt+a")
heard(at, "Roll")
at = mark()
send("alert Time for the next round, the dice are waiting")
heard(at, "alert Time for the next round, the dice are waiting")
keys("Escape")

# Help: a picture page is heard as its title and what its picture shows.
at = mark()
keys("F1")
heard(at, "Cubeteer Help frame")
at = mark()
keys("space")
said = heard_since(at, "the picture page's title and its callouts",
                   lambda said: "The Main Form: one size of die per roll" in said
                   and any("Roll Dice rolls them; Enter and F2 do the same." in u for u in said))
print("the picture page was heard as %r" % said, flush=True)

driver.stdin.close()
driver.wait(timeout=STEP_SECONDS)
stop()
record.keep("orca-record.txt")
print("PASS: Orca spoke every result, access key, alarm and picture page", flush=True)
