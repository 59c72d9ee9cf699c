"""The introduction, help and About screens, their links and the system
information launcher."""

import unittest
import urllib.parse

from bus import extents, find_all, find_one, name
from case import E2ETest
from driver import TITLE
from session import INFO_SCREENS, wait_for
from xdisplay import click

UNAVAILABLE = "System Information Is Unavailable At This Time"


@unittest.skipUnless(INFO_SCREENS, "the information screens (info/) are not built into "
                                   "this program yet")
class InformationScreenTests(E2ETest):

    def assert_link_opens(self, program, label):
        address = name(label)
        before = len(program.started())
        click(label)
        wait_for(lambda: len(program.started()) > before, f"the opener to get {address!r}")
        self.assertEqual(program.started()[before:], [f"xdg-open {address}"])

    def test_introduction_texts_and_links(self):
        program = self.launch()
        program.choose("Introduction")
        frame = program.child("Form19")
        program.wait_menu(["Exit"])
        intro = (" " * 42 + TITLE + "\n\n"
                 "The purpose of Tessavue Projections is to introduce the novice to the method "
                 "used by draftsmen, scientists, and engineers to put their creations in "
                 "pictorial view so that other may completely understand how their creations "
                 "are viewed in the real world.\n\n"
                 "Usually Tessavue Projections are dimensioned so that others may duplicate the "
                 "models which are represented. We have eliminated the dimensions to simply "
                 "the procedure.\n\n"
                 "As an introduction to the exercises contained in this program we strong "
                 "suggest that you review the principles of tessavue projection by clicking on "
                 "Engineering Essential by Velmorand   Source A below.\n\n"
                 "Source A:\n\n")
        source_b = ("After solving the problems in this program we suggest you click on Google "
                    "Examples Source B below for many more problems.\n\n\nSource B.")
        self.assert_named(frame, "label", [intro, source_b])
        self.assert_inside(frame, find_all(frame, "label", None, True))
        # A normal window, not maximized: smaller than the frame's client area.
        _x, _y, width, height = extents(frame)
        _ax, _ay, area_width, area_height = extents(find_one(program.main_frame(),
                                                             "layered pane"))
        self.assertTrue(width < area_width and height < area_height,
                        f"the introduction fills the frame: {width}x{height}")

        links = [n for n in find_all(frame, "label", None, True)
                 if (name(n) or "").startswith(("http://", "https://"))]
        self.assertEqual(len(links), 3, f"link labels: {[name(n) for n in links]}")
        addresses = [name(n) for n in links]
        self.assertEqual(len(set(addresses)), 2, "Source A twice and Source B once")
        for link in links:
            self.assert_link_opens(program, link)
        self.assert_link_opens(program, links[0])  # a second click opens again
        program.child("Form19")  # still open

        program.choose("Exit")
        program.child_gone("Form19")
        self.assert_main_menu(program)
        self.assert_welcome_fills_frame(program)

    def test_help_page_and_its_link(self):
        program = self.launch()
        program.choose("Help")
        frame = program.child("Help 1 -- General Information")
        program.wait_menu(["Exit"])
        self.assertEqual(extents(frame), extents(find_one(program.main_frame(), "layered pane")),
                         "the help screen does not open maximized")
        self.assert_named(frame, "label", [
            "2. Other software is available at:  ",
            "3. This program was designed by Brondel Associates",
            "4. Direct all questions to:", "Brondel Associates"])
        links = [n for n in find_all(frame, "label", None, True)
                 if (name(n) or "").startswith(("http://", "https://"))]
        self.assertEqual(len(links), 1, f"link labels: {[name(n) for n in links]}")
        link = links[0]
        host = urllib.parse.urlsplit(name(link)).hostname or ""
        self.assertTrue(host == "example.com" or host.endswith(".example.com"), host)
        self.assert_inside(frame, find_all(frame, "label", None, True))
        self.assert_link_opens(program, link)
        program.choose("Exit")
        program.child_gone("Help 1 -- General Information")
        self.assert_main_menu(program)
        self.assert_welcome_fills_frame(program)

    def test_about_replaces_the_welcome_panel_until_ok(self):
        program = self.launch()
        program.child("Welcome")
        for dismiss in ("click", "Return", "Escape"):
            with self.subTest(dismiss=dismiss):
                program.choose("About")
                about = program.child(f"About {TITLE}")
                program.child_gone("Welcome")
                self.assert_main_menu(program)
                self.assert_named(about, "label", [TITLE, "Version 1.0.0"])
                self.assert_named(about, "push button", ["OK", "System Info..."])
                content = find_one(about, "filler", None, True)
                self.assertEqual(extents(content)[2:], (391, 275),
                                 "the About box's client area is not 5865 x 4125 twips")
                description = next((name(n) for n in find_all(about, "label", None, True)
                                    if "BRONDEL ASSOCIATES" in (name(n) or "")), None)
                self.assertIsNotNone(description, "no description block")

                # A second About while it is open changes nothing: had it opened
                # another box, one would still be there after OK below.
                program.choose("About")

                if dismiss == "click":
                    links = [n for n in find_all(about, "label", None, True)
                             if (name(n) or "").startswith(("http://", "https://"))]
                    self.assertEqual(len(links), 1)
                    self.assert_link_opens(program, links[0])
                    click(find_one(about, "push button", "OK", True))
                else:
                    program.key(dismiss)
                program.child_gone(f"About {TITLE}")
                welcome = program.child("Welcome")
                self.assert_named(welcome, "label", ["Version 1.0.0"])
                self.assert_main_menu(program)
                self.assert_welcome_fills_frame(program)

    def test_system_info_without_a_tool_says_it_is_unavailable(self):
        program = self.launch()
        program.choose("About")
        about = program.child(f"About {TITLE}")
        click(find_one(about, "push button", "System Info...", True))
        box = wait_for(lambda: next((w for w in program.top_windows()
                                     if find_one(w, "label", UNAVAILABLE, True)), None),
                       "the unavailable message")
        self.assertEqual(name(box), TITLE)
        buttons = find_all(box, "push button", None, True)
        self.assertEqual([name(b) for b in buttons], ["OK"])
        self.assertEqual(program.started(), [])
        click(buttons[0])
        wait_for(lambda: not any(find_one(w, "label", UNAVAILABLE) for w in program.top_windows()),
                 "the message to close")
        program.child(f"About {TITLE}")  # still open

    def test_system_info_starts_an_installed_tool(self):
        program = self.launch(tools=("hardinfo",))
        program.choose("About")
        about = program.child(f"About {TITLE}")
        click(find_one(about, "push button", "System Info...", True))
        wait_for(lambda: program.started(), "the system information tool to start")
        self.assertEqual(program.started(), ["hardinfo"])
        # A message box would be modal: OK going through proves none came up.
        click(find_one(about, "push button", "OK", True))
        program.child_gone(f"About {TITLE}")
        program.child("Welcome")

