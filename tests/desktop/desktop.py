"""Drives the real program on a real X desktop: Xvfb with openbox, keys sent by X keycode
through XTEST (xdotool) under a chosen layout with the server's auto-repeat on, and OpenAL's
output recorded by its wave backend for the checks of what was heard.

Every wait waits for an event (a window shown or hidden, a file, the process's end, sound in
the recording) and fails with a clear message when it does not come in time."""

import glob
import math
import os
import shutil
import signal
import struct
import subprocess
import tempfile
import time

TOOLS = ("Xvfb", "openbox", "xdotool", "setxkbmap", "xset")

# X keycodes (the kernel's key numbers + 8): the same physical keys on every layout.
KEY = {
    "esc": 9, "backspace": 22, "tab": 23, "enter": 36, "ctrl": 37, "shift": 50, "alt": 64,
    "space": 65, "f3": 69, "f4": 70, "f5": 71, "f8": 74, "f9": 75, "f10": 76, "f11": 95, "f12": 96,
    "left": 113, "up": 111, "delete": 119, "c": 54,
    "s": 39, "d": 40, "f": 41, "j": 44, "k": 45, "l": 46,  # the dot keys' places
    "x": 53, "comma": 59, "slash": 61, "r": 27, "pause": 127,
}
# Braille dots 1 to 6 on the places of F, D, S, J, K, L.
DOT_KEYS = {1: KEY["f"], 2: KEY["d"], 3: KEY["s"], 4: KEY["j"], 5: KEY["k"], 6: KEY["l"]}

LAYOUTS = {"us": ["us"], "cz": ["cz"], "sk": ["sk"], "dvorak": ["us", "-variant", "dvorak"]}

# The window titles in the program's default language (Czech).
MAIN_TITLE = "tavena - "
DIALOG_TITLE = "Vlož data"
REVIEW_TITLE = "Obrazovka"
HISTORY_TITLE = "Historie řeči"
CHOOSER_TITLE = "Otevřít program"


def missing_tools():
    return [tool for tool in TOOLS if shutil.which(tool) is None]


class Timeout(AssertionError):
    pass


