#!/usr/bin/env python3
"""Benchmarks of the real program on a real X desktop, measured from outside its process.

Starts its own Xvfb with openbox (auto-repeat on), runs the release build of the program in a
scratch copy of the run folder with real eSpeak NG and a real OpenAL device, and prints table
rows | figure | value | reference | ratio |.

  idle     CPU of the program's process (all threads, from /proc) before Start, at the INPUT
           prompt and in the review window; OpenAL on its null backend (a device that mixes
           like a sound card, without one). Reference: a bare Qt window, same measurement; at
           the INPUT prompt, with a focused line edit beside it (a blinking caret).
  latency  key event sent through XTEST -> first audible sample written by OpenAL's wave
           writer, read live from a FIFO; and a stop key -> the output stays silent. Main
           window (the Braille keyboard toggle's signal), entry dialog (a letter's echo),
           review window (a character's name). Each is timed from the event the program acts
           on: the press, or the release where it speaks on the release. Reference: a Qt key
           handler playing a preloaded OpenAL buffer on OpenAL's default settings.

  run      runs a command on the same desktop (the start-up benchmark).

  desktop.py idle|latency --program P --bare B --keysound K --rundir D [--seconds S] [--trials N]
  desktop.py run -- command [arguments]
"""

import argparse
import array
import ctypes
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

# ---------------------------------------------------------------- the X desktop

