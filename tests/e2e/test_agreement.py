"""The agreement screen at the first start: accepting is remembered, every refusal
ends the program."""

from bus import extents, find_one, name
from case import E2ETest
from session import wait_for
from xdisplay import click, motif_hints


class AgreementTests(E2ETest):

    # Every kind of line end the program takes: CR LF, LF and a lone CR.
    LICENSE = "First line of the terms.\r\nSecond line.\nThird line.\rLast line.\r\n"

    def agreement_window(self, program):
        return program.window("License")

    def test_accepting_opens_the_main_window_and_is_remembered(self):
        program = self.launch(agree="no\r\n", license_text=self.LICENSE)
        window = self.agreement_window(program)
        self.assert_named(window, "label", [
            "Software License Agreement",
            " " * 40 + "You must read the License Agreement in order to continue."])
        self.assert_named(window, "radio button", [
            "I accept terms of the  License.", "I do not accept terms of the  License."])
        self.assert_named(window, "push button", ["Next >", "Cancel"])
        text = find_one(window, "text")
        self.assertIsNotNone(text, "no text box")
        shown = text.queryText().getText(0, -1)
        self.assertEqual(shown.splitlines()[:4], ["First line of the terms.", "Second line.",
                                                  "Third line.", "Last line."], repr(shown))
        self.assertFalse([w for w in program.top_windows()
                          if (name(w) or "").startswith("MDIForm1")],
                         "the main window shows before the terms are accepted")
        # 9420 x 8490 twips, and a close button but no minimize or maximize button.
        client = find_one(program.app, None, "License", True)
        self.assertEqual(extents(client)[2:], (628, 566))
        functions, decorations = motif_hints(program.x_window("License"))
        self.assertIsNotNone(functions, "the window leaves its buttons to the window manager")
        self.assertIn("close", functions)
        self.assertFalse({"minimize", "maximize"} & functions, functions)
        if decorations is not None:
            self.assertFalse({"minimize", "maximize"} & decorations, decorations)

        click(find_one(window, None, "I accept terms of the  License.", True))
        click(find_one(window, "push button", "Next >", True))
        program.main_frame()
        self.assert_main_menu(program)
        wait_for(lambda: find_one(program.app, None, "License", True) is None,
                 "the agreement screen to close")
        self.assertEqual(program.state("agree.dat"), "yes")

        program.choose("Exit")
        self.assertEqual(program.wait_exit("main menu Exit"), 0)

        # The next start, with the file as this run left it, goes straight to the
        # main window.
        with open(program.path("agree.dat"), "rb") as f:
            again = self.launch(agree=f.read())
        again.main_frame()
        self.assert_main_menu(again)
        self.assertIsNone(find_one(again.app, None, "License"), "agreement shown again")

    def test_every_refusal_ends_the_program_and_keeps_no(self):
        def option2(program, window):
            click(find_one(window, None, "I do not accept terms of the  License.", True))
            click(find_one(window, "push button", "Next >", True))

        ways = {
            "Next > with no option": lambda p, w: click(
                find_one(w, "push button", "Next >", True)),
            "Next > with the refusing option": option2,
            "Cancel": lambda p, w: click(find_one(w, "push button", "Cancel", True)),
            # The window manager's close binding: what the title bar's close button does.
            "the window's close control": lambda p, w: p.key("alt+F4", "License"),
        }
        for way, act in ways.items():
            with self.subTest(way=way):
                program = self.launch(agree="no\r\n", license_text=self.LICENSE)
                with open(program.path("agree.dat"), "rb") as f:
                    before = f.read()
                window = self.agreement_window(program)
                act(program, window)
                self.assertEqual(program.wait_exit(way), 0)
                with open(program.path("agree.dat"), "rb") as f:
                    self.assertEqual(f.read(), before, f"agree.dat changed by {way}")

