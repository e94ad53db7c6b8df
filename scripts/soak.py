"""Soak test of the console player: random games of the stored adventure.

Each game starts the player with a fixed random seed and hour and plays it a command at a
time: once the player waits for the next line, what it printed tells where the game is, and
the next command is drawn mostly from the commands that place compares against, the rest from
the whole game (whole commands, verbs with objects that may not belong together, and a few
typing mistakes). A game ends when the program ends or the commands run out. What is wrong is
kept in the findings folder with the seed, the commands and the output, so that
`tavena-console --seed N --hour H --instant < commands` plays it again.

The player is watched through /proc (Linux): it waits for a line when it sleeps and has read
all that was written to it. A guess made too early costs nothing but that the next command is
drawn from the place before.
"""

import argparse
import array
import fcntl
import os
import random
import re
import resource
import subprocess
import sys
import tempfile
import termios
import time
from collections import Counter
from dataclasses import dataclass, field
from pathlib import Path

HANG_SECONDS = 120
SCREEN_COLUMNS = 80  # the player breaks longer lines at this width


@dataclass
class Place:
    """A part of the listing from one REM heading to the next: a room, mostly."""
    scene: str  # the listing file it is in
    commands: list = field(default_factory=list)
    texts: list = field(default_factory=list)  # what it prints, to know it by


def read_listing(listing_folder):
    paths = sorted(Path(listing_folder).glob("*.bas"))
    first_line = {}
    places = []
    for path in paths:
        place = None
        for line in path.read_text(encoding="utf-8").splitlines():
            numbered = re.match(r"\s*(\d+)\s+(.*)", line)
            if not numbered:
                continue
            body = numbered.group(2)
            first_line.setdefault(path.stem, int(numbered.group(1)))
            if place is None or body.startswith("REM"):
                place = Place(path.stem)
                places.append(place)
            place.commands += [c for c in re.findall(r'command\$\s*=\s*"([^"]*)"', body) if c.strip()]
            place.texts += re.findall(r'PRINT\s*"([^"]{12,})"', body)
    # A text printed in more than one place tells nothing about where the game is.
    shared = Counter(text for place in places for text in set(place.texts))
    # The frame's subroutines (help, inventory, a wrong command) are heard in every place.
    for place in places:
        place.texts = [text for text in set(place.texts) if shared[text] == 1 and place.scene != "frame"]
    # The story's scenes in the order of their line numbers; the frame (start, shared
    # subroutines, endings) is no scene.
    scenes = [stem for stem in sorted(first_line, key=first_line.get) if stem != "frame"]
    return places, scenes


class Vocabulary:
    def __init__(self, places):
        self.commands = sorted({c for place in places for c in place.commands})
        self.verbs = sorted({c.split()[0] for c in self.commands if " " in c})
        self.objects = sorted({c.split(" ", 1)[1] for c in self.commands if " " in c})

    def draw(self, rng, place):
        roll = rng.random()
        if place is not None and place.commands and roll < 0.8:
            return rng.choice(place.commands)
        if roll < 0.9:
            return rng.choice(self.commands)
        if roll < 0.97:
            return rng.choice(self.verbs) + " " + rng.choice(self.objects)
        word = list(rng.choice(self.commands))
        word[rng.randrange(len(word))] = rng.choice("aeiouxz ,")
        return "".join(word)


def unwrapped(output):
    lines = output.split("\n")
    text = ""
    for line in lines:
        text += line if len(line) == SCREEN_COLUMNS else line + "\n"
    return text


def where(output, places):
    """The place whose text was printed last, or None."""
    text = unwrapped(output)
    best, best_at = None, -1
    for place in places:
        for fragment in place.texts:
            at = text.rfind(fragment)
            if at > best_at:
                best, best_at = place, at
    return best


