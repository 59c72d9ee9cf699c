"""The base of every end-to-end test: one program per launch, artefacts kept when a
test fails, and the checks several test modules share.

Every test starts the program from a fresh program folder holding only the
executable and the state files the test writes. The program is found on the
accessibility bus by its process id, driven with real pointer clicks and key presses
(xdotool) at the places accessibility reports, and read back through accessibility
names and screenshots.

A new test module is a file named test_<topic>.py in this folder whose test classes
derive from E2ETest and are named <Something>Tests (run-e2e.sh clears the artefacts of
earlier runs by that pattern); run-e2e.sh finds and runs every such file.
"""

import contextlib
import functools
import os
import unittest
import warnings

import pyatspi

from bus import dump_tree, extents, find_all, find_one, has_state, name
from driver import MAIN_MENU, Program
from raster import CAPTION_TEXTS, GROUP_BUTTONS, TWIPS_PER_PIXEL, sheet_model
from session import ARTIFACTS, wait_for
from xdisplay import Shot, click, screenshot_file

# Reveal orders, one per sheet in turn: the end state must not depend on the order.
ORDERS = [["Object", "Front", "Top", "Side"], ["Side", "Top", "Front", "Object"],
          ["Front", "Object", "Side", "Top"], ["Top", "Side", "Object", "Front"],
          ["Object", "Side", "Top", "Front"], ["Front", "Top", "Side", "Object"]]

SHORT_TEXT = ("Read the Introduction before starting\n\nClick on VIEW OBJECT.\n\n"
              "Draw the FONT VIEW, TOP VIEW, AND SIDE VIEW\n\n"
              "Click on each view to check your work.")


