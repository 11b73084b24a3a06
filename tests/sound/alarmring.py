#!/usr/bin/python3
"""Records the alarm as a player hears it, with the program's real beeper.

usage: alarmring.py ALARMSOUND RING_SECONDS... [--keep RECORDING]

Starts a PulseAudio server of its own with a null sink as its only sink,
records the sink's monitor, and runs ALARMSOUND (bench/alarmsound), which
rings the alarm once for each length given, dismisses it and keeps quiet
for five seconds. The recorder asks for no short latency of its own, so the
server keeps the long buffer it chooses when nothing asks for less, as on a
quiet desktop. Checks, for each alarm:
  - from its first sound to its dismissal, no silence lasts more than 1 s;
  - from 1 s after the dismissal on, the recording is silent.
Prints the figures either way. Any failure, a server that cannot start
included, ends with a message and exit status 1.
"""
import array
import atexit
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))
import xsession  # noqa: E402

RATE = 8000            # recorded samples a second, 16-bit, mono
QUIET = 0.01           # of full scale: below it, silence
LONGEST_SILENCE = 1.0  # seconds, while the alert shows
HEARD_AFTER = 1.0      # seconds after a dismissal from which all is silent
QUIET_AFTER = 5.0      # seconds the program keeps quiet after each dismissal
STEP_SECONDS = 15      # the longest wait for a server or a process to answer

children = []
work = tempfile.mkdtemp(prefix="alarmring-")


def stop():
    xsession.stop_all(children)
    shutil.rmtree(work, ignore_errors=True)


def fail(message):
    print("FAIL: " + message, flush=True)
    stop()
    sys.exit(1)


def tail(path, lines=8):
    try:
        with open(path, errors="replace") as f:
            return "".join(f.readlines()[-lines:]).strip()
    except OSError:
        return ""


def start(command, env, **kwargs):
    return xsession.spawn(children, command, env=env, **kwargs)


