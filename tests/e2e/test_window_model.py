"""The frame as a window manager for its children: who becomes active when a child
closes, and what the frame's caption says about the active child."""

from bus import extents, find_one, name
from case import E2ETest
from driver import TITLE
from session import wait_for
from xdisplay import click, xdotool


class WindowModelTests(E2ETest):

    def assert_caption(self, program, caption):
        wait_for(lambda: name(program.main_frame()) == caption,
                 f"the frame's caption to read {caption!r}",
                 seen=lambda: name(program.main_frame()))

    def test_exit_returns_to_the_child_that_was_active_before(self):
        # Introduction open, a click on the welcome panel, About, OK, Problem 1, Exit:
        # the welcome panel was active before the sheet, so it is again, with the main
        # menu, and the caption follows every step.
        program = self.launch()
        program.child("Welcome")
        self.assert_caption(program, "MDIForm1 - [Welcome]")
        program.choose("Introduction")
        program.child("Form19")
        program.wait_menu(["Exit"])
        self.assert_caption(program, "MDIForm1")

        # The introduction opens at the top left; the panel shows beside and below it.
        x, y, width, height = extents(find_one(program.main_frame(), "layered pane"))
        xdotool("mousemove", x + width - 20, y + height - 20, "click", "1")
        self.assert_main_menu(program)
        self.assert_caption(program, "MDIForm1 - [Welcome]")

        program.choose("About")
        about = program.child(f"About {TITLE}")
        self.assert_caption(program, "MDIForm1")
        click(find_one(about, "push button", "OK", True))
        program.child_gone(f"About {TITLE}")
        program.child("Welcome")
        self.assert_caption(program, "MDIForm1 - [Welcome]")

        program.choose("Problem 1")
        program.child("Form1")
        program.wait_menu(["Exit"])
        self.assert_caption(program, "MDIForm1 - [Form1]")
        program.choose("Exit")
        program.child_gone("Form1")
        self.assert_main_menu(program)
        self.assert_caption(program, "MDIForm1 - [Welcome]")
        self.assert_welcome_fills_frame(program)