class E2ETest(unittest.TestCase):

    def setUp(self):
        self.programs = []
        # pyatspi calls libatspi entry points that newer versions mark deprecated; the
        # runner resets warning filters for each test, so this is set here.
        warnings.filterwarnings("ignore", category=DeprecationWarning, module="pyatspi")

    def tearDown(self):
        for program in self.programs:
            program.stop()

    def launch(self, **kwargs):
        program = Program(**kwargs)
        self.programs.append(program)
        return program.start()

    def run(self, result=None):
        # A failure keeps what the screen, the accessibility tree and the program's
        # output were at that moment, before tearDown ends the program.
        method = getattr(self, self._testMethodName)

        @functools.wraps(method)
        def keeping_artifacts(*args, **kwargs):
            try:
                return method(*args, **kwargs)
            except unittest.SkipTest:
                raise
            except BaseException:
                self.keep_artifacts()
                raise

        setattr(self, self._testMethodName, keeping_artifacts)
        return super().run(result)

    @contextlib.contextmanager
    def subTest(self, *args, **params):
        with super().subTest(*args, **params):
            try:
                yield
            except unittest.SkipTest:
                raise
            except BaseException:
                self.keep_artifacts("-".join(f"{k}={v}" for k, v in params.items()))
                raise

    def keep_artifacts(self, part=""):
        os.makedirs(ARTIFACTS, exist_ok=True)
        stem = os.path.join(ARTIFACTS, self.id().split(".", 1)[-1])
        if part:
            stem += "." + "".join(c if c.isalnum() or c in "=-_" else "_" for c in part)
        screenshot_file(stem + ".png")
        lines = []
        for program in self.programs:
            if program.running() and program.app is not None:
                try:
                    lines.extend(dump_tree(program.app))
                except Exception as error:  # the tree is a help, not the verdict
                    lines.append(f"(tree unavailable: {error})")
            if os.path.exists(program.log_path):
                with open(program.log_path, "rb") as f:
                    lines.append("--- program output ---")
                    lines.append(f.read().decode(errors="replace"))
        with open(stem + ".txt", "w") as f:
            f.write("\n".join(lines) + "\n")

    # --- shared checks

    def assert_named(self, root, role_name, names):
        """Every caption is findable as the accessible name of a showing control."""
        for caption in names:
            self.assertIsNotNone(find_one(root, role_name, caption, True),
                                 f"no showing {role_name} named {caption!r}")

    def assert_main_menu(self, program):
        program.wait_menu(MAIN_MENU)

    def assert_welcome_fills_frame(self, program):
        """The welcome panel is back, maximized, the way it was at the start."""
        welcome = program.child("Welcome")
        area = find_one(program.main_frame(), "layered pane")
        last = []

        def fills():
            last[:] = [extents(welcome), extents(area)]
            return last[0] == last[1]

        try:
            wait_for(fills, "the welcome panel to fill the frame", timeout=3)
        except AssertionError:
            self.fail(f"the welcome panel is at {last[0]}, the frame's client area at {last[1]}")

    def assert_inside(self, window, nodes):
        """The nodes show within the window, where the user can see them."""
        wx, wy, ww, wh = extents(window)
        for node in nodes:
            x, y, w, h = extents(node)
            self.assertTrue(wx <= x and wy <= y and x + w <= wx + ww and y + h <= wy + wh,
                            f"{name(node)[:40]!r} at {(x, y, w, h)} lies outside its window "
                            f"at {(wx, wy, ww, wh)}")

    def check_sheet(self, program, sheet, order):
        """Works the sheet that has just opened: it starts with its drawing hidden,
        each button reveals its group and only that, a second press changes nothing,
        and Exit closes it and brings the main menu and the welcome panel back."""
        frame = program.child(sheet)
        program.wait_menu(["Exit"])
        model = sheet_model(sheet)
        record = model.record

        buttons = {g: find_one(frame, "push button", text, True)
                   for g, text in GROUP_BUTTONS.items()}
        for group, button in buttons.items():
            self.assertIsNotNone(button, f"{sheet}: no button {GROUP_BUTTONS[group]!r}")
        if record["instruction"] == "Short":
            self.assert_named(frame, "label", [SHORT_TEXT])
        else:
            self.assertIsNotNone(
                next((n for n in find_all(frame, "label", None, True)
                      if (name(n) or "").startswith("Procedure 1\n")), None),
                f"{sheet}: no instruction panel with the two procedures")

        # The FRONT VIEW button sits at the same place on every sheet: it tells where
        # the sheet's client area begins on the screen.
        bx, by, _w, _h = extents(buttons["Front"])
        origin = (bx - 7320 // TWIPS_PER_PIXEL, by - 9240 // TWIPS_PER_PIXEL)

        def captions_showing():
            return {g for g, text in CAPTION_TEXTS.items()
                    if find_one(frame, "label", text, True) is not None}

        def expect(revealed, step):
            last = []

            def matches():
                shot = Shot(origin[0], origin[1], model.WIDTH, model.HEIGHT)
                last[:] = model.mismatches(shot, revealed)
                return not last and captions_showing() == (revealed - {"Object"})

            try:
                wait_for(matches, f"{sheet} to show {sorted(revealed)} {step}", timeout=5)
            except AssertionError:
                self.fail(f"{sheet} {step}: expected {sorted(revealed) or 'nothing'} shown; "
                          f"captions showing {sorted(captions_showing())}; " + "; ".join(last))

        for group, samples in model.samples.items():
            self.assertGreater(len(samples), 10, f"{sheet}: too few pixels to check {group}")
        self.assertTrue(all(find_one(frame, "label", text) for text in CAPTION_TEXTS.values()),
                        f"{sheet}: a view caption is missing from the window")
        expect(set(), "when it opens")
        revealed = set()
        for group in order:
            click(buttons[group])
            revealed.add(group)
            expect(set(revealed), f"after {GROUP_BUTTONS[group]}")
        again = buttons[order[0]]
        click(again)
        # The click has been handled once the button holds the focus; only then can
        # "nothing changed" be told from "not painted yet".
        wait_for(lambda: has_state(again, pyatspi.STATE_FOCUSED),
                 f"{GROUP_BUTTONS[order[0]]} to take the focus")
        expect(set(revealed), f"after {GROUP_BUTTONS[order[0]]} a second time")

        program.choose("Exit")
        program.child_gone(sheet)
        self.assert_main_menu(program)
        self.assert_welcome_fills_frame(program)
