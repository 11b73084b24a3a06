#!/usr/bin/python3
"""Reads the program through the accessibility bus as a screen reader does.

Run inside a private session bus (dbus-run-session), with the driver program
as the only argument. Starts the accessibility bus and its registry, listens
before the program starts (Qt asks which events are wanted when it starts),
then walks every window's tree and checks names, roles, values, relations
and the events a roll sends. Any failure, a bus that cannot start included,
ends with a message and exit status 1.
"""
import os
import queue
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from session import STEP_SECONDS, fail, start, start_bus, start_display, stop, program_environment  # noqa: E402


def pump_until(ready, what, seconds=STEP_SECONDS):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        result = ready()
        if result:
            return result
        time.sleep(0.02)
    fail("waited %d s for %s" % (seconds, what))


start_bus()
display = start_display()
try:
    import pyatspi
    from gi.repository import GLib
except ImportError as e:
    fail("pyatspi is missing (%s): tools/setup installs python3-pyatspi for /usr/bin/python3" % e)

events = []


def on_event(event):
    try:
        events.append((event.type, event.source.name, event.source.getRoleName(), str(event.any_data)))
    except Exception:
        pass


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                       "object:state-changed:showing")

driver = start([sys.argv[1]], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=None,
               env=program_environment(display), text=True)
answers = queue.Queue()
threading.Thread(target=lambda: [answers.put(line.strip()) for line in driver.stdout], daemon=True).start()


def answer():
    try:
        return answers.get_nowait()
    except queue.Empty:
        return None


def send(command):
    driver.stdin.write(command + "\n")
    driver.stdin.flush()
    said = pump_until(answer, "the driver to do: " + command)
    if said != "ok":
        fail("%s: %s" % (command, said))
    pump_until(lambda: True, "the bus")  # one round of events


pump_until(answer, "the driver to start")


def app():
    desktop = pyatspi.Registry.getDesktop(0)
    for a in desktop:
        if a is not None and a.get_process_id() == driver.pid:
            return a
    return None


application = pump_until(app, "the program on the bus")


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def windows():
    return [w for w in application if w is not None]


WINDOW_ROLES = ("frame", "dialog", "window", "alert")


def window(name, seconds=STEP_SECONDS):
    """A window of its own, or a child window of the main window."""
    def found():
        for w in windows():
            if w.name == name:
                return w
            for node in walk(w):
                if node.getRoleName() in WINDOW_ROLES and node.name == name:
                    return node
        return None
    return pump_until(found, 'a window named "%s" (there are %s)'
                      % (name, [(w.name, w.getRoleName()) for w in windows()]), seconds)


def find(root, role, name):
    for node in walk(root):
        if node.getRoleName() == role and node.name == name:
            return node
    fail('no %s named "%s" in "%s"; it holds %s'
         % (role, name, root.name, [(n.getRoleName(), n.name) for n in walk(root)]))


def labelled_by(node):
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def the_label_of(root, caption):
    """The figure a caption labels."""
    found = [n for n in walk(root) if caption in labelled_by(n) and n.getRoleName() == "label"]
    if len(found) != 1:
        fail('"%s" labels %d figures in "%s"' % (caption, len(found), root.name))
    return found[0]


def check(what, got, expected):
    if got != expected:
        fail('%s: expected %r, read %r' % (what, expected, got))


def value(node):
    return node.queryText().getText(0, -1)


def every_window_reads_well():
    for w in windows():
        check('the role of the window "%s"' % w.name, w.getRoleName() in WINDOW_ROLES, True)
        for node in walk(w):
            role, name = node.getRoleName(), node.name
            where = '%s "%s" in "%s"' % (role, name, w.name)
            check(where + " is no invalid role", role != "invalid", True)
            check(where + " has no blank name", name == "" or name.strip() != "", True)
            check(where + " is no scroll bar of its own", role != "scroll bar" or node.parent.getRoleName() == "list",
                  True)
            if role in ("push button", "check box", "radio button", "text", "combo box", "list"):
                check(where + " has a name", name != "" or node.parent.getRoleName() in ("combo box", "list"), True)
            if role in ("panel", "filler") and name:
                check(where + " repeats its window's name", name == w.name and node != w, False)


def name_changes(of_name):
    return [e for e in events if e[0] == "object:property-change:accessible-name" and e[1] == of_name]


def notifications():
    """What the program announced: notifications as they show."""
    return [e[1] for e in events if e[0] == "object:state-changed:showing" and e[2] == "notification"]


# The splash window, then the main window with the single-size roller.
every_window_reads_well()
send("fire Timer1")
main = window("Cubeteer v. 3.2 (beta)")
check("the main window's role", main.getRoleName(), "frame")
for caption in ("Roll Dice", "Clear Results", "Reset Form", "Exit"):
    find(main, "push button", caption)
for caption in ("4", "6", "8", "10", "20", "100", "Other"):
    find(main, "radio button", caption)
