"""The program as a user meets it on a real desktop: chords typed under several layouts with
the X server's key repeat on, the window manager's Alt+F4, mouse clicks, and what was heard."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import desktop  # noqa: E402
from desktop import KEY  # noqa: E402

BINARY = os.environ.get("TAVENA_BINARY", "")
DATA_DIR = os.environ.get("TAVENA_DATA_DIR", "")
SOUND_BANK = os.environ.get("TAVENA_SOUND_BANK", "")
EXAMPLES_DIR = os.environ.get("TAVENA_EXAMPLES_DIR", "")

X = (1, 3, 4, 6)  # "x", the command that prints the room again; "xx" and the empty entry are wrong
CAPITAL = (6,)
CHIME_HZ = 680  # the first note of the chime of a wrong command (and of help and inventory)

DESK = None


def setUpModule():
    global DESK
    DESK = desktop.Desktop()


def tearDownModule():
    DESK.close()


class DesktopTest(unittest.TestCase):
    def run_program(self, layout, braillekeys=True, examples=False):
        DESK.use_layout(layout)
        program = desktop.Program(DESK, BINARY, DATA_DIR, SOUND_BANK, braillekeys,
                                  EXAMPLES_DIR if examples else None)
        self.addCleanup(program.close)
        return program

    def assert_no_chime(self, program, since, what):
        heard = program.heard(since)
        runs = desktop.tone_runs(heard, program.recording.rate(), CHIME_HZ)
        self.assertFalse([r for r in runs if r >= 80], "%s: the game answered with a wrong command" % what)

    def accepted(self, program, what, accept):
        """Accepts the entry with `accept` and checks that the game took it as the command "x".
        A failing step is reported and the next one still tried."""
        with self.subTest(what):
            since = program.mark()
            accept()
            program.dialog_shown_again()
            self.assert_no_chime(program, since, what)

    def assert_ended_with_ram(self, program, what):
        self.assertTrue(program.ended(), "%s: the program is still running" % what)
        self.assertTrue(program.ram_saved(), "%s: ram.dat was not written" % what)


class ChordsUnderLayouts(DesktopTest):
    """Chords by key place on each layout, held chords under the server's repeat, the dialog's
    keys, the capital cue after a click, and Alt+F4 through openbox."""

    def play(self, layout):
        p = self.run_program(layout)
        p.start()
        p.dialog()
        enter = lambda: p.tap(KEY["enter"])  # noqa: E731

        def escape_then_chord():
            p.escape()  # no cancel: the dialog stays open
            p.chord(*X)
            enter()
        self.accepted(p, "Escape, chord x, Enter", escape_then_chord)

        def delete_the_second():
            p.chord(*X)
            p.chord(*X)
            p.tap(KEY["left"])
            p.tap(KEY["delete"])
            enter()
        self.accepted(p, "x x Left Delete Enter", delete_the_second)

        def held_chord():
            p.chord(*X, hold_s=1.2)
            enter()
        self.accepted(p, "chord x held past the repeat delay", held_chord)

        def f8():
            p.chord(*X)
            p.tap(KEY["f8"])
        self.accepted(p, "chord x, F8", f8)

        # A capital X, then Backspace over it: click, the 20 ms cue at 2000 Hz, the letter's name.
        with self.subTest("capital cue after Backspace"):
            p.chord(*CAPITAL)
            p.chord(*X)
            since = p.mark()
            p.tap(KEY["backspace"])
            p.wait_for_sound(since)
            desktop.wait_for("the letter's name to end", lambda: p.quiet_since(since, 0.4), 20)
            heard = p.heard(since)
            self.assertTrue(desktop.tone_runs(heard, p.recording.rate(), 2000, window_ms=4, hop_ms=1),
                            "no capital cue after Backspace")
            self.assertAlmostEqual(desktop.loudest_tone_ms(heard, p.recording.rate(), 2000), 20, delta=5)

        p.tap(KEY["alt"], KEY["f4"])  # taken by openbox, which asks the dialog to close
        self.assert_ended_with_ram(p, "Alt+F4 in the dialog")

    def test_us(self):
        self.play("us")

    def test_czech(self):
        self.play("cz")

    def test_dvorak(self):
        self.play("dvorak")


class KeysAndClicks(DesktopTest):
    def test_echo_review_first_click_and_exit_button(self):
        p = self.run_program("cz", braillekeys=False)
        p.start()
        dialog = p.dialog()

        with self.subTest('"?" is named'):
            since = p.mark()
            p.tap(KEY["shift"], KEY["comma"])  # "?" on the Czech layout
            p.wait_for_sound(since)
        p.tap(KEY["backspace"])

        # The review window: Enter reads nothing and never closes it; Escape does.
        with self.subTest("Enter in the review window"):
            p.tap(KEY["up"])
            desktop.wait_for("the review window", lambda: DESK.windows(desktop.REVIEW_TITLE), 20)
            since = p.mark()
            p.tap(KEY["enter"])
            self.assertTrue(p.dialog_open_after_response(since), "the dialog vanished")
            self.assertTrue(DESK.windows(desktop.REVIEW_TITLE), "Enter closed the review window")
            p.escape()
            desktop.wait_for("the review window to close", lambda: not DESK.windows(desktop.REVIEW_TITLE), 20)
        p.dialog()

        # The first click on OK accepts.
        p.tap(KEY["x"])
        width, height = p.geometry(dialog)
        self.accepted(p, "x and a click on OK", lambda: p.click(dialog, width - 167, height - 20))

        dialog = p.dialog()
        width, height = p.geometry(dialog)
        p.click(dialog, width - 66, height - 20)  # "Exit program"
        self.assert_ended_with_ram(p, "a click on Exit program")

    def test_alt_f4_on_the_main_window_during_a_run(self):
        p = self.run_program("us")
        since = p.mark()
        p.start()
        p.wait_for_sound(since)  # the game is talking
        p.tap(KEY["alt"], KEY["f4"])
        self.assert_ended_with_ram(p, "Alt+F4 on the main window")


class SpeechKeys(DesktopTest):
    """The keys beyond the machine's keyboard, each heard in the recording: repeat, spell, the
    speech history with its copy keys, the rate and volume keys."""

    def test_each_speech_key_is_heard(self):
        p = self.run_program("cz", braillekeys=False)
        p.start()
        p.dialog()

        def heard(what, *keys, then=None):
            with self.subTest(what):
                p.wait_for_quiet()
                since = p.mark()
                p.tap(*keys)
                if then:
                    then()
                p.wait_for_sound(since)

        heard("F3 repeats", KEY["f3"])
        heard("F3 twice spells", KEY["f3"], then=lambda: p.tap(KEY["f3"]))

        def history_shown():
            desktop.wait_for("the history window", lambda: DESK.windows(desktop.HISTORY_TITLE), 20)
        heard("F5 opens the history", KEY["f5"], then=history_shown)
        p.tap(KEY["up"])
        heard("Ctrl+C copies the line", KEY["ctrl"], KEY["c"])
        heard("Ctrl+Shift+C copies the history", KEY["ctrl"], KEY["shift"], KEY["c"])
        p.escape()
        desktop.wait_for("the history window to close", lambda: not DESK.windows(desktop.HISTORY_TITLE), 20)
        p.dialog()

        heard("F9 slower", KEY["f9"])
        self.assertIn("speed=413", p.settings(), "the slower speed is saved")
        heard("F10 faster", KEY["f10"])
        heard("F11 quieter", KEY["f11"])
        self.assertIn("volume=230", p.settings(), "the lower volume is saved")
        heard("F12 louder", KEY["f12"])
        self.assertTrue(DESK.windows(desktop.DIALOG_TITLE), "the dialog stays open")


class OwnPrograms(DesktopTest):
    def test_open_an_example_by_keys_hear_it_and_stop_it(self):
        p = self.run_program("sk", braillekeys=False, examples=True)

        # Ctrl+O opens the chooser with the examples; it speaks before anything has run.
        since = p.mark()
        p.xdotool("key", "ctrl+o")
        desktop.wait_for("the chooser", lambda: DESK.windows(desktop.CHOOSER_TITLE), 30)
        p.wait_for_sound(since)
        since = p.mark()
        p.tap(KEY["r"])
        p.wait_for_sound(since)  # "reaction.bas"
        p.tap(KEY["enter"])
        desktop.wait_for("the chooser to close", lambda: not DESK.windows(desktop.CHOOSER_TITLE), 20)

        # The reaction game speaks and plays its low or high tone.
        since = p.mark()
        rate = p.recording.rate()
        desktop.wait_for("the game's tone", lambda: any(
            r >= 100 for hz in (220, 880) for r in desktop.tone_runs(p.heard(since), rate, hz)), 60)

        # Ctrl+Pause (Break on the PC keyboard) stops it where it is and the window is idle again.
        p.tap(KEY["ctrl"], KEY["pause"])
        since = p.mark()
        desktop.wait_for("the stop to be told", lambda: "Program zastaven na řádku" in p.transcript(), 20)
        p.wait_for_sound(since)
        desktop.wait_for("the telling to end", lambda: p.quiet_since(since, 0.5), 20)
        p.xdotool("key", "ctrl+o")
        desktop.wait_for("the chooser again", lambda: DESK.windows(desktop.CHOOSER_TITLE), 30)
        p.escape()
        desktop.wait_for("the chooser to close", lambda: not DESK.windows(desktop.CHOOSER_TITLE), 20)
        p.tap(KEY["alt"], KEY["f4"])
        self.assert_ended_with_ram(p, "Alt+F4 after the stop")


if __name__ == "__main__":
    missing = desktop.missing_tools() + ([] if BINARY else ["TAVENA_BINARY (the built program)"])
    if missing:
        print("SKIP: the desktop tests need " + ", ".join(missing))
        sys.exit(77)
    unittest.main(verbosity=2)