def wait_for(what, condition, timeout):
    """Polls condition until it gives a true value, which it returns."""
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise Timeout("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(0.03)


class Desktop:
    """One X server with a window manager, for all the tests of a run."""

    def __init__(self):
        self.dir = tempfile.mkdtemp(prefix="tavena-desktop-")
        read, write = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as pipe:
            number = pipe.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        wait_for("openbox", lambda: self.windows("Openbox", visible=False, by="--class"), 20)

    def env(self, extra=None):
        env = dict(os.environ, DISPLAY=self.display)
        env.update(extra or {})
        return env

    def run(self, *args):
        return subprocess.run(list(args), env=self.env(), check=True, capture_output=True, text=True).stdout

    def windows(self, name, visible=True, by="--name"):
        args = ["xdotool", "search"] + (["--onlyvisible"] if visible else []) + [by, name]
        done = subprocess.run(args, env=self.env(), capture_output=True, text=True)
        return [int(w) for w in done.stdout.split()]

    def use_layout(self, layout, repeat_delay_ms=250, repeat_rate=30):
        self.run("setxkbmap", *LAYOUTS[layout])
        self.run("xset", "r", "on")
        self.run("xset", "r", "rate", str(repeat_delay_ms), str(repeat_rate))

    def close(self):
        for process in (self.wm, self.xvfb):
            process.terminate()
            try:
                process.wait(10)
            except subprocess.TimeoutExpired:
                process.kill()
        shutil.rmtree(self.dir, ignore_errors=True)


class Recording:
    """The WAV file that OpenAL's wave backend writes while the program runs (mono, 16 bits)."""

    def __init__(self, path):
        self.path = path

    def _header(self):
        with open(self.path, "rb") as f:
            head = f.read(256)
        at = 12
        rate = None
        while at + 8 <= len(head):
            chunk, size = head[at:at + 4], struct.unpack_from("<I", head, at + 4)[0]
            if chunk == b"fmt ":
                rate = struct.unpack_from("<I", head, at + 12)[0]
            if chunk == b"data":
                return rate, at + 8
            at += 8 + size
        return None

    def mark(self):
        """The number of samples written so far: a place in the recording."""
        if not os.path.exists(self.path) or not self._header():
            return 0
        return (os.path.getsize(self.path) - self._header()[1]) // 2

    def rate(self):
        return self._header()[0]

    def samples(self, begin, end=None):
        rate, offset = self._header()
        with open(self.path, "rb") as f:
            f.seek(offset + 2 * begin)
            data = f.read(-1 if end is None else 2 * (end - begin))
        data = data[:len(data) // 2 * 2]
        return list(struct.unpack("<%dh" % (len(data) // 2), data))


def tone_level(x, start, length, hertz, rate):
    """The amplitude of a tone of that frequency in x[start:start+length] and the share of the
    window's energy it holds (1 for a pure tone, little for speech)."""
    w = 2 * math.pi * hertz / rate
    coeff = 2 * math.cos(w)
    s1 = s2 = 0.0
    energy = 0.0
    for i in range(start, start + length):
        v = x[i]
        energy += v * v
        s0 = v + coeff * s1 - s2
        s2, s1 = s1, s0
    power = s1 * s1 + s2 * s2 - coeff * s1 * s2
    amplitude = 2 * math.sqrt(max(power, 0.0)) / length
    purity = (amplitude * amplitude / 2) / (energy / length) if energy > 0 else 0.0
    return amplitude, purity


def tone_runs(x, rate, hertz, window_ms=20.0, hop_ms=10.0, min_amplitude=500):
    """Stretches (in milliseconds) during which a steady tone of that frequency sounds: windows
    in which it holds at least half of the energy, so that speech does not count."""
    window = int(rate * window_ms / 1000)
    hop = int(rate * hop_ms / 1000)
    runs, current = [], 0
    for start in range(0, len(x) - window, hop):
        amplitude, purity = tone_level(x, start, window, hertz, rate)
        if amplitude >= min_amplitude and purity >= 0.5:
            current += 1
        elif current:
            runs.append(current * hop_ms)
            current = 0
    if current:
        runs.append(current * hop_ms)
    return runs


def loudest_tone_ms(x, rate, hertz):
    """How long the loudest tone of that frequency lasts: its level over 4 ms windows in 1 ms
    steps, the steps at no less than half its peak counted (the ramps at its ends cancel)."""
    window = int(rate * 0.004)
    hop = int(rate * 0.001)
    levels = [tone_level(x, start, window, hertz, rate)[0] for start in range(0, len(x) - window, hop)]
    peak = max(levels, default=0)
    return sum(1 for level in levels if peak > 0 and level >= peak / 2)


def speech_ms(x, rate, threshold=100):
    """How long the sound is loud in 10 ms windows: speech makes hundreds of milliseconds."""
    window = rate // 100
    loud = 0
    for start in range(0, len(x) - window, window):
        chunk = x[start:start + window]
        if math.sqrt(sum(v * v for v in chunk) / window) >= threshold:
            loud += 10
    return loud


class Program:
    """The built program in its own run folder, started on the desktop with its output recorded."""

    def __init__(self, desktop, binary, data_dir, sound_bank, braillekeys=True, examples_dir=None):
        self.desktop = desktop
        self.dir = tempfile.mkdtemp(prefix="run-", dir=desktop.dir)
        exe = os.path.join(self.dir, "tavena")
        try:  # the settings file lies beside the executable: each run gets its own
            os.link(binary, exe)
        except OSError:
            shutil.copy2(binary, exe)
        shutil.copy(sound_bank, os.path.join(self.dir, "sounds.dat"))
        for table in ("czech.ebt", "czech.eky", "english.eky", "slovak.eky"):
            shutil.copy(os.path.join(data_dir, table), self.dir)
        if examples_dir:  # the example listings beside the program, as in its run folder
            shutil.copytree(examples_dir, os.path.join(self.dir, "examples"))
        with open(os.path.join(self.dir, "tavena.ini"), "w") as ini:
            ini.write("[environment]\ntranscript=1\n"
                      "[voice]\nvoiceallowed=1\nperson=Slovak\npitch=50\nspeed=450\nvolume=255\n"
                      "[keyboard]\nbraillekeys=%d\n" % int(braillekeys))
        self.recording = Recording(os.path.join(self.dir, "heard.wav"))
        with open(os.path.join(self.dir, "alsoft.conf"), "w") as conf:
            conf.write("[general]\nchannels=mono\nsample-type=int16\nfrequency=44100\n"
                       "[wave]\nfile=%s\n" % self.recording.path)
        runtime = os.path.join(self.dir, "xdg")
        os.mkdir(runtime, 0o700)
        self.log = open(os.path.join(self.dir, "output.txt"), "w")
        self.process = subprocess.Popen(
            [exe], cwd=self.dir, stdout=self.log, stderr=subprocess.STDOUT,
            env=desktop.env({
                "QT_QPA_PLATFORM": "xcb",
                "XDG_RUNTIME_DIR": runtime,
                "ALSOFT_DRIVERS": "wave",
                "ALSOFT_CONF": os.path.join(self.dir, "alsoft.conf"),
                "ASAN_OPTIONS": "detect_leaks=0",
            }))
        self.main = wait_for("the main window", lambda: self.desktop.windows(MAIN_TITLE), 60)[0]

    # --- keys, by X keycode ---
    def xdotool(self, *args):
        self.desktop.run("xdotool", *[str(a) for a in args])

    def down(self, *codes):
        for code in codes:
            self.xdotool("keydown", code)

    def up(self, *codes):
        for code in codes:
            self.xdotool("keyup", code)

    def tap(self, *codes):
        """The keys pressed in order and released in reverse order (a combination)."""
        self.down(*codes)
        self.up(*reversed(codes))

    def escape(self):
        # Keycode 9 would be read as the key symbol "9": Escape by its name, the same on every layout.
        self.xdotool("key", "Escape")

    def chord(self, *dots, hold_s=0.0):
        keys = [DOT_KEYS[d] for d in dots]
        self.down(*keys)
        if hold_s:
            time.sleep(hold_s)  # the hold itself is what is tested: the server repeats meanwhile
        self.up(*keys)

    def start(self):
        # Shortcuts go by letter, wherever the layout puts it.
        self.xdotool("key", "ctrl+s")

    # --- windows ---
    def active(self):
        done = subprocess.run(["xdotool", "getactivewindow"], env=self.desktop.env(), capture_output=True, text=True)
        return int(done.stdout) if done.stdout.strip() else None

    def dialog(self, timeout=60):
        """Waits until the data-entry dialog is shown and has the keyboard."""
        window = wait_for("the data-entry dialog", lambda: self.desktop.windows(DIALOG_TITLE), timeout)[0]
        wait_for("the dialog to get the keyboard", lambda: self.active() == window, timeout)
        return window

    def dialog_shown_again(self, timeout=30):
        """Waits until the dialog closes and opens for the next input."""
        wait_for("the dialog to close", lambda: not self.desktop.windows(DIALOG_TITLE), timeout)
        return self.dialog(timeout)

    def dialog_open_after_response(self, since, timeout=15):
        """After a key that must not close the dialog: waits until the sound it made has faded
        (or a while of silence), then says whether the dialog is still open."""
        wait_for("the program to settle", lambda: self.quiet_since(since, 0.4), timeout)
        return bool(self.desktop.windows(DIALOG_TITLE))

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, x, y)
        self.xdotool("click", 1)

    def geometry(self, window):
        out = self.desktop.run("xdotool", "getwindowgeometry", "--shell", str(window))
        values = dict(line.split("=") for line in out.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    # --- the recording ---
    def mark(self):
        return self.recording.mark()

    def heard(self, since, until=None):
        return self.recording.samples(since, until)

    def quiet_since(self, since, seconds):
        """True once the recording holds at least `seconds` of silence at its end after `since`."""
        rate = self.recording.rate() or 44100
        now = self.mark()
        tail = int(rate * seconds)
        if now - since < tail:
            return False
        return speech_ms(self.heard(now - tail, now), rate) == 0

    def wait_for_quiet(self, seconds=0.3, timeout=30):
        """Waits until the program has been silent for a while from now on."""
        since = self.mark()
        wait_for("quiet", lambda: self.quiet_since(since, seconds), timeout)

    def settings(self):
        with open(os.path.join(self.dir, "tavena.ini"), encoding="cp1250") as ini:
            return ini.read()

    def wait_for_sound(self, since, timeout=20):
        rate = self.recording.rate() or 44100
        return wait_for("sound in the recording", lambda: speech_ms(self.heard(since), rate) >= 50, timeout)

    # --- ending ---
    def ended(self, timeout=15):
        try:
            return self.process.wait(timeout) is not None
        except subprocess.TimeoutExpired:
            return False

    def transcript(self):
        """What the last run printed, from its transcript in the run folder."""
        files = sorted(glob.glob(os.path.join(self.dir, "tavena-*.txt")))
        if not files:
            return ""
        with open(files[-1], encoding="utf-8") as f:
            return f.read()

    def ram_saved(self):
        path = os.path.join(self.dir, "ram.dat")
        return os.path.exists(path) and os.path.getsize(path) == 65536

    def close(self):
        if self.process.poll() is None:
            self.process.send_signal(signal.SIGKILL)
            self.process.wait()
        self.log.close()
