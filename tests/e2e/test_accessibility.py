"""What a screen reader hears: the program under its title rather than its file
name, the agreement screen as a dialog, and every control under its caption."""

from bus import find_one, name, role
from case import E2ETest
from xdisplay import click

TITLE = "Tessavue Projections"


class AccessibilityTests(E2ETest):

    def test_program_is_announced_by_title_and_agreement_as_dialog(self):
        program = self.launch(agree="no\r\n")
        self.assertEqual(name(program.app), TITLE)
        window = program.window("License")
        self.assertEqual(role(window), "dialog")
        self.assertIn(("dialog", "License"),
                      [(role(w), name(w)) for w in program.top_windows()])
        self.assert_named(window, "push button", ["Next >", "Cancel"])
        self.assert_named(window, "radio button", [
            "I accept terms of the  License.", "I do not accept terms of the  License."])
        self.assert_named(window, "text", ["License Agreement"])

        click(find_one(window, None, "I accept terms of the  License.", True))
        click(find_one(window, "push button", "Next >", True))
        program.main_frame()
        self.assert_main_menu(program)
        # The main window does not rename the application.
        self.assertEqual(name(program.app), TITLE)
