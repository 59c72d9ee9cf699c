"""Worksheets on paper: a sheet's context menu writes PDF files through the content
choice and the save dialog, and the files hold what was asked for."""

import os
import re
import subprocess
import tempfile

from bus import extents, find_all, find_one, name
from case import E2ETest
from session import WORK, wait_for
from xdisplay import click, xdotool

# A popup menu is not in the accessibility tree, so its entries are chosen by their
# access keys: E for "Export as PDF...", A for "Export all sheets as PDF...".
EXPORT = "e"
EXPORT_ALL = "a"
ANSWER_KEY = "Answer key: everything revealed"
SCREEN_WIDTH = 1280  # the private X server's screen (run-e2e.sh)


def pdf_pages(path):
    info = subprocess.run(["pdfinfo", path], capture_output=True, text=True, check=True).stdout
    return int(re.search(r"^Pages:\s+(\d+)$", info, re.M).group(1))


def pdf_text(path):
    return subprocess.run(["pdftotext", "-layout", path, "-"], capture_output=True,
                          text=True, check=True).stdout


def text_of(node):
    try:
        text = node.queryText()
        return text.getText(0, text.characterCount)
    except Exception:
        return None


class PaperTests(E2ETest):

    def visible_windows(self, program):
        return subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                               str(program.process.pid), "--name", ""],
                              capture_output=True, text=True).stdout.split()

    def choose_from_context_menu(self, program, opening, access_key):
        """Opens the context menu with opening() and picks an entry by access key."""
        before = set(self.visible_windows(program))
        opening()
        wait_for(lambda: set(self.visible_windows(program)) - before, "the context menu")
        xdotool("key", access_key)

    def dialog_with(self, program, role_name, caption):
        """The showing dialog that holds a control of this role and name."""
        return wait_for(lambda: next((d for d in find_all(program.app, "dialog", None, True)
                                      if find_one(d, role_name, caption, True)), None),
                        f"a dialog with the {role_name} {caption!r}")

    def file_name_field(self, dialog, proposed):
        return wait_for(lambda: next((t for t in find_all(dialog, "text", None, True)
                                      if text_of(t) == proposed), None),
                        f"the save dialog's file name {proposed!r}",
                        seen=lambda: [text_of(t) for t in find_all(dialog, "text", None, True)])

    def open_sheet(self, program, caption, sheet_name):
        # The frame maximizes after it first shows; a click aimed at the menu bar before
        # that lands where the entry no longer is.
        wait_for(lambda: extents(program.main_frame())[2] == SCREEN_WIDTH,
                 "the frame to maximize")
        program.choose(caption)
        sheet = program.child(sheet_name)
        program.wait_menu(["Exit"])
        return sheet

    def test_right_button_exports_the_sheet_s_answer_key(self):
        program = self.launch()
        sheet = self.open_sheet(program, "Problem 5", "Form5")
        # The right button on an empty spot of the view half.
        x, y, w, h = extents(sheet)
        self.choose_from_context_menu(
            program, lambda: xdotool("mousemove", x + w * 3 // 4, y + h // 5, "click", "3"),
            EXPORT)

        choice = self.dialog_with(program, "radio button", ANSWER_KEY)
        click(find_one(choice, "radio button", ANSWER_KEY, True))
        click(find_one(choice, "push button", "OK", True))

        save = self.dialog_with(program, "push button", "Save")
        field = self.file_name_field(save, "Form5 answer key.pdf")
        target = os.path.join(tempfile.mkdtemp(prefix="paper-", dir=WORK), "handout.pdf")
        click(field)
        xdotool("key", "--clearmodifiers", "ctrl+a")
        xdotool("type", "--delay", "20", target)
        xdotool("key", "Return")

        wait_for(lambda: os.path.exists(target), f"{target} to be written")
        self.assertEqual(os.listdir(os.path.dirname(target)), ["handout.pdf"])
        self.assertEqual(pdf_pages(target), 1)
        text = pdf_text(target)
        for piece in ("Problem 5", "Form5", "Answer key", "TOP VIEW", "FRONT VIEW",
                      "SIDE VIEW", "Page 1 of 1"):
            self.assertIn(piece, text)
        self.assertNotIn("Worksheet", text)
        # The sheet itself is as it was: nothing revealed by printing.
        self.assertIsNone(find_one(sheet, "label", "TOP VIEW", True))

    def test_shift_f10_exports_every_sheet_under_the_proposed_name(self):
        program = self.launch()
        self.open_sheet(program, "Problem 2", "Form2")
        self.choose_from_context_menu(program, lambda: program.key("shift+F10"), EXPORT_ALL)

        # Both pages per sheet is the choice the dialog starts with.
        choice = self.dialog_with(program, "radio button", ANSWER_KEY)
        click(find_one(choice, "push button", "OK", True))

        proposed = "Tessavue Projections worksheets and answer keys.pdf"
        target = os.path.join(os.environ["HOME"], proposed)
        if os.path.exists(target):
            os.remove(target)
        save = self.dialog_with(program, "push button", "Save")
        self.file_name_field(save, proposed)
        click(find_one(save, "push button", "Save", True))

        wait_for(lambda: os.path.exists(target), f"{target} to be written")
        self.assertEqual(pdf_pages(target), 36)
        text = pdf_text(target)
        for piece in ("Problem 1", "Exercise 7", "Exercise 1", "Worksheet", "Answer key",
                      "Page 36 of 36"):
            self.assertIn(piece, text)
        os.remove(target)

    def test_ctrl_p_previews_the_sheet_for_printing(self):
        program = self.launch()
        self.open_sheet(program, "Problem 3", "Form3")
        program.key("ctrl+p")
        choice = self.dialog_with(program, "radio button", ANSWER_KEY)
        click(find_one(choice, "push button", "OK", True))
        preview = wait_for(lambda: next((w for w in program.top_windows()
                                         if (name(w) or "").startswith("Print Preview")), None),
                           "the print preview")
        self.assertIn("Form3", name(preview))
        program.key("Escape", window="Print Preview")
        wait_for(lambda: not any((name(w) or "").startswith("Print Preview")
                                 for w in program.top_windows()), "the preview to close")
        self.assertTrue(program.running())
