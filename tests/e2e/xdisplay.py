"""The X display: real pointer clicks and key presses, screenshots and window-manager
hints."""

import subprocess

from bus import extents, name, role


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, capture_output=True)


def click(node):
    x, y, w, h = extents(node)
    assert w > 0 and h > 0, f"{role(node)} {name(node)!r} has no area to click"
    xdotool("mousemove", x + w // 2, y + h // 2, "click", "1")


def screenshot_file(path):
    subprocess.run(["import", "-window", "root", path], check=False, capture_output=True)


class Shot:
    """Pixels of a screen rectangle, as 8-bit RGB."""

    def __init__(self, left, top, width, height):
        raw = subprocess.run(
            ["import", "-window", "root", "-depth", "8",
             "-crop", f"{width}x{height}+{left}+{top}", "+repage", "ppm:-"],
            check=True, capture_output=True).stdout
        # P6 header: magic, width, height, maxval, each ended by one whitespace byte.
        fields, pos = [], 0
        while len(fields) < 4:
            while raw[pos:pos + 1].isspace():
                pos += 1
            start = pos
            while not raw[pos:pos + 1].isspace():
                pos += 1
            fields.append(raw[start:pos])
        pos += 1
        self.width, self.height = int(fields[1]), int(fields[2])
        assert (self.width, self.height) == (width, height), "screenshot has the wrong size"
        self.data = raw[pos:]

    def dark(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return False
        i = (y * self.width + x) * 3
        return max(self.data[i], self.data[i + 1], self.data[i + 2]) < 96

    def dark_near(self, x, y):
        return any(self.dark(x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1))


def motif_hints(window_id):
    """(functions, decorations) the window asks the window manager for, as sets of
    names; None for a part the window leaves to the window manager."""
    out = subprocess.run(["xprop", "-id", window_id, "_MOTIF_WM_HINTS"],
                         capture_output=True, text=True, check=True).stdout
    if "=" not in out:
        return None, None
    flags, functions, decorations = (int(v, 16) for v in out.split("=")[1].split(",")[:3])

    def names(bits, table):
        chosen = {n for bit, n in table.items() if bits & bit}
        # Bit 0 ("all") turns the list into the things taken away.
        return set(table.values()) - chosen if bits & 1 else chosen

    return (names(functions, {2: "resize", 4: "move", 8: "minimize", 16: "maximize",
                              32: "close"}) if flags & 1 else None,
            names(decorations, {2: "border", 4: "resize", 8: "title", 16: "menu",
                                32: "minimize", 64: "maximize"}) if flags & 2 else None)