check("the count box's value", value(find(main, "text", "Number of dice to roll:")), "1")
check("the modifier box's value", value(find(main, "text", "Modifiers:")), "0")
find(main, "check box", "Reroll sixes?")
find(main, "check box", "Perform success test?")
find(main, "list", "Results")
total = the_label_of(main, "Total of rolls:")
# Empty, it reads as its caption.
check("the total at the start", total.name, "Total of rolls:")
every_window_reads_well()

# F2 rolls: the total reads as the new total, and its change was announced.
events.clear()
send("faces 6 5")
send("key F2")
pump_until(lambda: name_changes("5"), "the total's name change after F2")
check("the total after F2", total.name, "5")
# And it is announced, out of every window's tree.
pump_until(lambda: "Total of rolls: 5" in notifications(), "the total's announcement")
events.clear()
send("type txtBonus +2")
pump_until(lambda: name_changes("7"), "the total's name change after the modifier")
check("the total with the modifier", total.name, "7")

# The success test: the summary and the ratio read as their sentences.
send("click chkSuccess")
success = window("Success Test")
every_window_reads_well()
frame = find(success, "panel", "Success Test")
for caption in ("Greater than target", "Less than target"):
    option = find(success, "radio button", caption)
    check('the parent of "%s"' % caption, option.parent.name, "Success Test")
target = find(success, "text", "Target Number:")
check("the target box's value", value(target), "2")
check("the target box's label", labelled_by(target), ["Target Number:"])
# Before a roll the summary and the ratio are empty: nothing to read.
for what in ("Success summary", "Success ratio"):
    check("the name of the empty %s" % what.lower(), next(n for n in walk(success) if n.description == what).name, "")
find(success, "list", "Successes")
find(success, "list", "Failures")
send("click cmdClrRes")
events.clear()
send("faces 6 5")
send("key F2")
pump_until(lambda: name_changes("You had 1 success out of 1 roll."), "the summary's name change")
pump_until(lambda: name_changes("Your success ratio is 100.00%"), "the ratio's name change")
pump_until(lambda: "Total of rolls: 7\nYou had 1 success out of 1 roll.\nYour success ratio is 100.00%" in notifications(),
           "the announcement of the total, the summary and the ratio")
summary = find(success, "label", "You had 1 success out of 1 roll.")
check("the summary's label", labelled_by(summary), ["Success Test"])
check("the summary's description", summary.description, "Success summary")
send("click chkSuccess")

# The clock: its time is there when asked, but its seconds are not announced.
send("trigger mnuClock")
clock = window("Current Time")
every_window_reads_well()
time_label = the_label_of(clock, "Current Time")
check("the clock's description", time_label.description, "Current time")
shown = time_label.name
check("the clock reads the day", shown.startswith("Saturday"), True)
events.clear()
send("advance 1000")
send("fire Timer1")
pump_until(lambda: time_label.name != shown, "the clock's next second")
check("the clock's change events", [e for e in events if e[2] == "label"], [])

# Alarm Set: its boxes are named by what they hold.
send("trigger mnuAlarm")
alarm = window("Alarm Set")
check("Alarm Set's role", alarm.getRoleName(), "dialog")
every_window_reads_well()
hour = find(alarm, "combo box", "Hour")
find(alarm, "combo box", "Minute")
check("the hour box's label", labelled_by(hour), ["Hour:"])
find(alarm, "text", "Message:")
check("Alarm Set has no colon", [n for n in walk(alarm) if n.name == ":"], [])
alarm_time = next(n for n in walk(alarm) if n.description == "Alarm time")
check("the alarm time reads as a time", len(alarm_time.name) >= 4 and ":" in alarm_time.name, True)
send("click cmdCancel")

# About: the contact address reads as itself.
send("trigger mnuAbout")
about = window("About Cubeteer")
check("About's role", about.getRoleName(), "dialog")
every_window_reads_well()
address = find(about, "label", "cubeteer@example.org")
check("the address's description", address.description, "Contact address")
send("click cmdBack")

# Help, and a picture page told in words.
send("key F1")
helpw = window("Cubeteer Help")
# A window of its own that may go behind the main window, as a page opens.
check("Help's role", helpw.getRoleName(), "frame")
every_window_reads_well()
send("click cmdMainPic")
page = pump_until(lambda: next((n for n in walk(application) if n.name == "The Main Form: one size of die per roll"
                                and n.getRoleName() == "filler"), None), "the picture page")
check("the picture page tells its callouts",
      "Roll Dice rolls them; Enter and F2 do the same." in page.description, True)
every_window_reads_well()

# The alarm rings: an alert, named by its message.
send("alert Dinner is ready")
alert = window("Dinner is ready")
check("the alert's role", alert.getRoleName(), "alert")
every_window_reads_well()

driver.stdin.close()
driver.wait(timeout=STEP_SECONDS)
stop()
print("PASS: every window read on the accessibility bus", flush=True)