class Desktop:
    def __init__(self):
        # Xvfb picks a free display number and writes it to the pipe, so runs side by side
        # never share a desktop.
        read, write = os.pipe()
        self.procs = [subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                        "-nolisten", "tcp"], pass_fds=(write,),
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)]
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()
        os.environ["DISPLAY"] = self.display
        self.wait(lambda: subprocess.run(["xdpyinfo"], stdout=subprocess.DEVNULL,
                                         stderr=subprocess.DEVNULL).returncode == 0, 10, "Xvfb")
        self.procs.append(subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        time.sleep(0.5)
        subprocess.run(["xset", "r", "on"], check=False)
        x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        x11.XOpenDisplay.restype = ctypes.c_void_p
        x11.XStringToKeysym.restype = ctypes.c_ulong
        x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        x11.XFlush.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
        self.x11 = x11
        self.dpy = x11.XOpenDisplay(self.display.encode())

    @staticmethod
    def wait(done, seconds, what):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            if done():
                return
            time.sleep(0.05)
        raise RuntimeError(f"timed out waiting for {what}")

    def keycode(self, name):
        return self.x11.XKeysymToKeycode(self.dpy, self.x11.XStringToKeysym(name.encode()))

    def key(self, name, down):
        """Sends one key event by keycode; returns the moment it left for the X server."""
        code = self.keycode(name)
        self.xtst.XTestFakeKeyEvent(self.dpy, code, 1 if down else 0, 0)
        t = time.monotonic()
        self.x11.XFlush(self.dpy)
        return t

    def tap(self, name, modifier=None, hold=0.03):
        """Press and release, with a modifier held around it; returns (press time, release time)."""
        if modifier:
            self.key(modifier, True)
        down = self.key(name, True)
        time.sleep(hold)
        up = self.key(name, False)
        if modifier:
            self.key(modifier, False)
        return down, up

    def visible_windows(self, pid):
        # The program's own top-level windows: the window manager's frames carry the client's
        # pid too, but no class.
        out = subprocess.run(["xdotool", "search", "--all", "--onlyvisible", "--pid", str(pid), "--classname", "."],
                             capture_output=True, text=True).stdout.split()
        return out

    def close(self):
        for p in reversed(self.procs):
            p.terminate()
            try:
                p.wait(3)
            except subprocess.TimeoutExpired:
                p.kill()


# ---------------------------------------------------------------- the program under test

def scratch_rundir(rundir):
    """A copy of the run folder's data files to work in."""
    d = tempfile.mkdtemp(prefix="tavena-bench-")
    for name in os.listdir(rundir):
        src = os.path.join(rundir, name)
        if os.path.isfile(src) and name not in ("tavena.ini", "ram.dat"):
            shutil.copy(src, d)
    return d


class Settings:
    """The settings file beside the program (a portable build keeps it there), for one run."""

    def __init__(self, program):
        self.path = os.path.splitext(program)[0] + ".ini"
        self.saved = open(self.path, "rb").read() if os.path.exists(self.path) else None
        with open(self.path, "w") as f:
            f.write("[environment]\nlanguage=2000\n[voice]\nvoiceallowed=1\n")

    def restore(self):
        if self.saved is None:
            os.unlink(self.path)
        else:
            with open(self.path, "wb") as f:
                f.write(self.saved)


def start(cmd, cwd, env):
    full = dict(os.environ, QT_QPA_PLATFORM="xcb", SPEECHD_ADDRESS="unix_socket:/nonexistent/speechd.sock",
                SPEECHD_CMD="/bin/false", **env)
    return subprocess.Popen(cmd, cwd=cwd, env=full, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def cpu_ns(pid):
    total = 0
    for task in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{task}/schedstat") as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass
    return total


def cpu_percent(pid, seconds):
    c0, t0 = cpu_ns(pid), time.monotonic()
    time.sleep(seconds)
    c1, t1 = cpu_ns(pid), time.monotonic()
    return 100.0 * (c1 - c0) / 1e9 / (t1 - t0)


def row(figure, value, reference, ratio):
    print(f"| {figure} | {value} | {reference} | {ratio} |", flush=True)


def idle_reference(args, desk, d, env, extra):
    bare = start([args.bare] + extra, d, env)
    desk.wait(lambda: len(desk.visible_windows(bare.pid)) >= 1 + len(extra), 20, "the bare window")
    time.sleep(2)
    reference = cpu_percent(bare.pid, args.seconds)
    bare.terminate()
    bare.wait()
    return reference


def idle(args, desk):
    d = scratch_rundir(args.rundir)
    env = {"ALSOFT_DRIVERS": "null"}
    window = idle_reference(args, desk, d, env, [])
    entry = idle_reference(args, desk, d, env, ["--entry"])

    prog = start([args.program], d, env)
    desk.wait(lambda: len(desk.visible_windows(prog.pid)) >= 1, 30, "the main window")
    time.sleep(3)
    results = [("idle CPU before Start", cpu_percent(prog.pid, args.seconds), "bare Qt window", window)]
    main = desk.visible_windows(prog.pid)[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", main], check=False)
    desk.tap("s", "Control_L")
    desk.wait(lambda: len(desk.visible_windows(prog.pid)) >= 2, 600, "the INPUT prompt")
    time.sleep(3)
    results.append(("idle CPU at the INPUT prompt", cpu_percent(prog.pid, args.seconds),
                    "bare Qt window and a focused line edit", entry))
    desk.tap("Up")
    desk.wait(lambda: len(desk.visible_windows(prog.pid)) >= 3, 30, "the review window")
    time.sleep(6)  # its announcement is spoken first
    results.append(("idle CPU in the review window", cpu_percent(prog.pid, args.seconds), "bare Qt window", window))
    prog.kill()
    prog.wait()
    shutil.rmtree(d, ignore_errors=True)
    for figure, value, what, reference in results:
        row(f"{figure} (goal < 0.2 %)", f"{value:.3f} %", f"{what} {reference:.3f} %",
            f"{value / reference:.1f}×" if reference > 0 else "-")


# ---------------------------------------------------------------- latency through the wave writer

# How long the output must stay silent after a stop key for the stop to count.
SILENCE = 0.03


class Output:
    """Reads OpenAL's wave writer from a FIFO as it writes, stamping each read with the clock."""

    def __init__(self, fifo):
        self.fifo = fifo
        self.lock = threading.Lock()
        self.armed = None  # what is looked for: "sound" or "silence"
        self.found = None  # the clock at the read that held it
        self.silent_since = None
        self.tail_loud = False
        threading.Thread(target=self.read, daemon=True).start()

    def read(self):
        with open(self.fifo, "rb", buffering=0) as f:
            header = b""
            while b"data" not in header:
                header += f.read(1)
            f.read(4)
            frame = 8 * 4  # 7.1 float: a write of one 256-frame period fills no stdio buffer twice
            pending = b""
            while True:
                chunk = f.read(65536)
                if not chunk:
                    return
                now = time.monotonic()
                pending += chunk
                usable = len(pending) - len(pending) % frame
                samples = array.array("f", pending[:usable])
                pending = pending[usable:]
                loud = [abs(x) > 1e-3 for x in samples]
                with self.lock:
                    if self.armed == "sound" and self.found is None and any(loud):
                        self.found = now
                    elif self.armed == "silence" and self.found is None:
                        # Silence counts from the read where it begins once it has lasted
                        # SILENCE seconds: a pause between two words is no stop.
                        if any(loud[-64 * 8:]):
                            self.silent_since = None
                        elif self.silent_since is None or any(loud):
                            self.silent_since = now
                        if self.silent_since is not None and now - self.silent_since >= SILENCE:
                            self.found = self.silent_since
                    self.tail_loud = any(loud[-64 * 8:]) if loud else self.tail_loud

    def measure(self, kind, act, timeout=2.0):
        """act() sends the key and returns the time of the event the program acts on; the result
        is the seconds from it to sound or silence. The output is watched from before the key
        leaves, so an answer to an earlier event than the one timed shows as a negative figure."""
        with self.lock:
            self.armed, self.found, self.silent_since = kind, None, None
        since = act()
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            with self.lock:
                if self.found is not None:
                    self.armed = None
                    return self.found - since
            time.sleep(0.001)
        with self.lock:
            self.armed = None
        return None

    def quiet(self):
        with self.lock:
            return not self.tail_loud


def write_wave_config(d, fifo):
    conf = os.path.join(d, "alsoft.conf")
    with open(conf, "w") as f:
        f.write(f"[general]\nchannels = surround71\nsample-type = float32\nfrequency = 48000\n[wave]\nfile = {fifo}\n")
    return conf


def summary(name, values, reference):
    ms = sorted(v * 1000 for v in values if v is not None)
    ref = sorted(v * 1000 for v in reference if v is not None)
    if not ms or not ref:
        row(name, "no measurement", "", "")
        return
    p90 = ms[min(len(ms) - 1, int(0.9 * len(ms)))]
    rp90 = ref[min(len(ref) - 1, int(0.9 * len(ref)))]
    med, rmed = statistics.median(ms), statistics.median(ref)
    row(name, f"median {med:.1f} ms, p90 {p90:.1f} ms ({len(ms)} keys)",
        f"Qt key handler + preloaded OpenAL buffer: median {rmed:.1f} ms, p90 {rp90:.1f} ms", f"{med / rmed:.2f}×")


def settle(desk, out, seconds=0.5):
    desk.wait(out.quiet, 20, "silence")
    time.sleep(seconds)


def stop_speech(desk, out, into_speech):
    """Once speech is heard, stops it with Shift: the time to silence, or nothing if none came."""
    try:
        desk.wait(lambda: not out.quiet(), 5, "speech")
    except RuntimeError:
        return []
    time.sleep(into_speech)
    stopped = out.measure("silence", lambda: desk.tap("Shift_L")[0])
    settle(desk, out, 0.2)
    return [stopped]


def latency(args, desk):
    d = scratch_rundir(args.rundir)
    fifo = os.path.join(d, "out.fifo")

    def launch(cmd, windows):
        if os.path.exists(fifo):
            os.unlink(fifo)
        os.mkfifo(fifo)
        out = Output(fifo)
        proc = start(cmd, d, {"ALSOFT_DRIVERS": "wave", "ALSOFT_CONF": write_wave_config(d, fifo)})
        desk.wait(lambda: len(desk.visible_windows(proc.pid)) >= windows, 30, cmd[0])
        win = desk.visible_windows(proc.pid)[0]
        subprocess.run(["xdotool", "windowactivate", "--sync", win], check=False)
        time.sleep(1)
        return proc, out

    # The reference.
    ref, out = launch([args.keysound], 1)
    ref_sound, ref_silence = [], []
    for _ in range(args.trials):
        ref_sound.append(out.measure("sound", lambda: desk.tap("a")[0]))
        settle(desk, out, 0.2)
    for _ in range(args.trials):
        desk.tap("l")
        desk.wait(lambda: not out.quiet(), 5, "the held tone")
        time.sleep(0.2)
        ref_silence.append(out.measure("silence", lambda: desk.tap("s")[0]))
        settle(desk, out, 0.2)
    ref.terminate()
    ref.wait()

    prog, out = launch([args.program], 1)
    main_sound = []
    for _ in range(args.trials):  # Ctrl+B plays the Braille keyboard toggle's signal
        main_sound.append(out.measure("sound", lambda: desk.tap("b", "Control_L")[0]))
        settle(desk, out, 0.3)
    if args.trials % 2:
        # Ctrl+B toggles the Braille keyboard, and the setting is saved: it must be off again,
        # or the letters typed below are taken as Braille dots and never echoed.
        desk.tap("b", "Control_L")
        settle(desk, out, 0.3)

    desk.tap("s", "Control_L")  # Start: the first scene is printed and spoken
    desk.wait(lambda: len(desk.visible_windows(prog.pid)) >= 2, 600, "the INPUT prompt")
    settle(desk, out)

    entry = []
    for _ in range(args.trials):
        entry.append(out.measure("sound", lambda: desk.tap("a")[0]))
        settle(desk, out, 0.2)

    desk.tap("Up")
    desk.wait(lambda: len(desk.visible_windows(prog.pid)) >= 3, 30, "the review window")
    settle(desk, out)
    review, stop_review = [], []
    for i in range(args.trials):
        # A character's name is spoken when its arrow key is released.
        review.append(out.measure("sound", lambda: desk.tap("Right" if i % 2 == 0 else "Left")[1]))
        settle(desk, out, 0.2)
    for _ in range(args.trials):
        desk.tap("Down")  # speaks a line
        stop_review += stop_speech(desk, out, 0.1)
    prog.kill()
    prog.wait()

    # In the main window, a listing whose PRINT is stopped and which then waits for a key in an
    # INKEY$ loop, so nothing speaks after the stop (in the game the next PRINT would, at once).
    listing = os.path.join(d, "stop.bas")
    with open(listing, "w") as f:
        f.write('10 PRINT "this sentence goes on for a good while, so that there is time to stop it'
                ' in the middle of a word, and then some more"\n'
                '20 k$ = INKEY$: IF k$ = "" THEN 20\n30 GOTO 10\n')
    prog, out = launch([args.program, listing], 1)
    stop_main = []
    for i in range(args.trials):
        if i > 0:
            desk.tap("x")  # the INKEY$ loop goes back to the PRINT
        stop_main += stop_speech(desk, out, 0.15)
    prog.kill()
    prog.wait()
    shutil.rmtree(d, ignore_errors=True)

    summary("key -> first audible sample, main window (Ctrl+B signal, from the press)", main_sound, ref_sound)
    summary("key -> first audible sample, entry dialog (letter echo, from the press)", entry, ref_sound)
    summary("key -> first audible sample, review window (character's name, spoken on the release, from the release)",
            review, ref_sound)
    summary("stop key -> silence, main window (Shift while a PRINT is spoken, from the press)", stop_main, ref_silence)
    summary("stop key -> silence, review window (Shift while a line is read, from the press)", stop_review, ref_silence)


def main():
    if len(sys.argv) > 2 and sys.argv[1] == "run":
        command = sys.argv[3:] if sys.argv[2] == "--" else sys.argv[2:]
        desk = Desktop()
        try:
            return subprocess.run(command, env=dict(os.environ, QT_QPA_PLATFORM="xcb")).returncode
        finally:
            desk.close()
    parser = argparse.ArgumentParser()
    parser.add_argument("what", choices=["idle", "latency"])
    parser.add_argument("--program", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--keysound", required=True)
    parser.add_argument("--rundir", required=True)
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--trials", type=int, default=20)
    args = parser.parse_args()
    for name in ("program", "bare", "keysound", "rundir"):
        setattr(args, name, os.path.abspath(getattr(args, name)))
    desk = Desktop()
    settings = Settings(args.program)
    try:
        idle(args, desk) if args.what == "idle" else latency(args, desk)
    finally:
        settings.restore()
        desk.close()
    return 0


if __name__ == "__main__":
    signal.signal(signal.SIGINT, signal.default_int_handler)
    sys.exit(main())