def start_server(env):
    for tool, package in (("pulseaudio", "pulseaudio"), ("pactl", "pulseaudio-utils"), ("parec", "pulseaudio-utils")):
        if not shutil.which(tool):
            fail("PulseAudio cannot start: %s is missing (tools/setup installs %s)" % (tool, package))
    log = os.path.join(work, "pulseaudio.log")
    server = start(["pulseaudio", "-n", "--daemonize=no", "--system=false", "--exit-idle-time=-1",
                    "--load=module-native-protocol-unix", "--load=module-null-sink sink_name=rec"],
                   env, stdout=subprocess.DEVNULL, stderr=open(log, "w"))
    end = time.monotonic() + STEP_SECONDS
    while subprocess.call(["pactl", "info"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                          timeout=STEP_SECONDS) != 0:
        if server.poll() is not None or time.monotonic() > end:
            fail("PulseAudio cannot start here (%s):\n%s" % (
                "it ended with status %s" % server.returncode if server.poll() is not None
                else "no answer in %d s" % STEP_SECONDS, tail(log)))
        time.sleep(0.1)


def run(program, rings, keep):
    env = dict(os.environ, XDG_RUNTIME_DIR=work, HOME=work, PULSE_SERVER="unix:%s/pulse/native" % work,
               QT_QPA_PLATFORM="offscreen")
    # The program's own choice of buffer is what is tested.
    env.pop("PULSE_LATENCY_MSEC", None)
    start_server(env)

    recording = os.path.join(work, "rec.raw")
    recorder = start(["parec", "-d", "rec.monitor", "--format=s16le", "--rate=%d" % RATE, "--channels=1"], env,
                     stdout=open(recording, "wb"), stderr=subprocess.DEVNULL)
    end = time.monotonic() + STEP_SECONDS
    while os.path.getsize(recording) == 0:
        if recorder.poll() is not None or time.monotonic() > end:
            fail("the recorder did not start (parec on the null sink's monitor)")
        time.sleep(0.01)

    limit = sum(rings) + QUIET_AFTER * len(rings) + 30
    errors = os.path.join(work, "program.log")
    bench = start([program] + ["%g" % r for r in rings], env, stdout=subprocess.PIPE, stderr=open(errors, "w"),
                  text=True)
    try:
        out, _ = bench.communicate(timeout=limit)
    except subprocess.TimeoutExpired:
        fail("%s did not end within %d s" % (program, limit))
    if bench.returncode != 0:
        fail("%s ended with status %d:\n%s" % (program, bench.returncode, tail(errors, 40)))
    # The recorder gets what the server has played in pieces as long as
    # its buffer: wait for the last one.
    time.sleep(2.5)
    recorder.send_signal(signal.SIGINT)
    try:
        recorder.wait(STEP_SECONDS)
    except subprocess.TimeoutExpired:
        fail("the recorder did not stop")
    if keep:
        shutil.copyfile(recording, keep)

    times = {"ring": [], "dismiss": []}
    for line in out.split("\n"):
        word, _, ms = line.partition(" ")
        if word in times:
            times[word].append(int(ms))
    if len(times["ring"]) != len(rings) or len(times["dismiss"]) != len(rings):
        fail("the program reported %d rings and %d dismissals of %d alarms:\n%s"
             % (len(times["ring"]), len(times["dismiss"]), len(rings), out))
    samples = array.array("h")
    with open(recording, "rb") as f:
        samples.frombytes(f.read())
    return samples, times


def check(samples, times, rings):
    loud = [abs(x) > QUIET * 32768 for x in samples]
    try:
        first = loud.index(True)
    except ValueError:
        fail("nothing was heard: the recording of %.1f s is silent" % (len(samples) / RATE))
    # The first alarm's first sound goes with its ring: the recording's
    # place of any moment of the program.
    origin = times["ring"][0]

    def at(ms):
        return max(0, min(len(samples), first + (ms - origin) * RATE // 1000))

    ok = True
    for n, (ring, dismiss) in enumerate(zip(times["ring"], times["dismiss"]), 1):
        a, b = at(ring), at(dismiss)
        if at(dismiss + 4000) >= len(samples):
            fail("the recording ends %.1f s after alarm %d's dismissal; it needs 4 s" % (
                (len(samples) - b) / RATE, n))
        start_ = next((i for i in range(a, min(b, a + RATE)) if loud[i]), None)
        if start_ is None:
            print("alarm %d: no sound within 1 s of its ring" % n)
            ok = False
            continue
        # Silences, and the sounds between them.
        silences, onsets, run = [], [start_], 0
        for i in range(start_, b):
            if loud[i]:
                if run >= 0.2 * RATE:
                    onsets.append(i)
                if run:
                    silences.append((run, i - run))
                run = 0
            else:
                run += 1
        if run:
            silences.append((run, b - run))
        longest, where = max(silences, default=(0, start_))
        after = b + int(HEARD_AFTER * RATE)
        last = max((i for i in range(at(dismiss - 500), at(dismiss + 4000)) if loud[i]), default=None)
        peak_after = max((abs(x) for x in samples[after:at(dismiss + 4000)]), default=0) / 32768
        late = [o for o in onsets if o - start_ > 0.5 * (b - start_)]
        spacing = ("in its second half one every %.2f s" % (statistics.median(y - x for x, y in zip(late, late[1:]))
                                                           / RATE) if len(late) > 2 else "")
        print("alarm %d, rung %.1f s: first sound %.2f s after the ring; %d sounds%s; longest silence %.2f s, "
              "%.2f s after the ring; the last sound ends %+.2f s from the dismissal; peak from %.1f s after "
              "it on %.3f" % (n, (dismiss - ring) / 1000, (start_ - a) / RATE, len(onsets),
                              ", " + spacing if spacing else "", longest / RATE, (where - a) / RATE,
                              (last - b) / RATE if last is not None else float("nan"), HEARD_AFTER, peak_after))
        if longest > LONGEST_SILENCE * RATE:
            print("  FAILED: a silence of %.2f s while the alert showed (at most %.1f s)" % (
                longest / RATE, LONGEST_SILENCE))
            ok = False
        if peak_after >= QUIET:
            print("  FAILED: still heard %.1f s after the dismissal" % HEARD_AFTER)
            ok = False
    print("recorded %.1f s, first sound %.2f s into it" % (len(samples) / RATE, first / RATE))
    return ok


def main():
    # Nothing it started outlives it: not on an error, nor on a time-out's
    # SIGTERM.
    atexit.register(stop)
    for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGHUP):
        signal.signal(sig, lambda number, frame: fail("stopped by signal %d" % number))
    args = sys.argv[1:]
    keep = None
    if "--keep" in args:
        i = args.index("--keep")
        keep = args[i + 1]
        del args[i:i + 2]
    if len(args) < 2:
        print(__doc__)
        sys.exit(2)
    program, rings = args[0], [float(r) for r in args[1:]]
    samples, times = run(program, rings, keep)
    ok = check(samples, times, rings)
    stop()
    print("dense while ringing, silent after each dismissal" if ok else "FAILED")
    sys.exit(0 if ok else 1)


main()
