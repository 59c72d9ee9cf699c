"""The main window: its menu, the welcome panel, and the six problems' sheets."""

from bus import find_one, name
from case import ORDERS, E2ETest
from driver import MAIN_MENU, TITLE
from session import wait_for
from xdisplay import click


class MainWindowTests(E2ETest):

    def test_main_menu_and_welcome_panel_are_named_for_accessibility(self):
        program = self.launch()
        frame = program.main_frame()
        self.assertEqual(program.menu_entries(), MAIN_MENU)
        self.assert_named(program.menu_bar(), "menu item", MAIN_MENU)
        welcome = program.child("Welcome")
        self.assert_named(welcome, "label", [TITLE, "Version 1.0.0",
                                              "Brondel Associates Software"])
        self.assertEqual([name(w) for w in program.top_windows()], [name(frame)])

    def test_problems_reveal_their_drawings_group_by_group(self):
        program = self.launch()
        for number in range(1, 7):
            program.choose(f"Problem {number}")
            self.check_sheet(program, f"Form{number}", ORDERS[number - 1])

    def test_menu_follows_the_active_window_and_exit_discards_the_sheet(self):
        program = self.launch()
        program.choose("Problem 2")
        frame = program.child("Form2")
        program.wait_menu(["Exit"])
        click(find_one(frame, "push button", "TOP VIEW", True))
        wait_for(lambda: find_one(frame, "label", "TOP VIEW", True), "the TOP VIEW caption")

        program.choose("Exit")
        program.child_gone("Form2")
        self.assert_main_menu(program)
        self.assertTrue(program.running(), "the sheet's Exit ended the program")

        # Reopened, the sheet starts afresh.
        program.choose("Problem 2")
        frame = program.child("Form2")
        program.wait_menu(["Exit"])
        self.assertIsNone(find_one(frame, "label", "TOP VIEW", True),
                          "the reopened sheet kept its revealed caption")

        program.choose("Exit")
        self.assert_main_menu(program)
        program.choose("Exit")
        self.assertEqual(program.wait_exit("main menu Exit"), 0)
        self.assertEqual(program.state("exercises.dat"), "1")
        self.assertEqual(program.state("agree.dat"), "yes")