class Player:
    """The console player fed a line at a time through a pipe whose read end is kept here too,
    so that what it has not read yet can be seen."""

    def __init__(self, player, seed, hour):
        self.read_end, self.write_end = os.pipe()
        self.errors = tempfile.TemporaryFile()
        self.process = subprocess.Popen([player, "--seed", str(seed), "--hour", str(hour), "--instant"],
                                        stdin=self.read_end, stdout=subprocess.PIPE, stderr=self.errors)
        os.set_blocking(self.process.stdout.fileno(), False)
        self.output = b""

    def _unread(self):
        count = array.array("i", [0])
        fcntl.ioctl(self.read_end, termios.FIONREAD, count)
        return count[0]

    def _ended_or_waiting(self):
        try:
            stat = Path(f"/proc/{self.process.pid}/stat").read_text()
        except (FileNotFoundError, ProcessLookupError):
            return True
        state = stat.rsplit(")", 1)[1].split()[0]
        return state in "ZX" or (state == "S" and self._unread() == 0)

    def _drain(self):
        while True:
            try:
                chunk = os.read(self.process.stdout.fileno(), 65536)
            except BlockingIOError:
                return
            if not chunk:
                return
            self.output += chunk

    def settle(self):
        """Waits until the player waits for a line or has ended; False when it hangs."""
        deadline = time.monotonic() + HANG_SECONDS
        while not self._ended_or_waiting():
            self._drain()
            if time.monotonic() > deadline:
                return False
            time.sleep(0.0005)
        self._drain()
        return True

    def running(self):
        return self.process.poll() is None

    def type(self, line):
        try:
            os.write(self.write_end, (line + "\n").encode("utf-8"))
            return True
        except BrokenPipeError:
            return False

    def finish(self, hung):
        os.close(self.write_end)
        if hung:
            self.process.kill()
        try:
            self.process.wait(timeout=HANG_SECONDS)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
            hung = True
        self._drain()
        self.process.stdout.close()
        os.close(self.read_end)
        self.errors.seek(0)
        err = self.errors.read().decode("utf-8", "replace")
        self.errors.close()
        return self.process.returncode, self.output.decode("utf-8", "replace"), err, hung


def play(player, seed, hour, count, places, vocabulary, rng):
    game = Player(player, seed, hour)
    typed = []
    visited = []
    hung = not game.settle()
    place = where(game.output.decode("utf-8", "replace"), places)
    while not hung and game.running() and len(typed) < count:
        if place is not None and place not in visited:
            visited.append(place)
        line = vocabulary.draw(rng, place)
        typed.append(line)
        seen = len(game.output)
        if not game.type(line):
            break
        hung = not game.settle()
        place = where(game.output[seen:].decode("utf-8", "replace"), places) or place
    if place is not None and place not in visited:
        visited.append(place)
    status, out, err, hung = game.finish(hung)
    return status, out, err, hung, typed, visited


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--player", required=True)
    parser.add_argument("--listing", required=True)
    parser.add_argument("--games", type=int, default=1000)
    parser.add_argument("--commands", type=int, default=300)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--findings", required=True)
    args = parser.parse_args()

    places, scenes = read_listing(args.listing)
    vocabulary = Vocabulary(places)
    findings = Path(args.findings)
    findings.mkdir(parents=True, exist_ok=True)
    counts = {"crash": 0, "hang": 0, "basic error": 0, "sanitizer": 0}
    furthest = Counter()
    places_visited = 0
    peak_kib = 0
    started = time.monotonic()
    for seed in range(args.first_seed, args.first_seed + args.games):
        rng = random.Random(seed)
        hour = rng.randrange(24)
        status, out, err, hung, typed, visited = play(args.player, seed, hour, args.commands, places, vocabulary,
                                                      rng)
        peak_kib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # the largest game so far
        reached = [scenes.index(p.scene) for p in visited if p.scene in scenes]
        furthest[scenes[max(reached)] if reached else "none"] += 1
        places_visited += len(visited)
        kind = None
        if hung:
            kind = "hang"
        elif "Sanitizer" in err or "runtime error:" in err:
            kind = "sanitizer"
        elif status < 0 or status > 1:
            kind = "crash"
        elif status == 1 or re.search(r"^Line \d+:", err, re.M):
            kind = "basic error"
        if kind:
            counts[kind] += 1
            base = findings / f"seed{seed}-hour{hour}"
            base.with_suffix(".commands").write_text("\n".join(typed) + "\n", encoding="utf-8")
            base.with_suffix(".out").write_text(out + "\n--- stderr ---\n" + err, encoding="utf-8")
            print(f"seed {seed} (hour {hour}): {kind}, status {status}; see {base}.out", flush=True)
    minutes = (time.monotonic() - started) / 60
    print(f"{args.games} games of up to {args.commands} commands in {minutes:.1f} min: "
          + ", ".join(f"{n} {kind}" for kind, n in counts.items())
          + f"; peak memory of a game {peak_kib // 1024} MiB")
    print("furthest scene reached: " + ", ".join(f"{scene} {furthest[scene]}" for scene in scenes + ["none"]
                                                 if furthest[scene])
          + f"; {places_visited / max(args.games, 1):.1f} places a game on average")
    return 1 if any(counts.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
