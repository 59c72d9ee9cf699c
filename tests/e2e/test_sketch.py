"""Sketching the three views on a sheet with real pointer drags, and the check's
result read back through the accessibility bus and from the screen."""

import time

from bus import extents, find_all, find_one, name
from case import E2ETest
from driver import MAIN_MENU
from raster import TWIPS_PER_PIXEL, sheet_model
from session import wait_for
from xdisplay import Shot, xdotool

GREEN = (0x00, 0x9E, 0x73)


def summary_lines(frame):
    """The check's result as a screen reader finds it: one label per view."""
    return {text.split(":", 1)[0]: text for text in
            (name(n) or "" for n in find_all(frame, "label", None, True))
            if text.split(":", 1)[0] in ("FRONT VIEW", "TOP VIEW", "SIDE VIEW")
            and ":" in text}


class SketchTests(E2ETest):

    def open_sheet(self, program, sheet):
        program.wait_menu(MAIN_MENU)
        program.choose("Problem " + sheet[4:])
        frame = program.child(sheet)
        program.wait_menu(["Exit"])
        front = find_one(frame, "push button", "FRONT VIEW", True)
        bx, by, _w, _h = extents(front)
        # The FRONT VIEW button tells where the sheet's client area lies on the screen.
        return frame, (bx - 7320 // TWIPS_PER_PIXEL, by - 9240 // TWIPS_PER_PIXEL)

    def drag(self, origin, segment):
        _index, x1, y1, x2, y2, _style, _group = segment
        ox, oy = origin
        a = (ox + x1 // TWIPS_PER_PIXEL, oy + y1 // TWIPS_PER_PIXEL)
        b = (ox + x2 // TWIPS_PER_PIXEL, oy + y2 // TWIPS_PER_PIXEL)
        middle = ((a[0] + b[0]) // 2, (a[1] + b[1]) // 2)
        xdotool("mousemove", *a, "mousedown", "1", "sleep", "0.05",
                "mousemove", *middle, "sleep", "0.05",
                "mousemove", *b, "sleep", "0.05", "mouseup", "1")

    def check(self, program, frame, expected_front):
        program.key("ctrl+Return")
        return wait_for(lambda: summary_lines(frame).get("FRONT VIEW") == expected_front
                        and summary_lines(frame),
                        f"the check to say {expected_front!r}",
                        seen=lambda: summary_lines(frame))

    def test_sketched_views_are_checked_and_the_result_read_aloud(self):
        program = self.launch()
        frame, origin = self.open_sheet(program, "Form1")
        segments = sheet_model("Form1").record["segments"]
        views = [s for s in segments if s[6] != "Object"]
        front = [s for s in views if s[6] == "Front"]

        # Every view line but the front view's last: two views right, one line missing.
        for segment in views:
            if segment is not front[-1]:
                self.drag(origin, segment)
        lines = self.check(program, frame, "FRONT VIEW: 3 of 4 lines right, 1 missing, 0 extra")
        self.assertEqual(lines["TOP VIEW"], "TOP VIEW: 4 of 4 lines right, 0 missing, 0 extra")
        self.assertEqual(lines["SIDE VIEW"], "SIDE VIEW: 4 of 4 lines right, 0 missing, 0 extra")

        # The right lines show green on the screen.
        _i, x1, y1, x2, y2, _s, _g = front[0]
        mx = origin[0] + (x1 + x2) // 2 // TWIPS_PER_PIXEL
        my = origin[1] + (y1 + y2) // 2 // TWIPS_PER_PIXEL
        shot = Shot(mx - 2, my - 2, 5, 5)
        pixels = {tuple(shot.data[i:i + 3]) for i in range(0, len(shot.data), 3)}
        self.assertIn(GREEN, pixels, f"no green where a right line lies, only {pixels}")

        self.drag(origin, front[-1])
        self.check(program, frame, "FRONT VIEW: 4 of 4 lines right, 0 missing, 0 extra")
        self.assertIsNotNone(find_one(frame, "label", "\u2714 All three views right!", True),
                             "the sheet does not say that all three views are right")

        # Undo takes the last line back; checking again finds it missing.
        program.key("ctrl+z")
        self.check(program, frame, "FRONT VIEW: 3 of 4 lines right, 1 missing, 0 extra")

    def test_menu_key_and_shift_f10_open_the_sketch_commands(self):
        # Popup menus are not on the accessibility tree; the menu's first command, the
        # check, proves which menu opened: its result is.
        program = self.launch()
        for keys, sheet in (("Menu", "Form2"), ("shift+F10", "Form3")):
            with self.subTest(keys=keys):
                frame, _origin = self.open_sheet(program, sheet)
                self.assertEqual(summary_lines(frame), {})
                program.key(keys)
                time.sleep(0.3)
                program.key("Down")
                program.key("Return")
                lines = wait_for(lambda: summary_lines(frame),
                                 f"{keys} and the menu's first entry to check the sketch")
                self.assertEqual(lines["TOP VIEW"], "TOP VIEW: nothing sketched in this view yet")
                # The sheet's own menu is as it was, and its Exit closes it.
                program.wait_menu(["Exit"])
                program.choose("Exit")
                program.child_gone(sheet)
