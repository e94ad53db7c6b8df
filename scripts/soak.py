"""Soak test of the console player: random games of the stored adventure.

Each game starts the player with a fixed random seed and hour and feeds it commands drawn
from the commands the listing compares against (whole commands, and verbs with objects that
may not belong together), with a few typing mistakes. A game ends when the program ends or
the commands run out. What is wrong is kept in the findings folder with the seed, the
commands and the output, so that `tavena-console --seed N --hour H --instant < commands`
plays it again.
"""

import argparse
import random
import re
import resource
import subprocess
import sys
import time
from pathlib import Path

HANG_SECONDS = 120


def vocabulary(listing_folder):
    commands = set()
    for path in sorted(Path(listing_folder).glob("*.bas")):
        for command in re.findall(r'command\$\s*=\s*"([^"]*)"', path.read_text(encoding="utf-8")):
            if command.strip():
                commands.add(command)
    commands = sorted(commands)
    verbs = sorted({c.split()[0] for c in commands if " " in c})
    objects = sorted({c.split(" ", 1)[1] for c in commands if " " in c})
    return commands, verbs, objects


def game_input(rng, count, commands, verbs, objects):
    lines = []
    for _ in range(count):
        roll = rng.random()
        if roll < 0.75:
            line = rng.choice(commands)
        elif roll < 0.95:
            line = rng.choice(verbs) + " " + rng.choice(objects)
        else:
            word = list(rng.choice(commands))
            if word:
                word[rng.randrange(len(word))] = rng.choice("aeiouxz ,")
            line = "".join(word)
        lines.append(line)
    return "\n".join(lines) + "\n"


def play(player, seed, hour, text):
    start = time.monotonic()
    process = subprocess.Popen([player, "--seed", str(seed), "--hour", str(hour), "--instant"],
                               stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    try:
        out, err = process.communicate(text.encode("utf-8"), timeout=HANG_SECONDS)
        hung = False
    except subprocess.TimeoutExpired:
        process.kill()
        out, err = process.communicate()
        hung = True
    return process.returncode, out.decode("utf-8", "replace"), err.decode("utf-8", "replace"), hung, \
        time.monotonic() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--player", required=True)
    parser.add_argument("--listing", required=True)
    parser.add_argument("--games", type=int, default=1000)
    parser.add_argument("--commands", type=int, default=300)
    parser.add_argument("--first-seed", type=int, default=1)
    parser.add_argument("--findings", required=True)
    args = parser.parse_args()

    commands, verbs, objects = vocabulary(args.listing)
    findings = Path(args.findings)
    findings.mkdir(parents=True, exist_ok=True)
    counts = {"crash": 0, "hang": 0, "basic error": 0, "sanitizer": 0}
    peak_kib = 0
    started = time.monotonic()
    for seed in range(args.first_seed, args.first_seed + args.games):
        rng = random.Random(seed)
        hour = rng.randrange(24)
        text = game_input(rng, args.commands, commands, verbs, objects)
        status, out, err, hung, _ = play(args.player, seed, hour, text)
        peak_kib = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss  # the largest game so far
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
            base.with_suffix(".commands").write_text(text, encoding="utf-8")
            base.with_suffix(".out").write_text(out + "\n--- stderr ---\n" + err, encoding="utf-8")
            print(f"seed {seed} (hour {hour}): {kind}, status {status}; see {base}.out", flush=True)
    minutes = (time.monotonic() - started) / 60
    print(f"{args.games} games of up to {args.commands} commands in {minutes:.1f} min: "
          + ", ".join(f"{n} {kind}" for kind, n in counts.items())
          + f"; peak memory of a game {peak_kib // 1024} MiB")
    return 1 if any(counts.values()) else 0


if __name__ == "__main__":
    sys.exit(main())
