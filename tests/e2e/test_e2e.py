"""End-to-end tests: the built program in a real X session, used as a person would.

run-e2e.sh provides the session (X server, window manager, session and accessibility
buses) and these variables:
  TESSAVUE_PROGRAM        the built executable; copied, never changed
  TESSAVUE_SHEET_DUMP     prints the sheets' drawing records as JSON
  TESSAVUE_SOURCE_DIR     the repository (for the picture bitmaps)
  TESSAVUE_E2E_ARTIFACTS  where a failed test leaves its screenshot, tree and log
  TESSAVUE_E2E_WORK       scratch space, removed by the runner

Every test starts the program from a fresh program folder holding only the
executable and the state files the test writes. The program is found on the
accessibility bus by its process id, driven with real pointer clicks and key presses
(xdotool) at the places accessibility reports, and read back through accessibility
names and screenshots.
"""

import contextlib
import functools
import json
import os
import shutil
import subprocess
import tempfile
import time
import unittest
import urllib.parse
import warnings

import pyatspi

PROGRAM = os.environ["TESSAVUE_PROGRAM"]
SHEET_DUMP = os.environ["TESSAVUE_SHEET_DUMP"]
SOURCE_DIR = os.environ["TESSAVUE_SOURCE_DIR"]
ARTIFACTS = os.environ["TESSAVUE_E2E_ARTIFACTS"]
WORK = os.environ["TESSAVUE_E2E_WORK"]

TIMEOUT = 10.0  # seconds any single expected change may take
TWIPS_PER_PIXEL = 15

MAIN_MENU = ["Help", "Introduction", "Problem 1", "Problem 2", "Problem 3", "Problem 4",
             "Problem 5", "Problem 6", "12  Problems", "About", "Exit"]
ROTATION = ["Form13", "Form14", "Form15", "Form16", "Form17", "Form18",
            "Form7", "Form8", "Form9", "Form10", "Form11", "Form12"]
GROUP_BUTTONS = {"Object": "VIEW OBJECT", "Front": "FRONT VIEW",
                 "Top": "TOP VIEW", "Side": "SIDE VIEW"}
CAPTION_TEXTS = {"Top": "TOP VIEW", "Front": "FRONT VIEW", "Side": "SIDE VIEW"}
# Reveal orders, one per sheet in turn: the end state must not depend on the order.
ORDERS = [["Object", "Front", "Top", "Side"], ["Side", "Top", "Front", "Object"],
          ["Front", "Object", "Side", "Top"], ["Top", "Side", "Object", "Front"],
          ["Object", "Side", "Top", "Front"], ["Front", "Top", "Side", "Object"]]

SHORT_TEXT = ("Read the Introduction before starting\n\nClick on VIEW OBJECT.\n\n"
              "Draw the FONT VIEW, TOP VIEW, AND SIDE VIEW\n\n"
              "Click on each view to check your work.")
UNAVAILABLE = "System Information Is Unavailable At This Time"
TITLE = "Tessavue Projections"


# ---------------------------------------------------------------------------
# Waiting


def wait_for(probe, what, timeout=TIMEOUT, seen=None):
    """Polls probe until it returns something truthy; fails naming what was awaited
    and, through seen, what there was instead."""
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() > deadline:
            instead = f"; found {seen()}" if seen else ""
            raise AssertionError(f"timed out after {timeout:.0f} s waiting for {what}{instead}")
        time.sleep(0.05)


# ---------------------------------------------------------------------------
# Accessibility


def _children(node):
    try:
        count = node.childCount
    except Exception:  # the object went away while we looked
        return []
    out = []
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        if child is not None:
            out.append(child)
    return out


def walk(node):
    yield node
    for child in _children(node):
        yield from walk(child)


def role(node):
    try:
        return node.getRoleName()
    except Exception:
        return ""


def name(node):
    try:
        return node.name
    except Exception:
        return None


def has_state(node, state):
    try:
        return node.getState().contains(state)
    except Exception:
        return False


def showing(node):
    return has_state(node, pyatspi.STATE_SHOWING)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def find_all(root, role_name=None, name_is=None, visible=None):
    return [n for n in walk(root)
            if (role_name is None or role(n) == role_name)
            and (name_is is None or name(n) == name_is)
            and (visible is None or showing(n) == visible)]


def find_one(root, role_name=None, name_is=None, visible=None):
    found = find_all(root, role_name, name_is, visible)
    return found[0] if found else None


def dump_tree(node, depth=0):
    try:
        box = extents(node)
    except Exception:
        box = None
    lines = [f"{'  ' * depth}{role(node)} {name(node)!r} {box} showing={showing(node)}"]
    for child in _children(node):
        lines.extend(dump_tree(child, depth + 1))
    return lines


# ---------------------------------------------------------------------------
# Pointer, keyboard and screen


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


# ---------------------------------------------------------------------------
# The program under test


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


def first_line(path):
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").splitlines()
    return lines[0].strip() if lines else ""


class Program:
    """One run of the program from a private program folder."""

    def __init__(self, agree="yes", exercises="1", license_text="Terms.\r\n", tools=()):
        self.folder = tempfile.mkdtemp(prefix="program-", dir=WORK)
        self.exe = os.path.join(self.folder, os.path.basename(PROGRAM))
        shutil.copy2(PROGRAM, self.exe)
        for file_name, content in (("agree.dat", agree), ("exercises.dat", exercises),
                                   ("license.txt", license_text)):
            if content is not None:
                with open(os.path.join(self.folder, file_name), "wb") as f:
                    f.write(content.encode("latin-1") if isinstance(content, str) else content)
        # Stand-ins for the desktop's programs: each records how it was started. The
        # program's PATH holds nothing else, so no real browser or system tool runs.
        self.bin = tempfile.mkdtemp(prefix="bin-", dir=WORK)
        self.record = os.path.join(self.bin, "started.txt")
        for tool in ("xdg-open", *tools):
            path = os.path.join(self.bin, tool)
            with open(path, "w") as f:
                f.write('#!/bin/sh\n{ printf %s "${0##*/}"; for a; do printf " %s" "$a"; done; '
                        'echo; } >> "$TESSAVUE_E2E_RECORD"\n')
            os.chmod(path, 0o755)
        self.log_path = self.folder + ".log"  # beside the folder, which holds nothing else
        self.process = None
        self.app = None

    def start(self):
        env = dict(os.environ)
        env["PATH"] = self.bin
        env["TESSAVUE_E2E_RECORD"] = self.record
        for var in ("TESSAVUE_PROGRAM", "TESSAVUE_SHEET_DUMP", "TESSAVUE_SOURCE_DIR",
                    "TESSAVUE_E2E_ARTIFACTS", "TESSAVUE_E2E_WORK"):
            env.pop(var, None)
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen([self.exe], cwd=self.bin, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for(self._find_app, "the program on the accessibility bus")
        return self

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended early with {self.process.returncode}")
        for app in _children(pyatspi.Registry.getDesktop(0)):
            try:
                if app.get_process_id() == self.process.pid and app.childCount > 0:
                    return app
            except Exception:
                continue
        return None

    def path(self, file_name):
        return os.path.join(self.folder, file_name)

    def state(self, file_name):
        return first_line(self.path(file_name))

    def started(self):
        """Lines the stand-in programs recorded, one per start."""
        if not os.path.exists(self.record):
            return []
        with open(self.record) as f:
            return f.read().splitlines()

    def wait_exit(self, what):
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the program is still running after {what}") from None

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process is not None:
            self.log.close()

    # --- windows and menus

    def top_windows(self):
        return [w for w in _children(self.app) if showing(w)]

    def window(self, title):
        """A showing top-level window or child window with this title."""
        return wait_for(lambda: find_one(self.app, None, title, True),
                        f"a window titled {title!r}")

    def main_frame(self):
        return wait_for(lambda: next((w for w in self.top_windows()
                                      if role(w) == "frame"
                                      and (name(w) or "").startswith("MDIForm1")), None),
                        "the main window")

    def menu_bar(self):
        return wait_for(lambda: find_one(self.main_frame(), "menu bar"), "the menu bar")

    def menu_entries(self):
        return [name(n) for n in _children(self.menu_bar()) if role(n) == "menu item"]

    def wait_menu(self, entries):
        wait_for(lambda: self.menu_entries() == entries, f"the menu bar to show {entries}",
                 seen=self.menu_entries)

    def choose(self, caption):
        item = wait_for(lambda: find_one(self.menu_bar(), "menu item", caption, True),
                        f"menu entry {caption!r}")
        click(item)

    def children(self):
        return [name(n) for n in find_all(self.main_frame(), "frame", None, True)]

    def child(self, title):
        """The MDI child window titled title, once it shows."""
        return wait_for(lambda: find_one(self.main_frame(), "frame", title, True),
                        f"child window {title!r}", seen=self.children)

    def child_gone(self, title):
        wait_for(lambda: find_one(self.main_frame(), "frame", title) is None,
                 f"child window {title!r} to close")

    def x_window(self, title):
        """The X window id of the program's top-level window whose title starts so."""
        ids = wait_for(lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.process.pid),
             "--name", "^" + title], capture_output=True, text=True).stdout.split(),
            f"an X window titled {title!r}")
        return ids[0]

    def key(self, keys, window="MDIForm1"):
        """Presses keys with the named top-level window active."""
        xdotool("windowactivate", "--sync", self.x_window(window))
        xdotool("key", "--clearmodifiers", keys)


# ---------------------------------------------------------------------------
# Sheet drawings


@functools.lru_cache(maxsize=None)
def _sheet_records():
    return json.loads(subprocess.run([SHEET_DUMP], check=True, capture_output=True,
                                     text=True).stdout)


def _load_pbm(file_name):
    with open(os.path.join(SOURCE_DIR, "assets", file_name)) as f:
        tokens = [t for line in f for t in line.split("#")[0].split()]
    assert tokens[0] == "P1", f"{file_name} is not a plain PBM"
    width, height = int(tokens[1]), int(tokens[2])
    bits = "".join(tokens[3:])
    return width, height, [(i % width, i // width) for i, b in enumerate(bits) if b == "1"]


PICTURE_FILES = {"Circle": "circle.pbm", "Ellipse": "ellipse.pbm",
                 "HalfEllipse": "halfellipse.pbm"}


def _line(x0, y0, x1, y1):
    """The pixels a one-pixel line covers, give or take one for slanted lines."""
    points = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        points.append((x0, y0))
        if (x0, y0) == (x1, y1):
            return points
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def _dilate(points, margin):
    return {(x + dx, y + dy) for x, y in points
            for dx in range(-margin, margin + 1) for dy in range(-margin, margin + 1)}


class SheetModel:
    """Where each reveal group of one sheet must turn black, in pixels of the sheet's
    client area, keeping clear of everything else that may be dark or covering nearby."""

    WIDTH, HEIGHT = 993, 665  # everything a sheet draws lies in here
    DIVIDER_X, DIVIDER_BOTTOM, BUTTON_TOP = 424, 616, 616
    CAPTION_SIZE = (121, 33)
    MARGIN = 2  # pixels of clearance: a slanted line may land one pixel off
    # Qt's dash pattern is 4 on, 2 off; a dashed line must show both.
    DASH_INK = (0.4, 0.9)

    def __init__(self, record, pictures):
        def px(twips):
            return twips // TWIPS_PER_PIXEL

        self.record = record
        ink = {g: set() for g in GROUP_BUTTONS}        # every pixel a group may blacken
        solid_ink = {g: set() for g in GROUP_BUTTONS}  # ... of its solid lines and pictures
        lines = []
        for _index, x1, y1, x2, y2, style, group in record["segments"]:
            points = _line(px(x1), px(y1), px(x2), px(y2))
            ink[group].update(points)
            if style != "Dashed":
                solid_ink[group].update(points)
            kind = "dashed" if style == "Dashed" else (
                "exact" if x1 == x2 or y1 == y2 else "near")
            lines.append((group, kind, points[2:-2]))  # the very ends may or may not show
        boxes, drawn = [], []
        for _index, kind, left, top, group in record["pictures"]:
            width, height, black = pictures[kind]
            box = (px(left), px(top), width, height)
            points = [(box[0] + x, box[1] + y) for x, y in black]
            ink[group].update(points)
            solid_ink[group].update(points)
            boxes.append(box)
            drawn.append((group, box, points))

        # Opaque or always dark: the instruction panel, the captions (boxes that cover
        # the drawing once shown), the button row and the divider.
        self.rects = [tuple(px(v) for v in record["panel"]),
                      (0, self.BUTTON_TOP, self.WIDTH, self.HEIGHT - self.BUTTON_TOP)]
        self.rects += [(px(cx), px(cy), *self.CAPTION_SIZE) for cx, cy, _ in record["captions"]]
        divider = {(self.DIVIDER_X, y) for y in range(self.DIVIDER_BOTTOM + 1)}
        near_ink = {g: _dilate(points, self.MARGIN) for g, points in ink.items()}
        near_divider = _dilate(divider, self.MARGIN)

        def clear(group, point):
            x, y = point
            if point in near_divider or any(
                    rx - self.MARGIN <= x < rx + rw + self.MARGIN
                    and ry - self.MARGIN <= y < ry + rh + self.MARGIN
                    for rx, ry, rw, rh in self.rects):
                return False
            return not any(point in near_ink[g] for g in GROUP_BUTTONS if g != group)

        # Per group: (kind, point); kind says how strictly the pixel is read.
        self.samples = {g: [] for g in GROUP_BUTTONS}
        near_solid = {g: _dilate(points, 1) for g, points in solid_ink.items()}
        for group, kind, points in lines:
            for p in points:
                if clear(group, p) and not (kind == "dashed" and p in near_solid[group]):
                    self.samples[group].append((kind, p))
        for group, box, points in drawn:
            # Pictures are opaque: where two overlap, either may cover the other's outline.
            for p in points:
                covered = any(b != box and b[0] <= p[0] < b[0] + b[2]
                              and b[1] <= p[1] < b[1] + b[3] for b in boxes)
                if not covered and clear(group, p):
                    self.samples[group].append(("exact", p))

    def mismatches(self, shot, revealed):
        """How the shot differs from this sheet showing exactly the revealed groups."""
        divider = sum(shot.dark(self.DIVIDER_X, y) for y in range(self.DIVIDER_BOTTOM))
        if divider < self.DIVIDER_BOTTOM - 2:
            return [f"divider not found ({divider} dark pixels of {self.DIVIDER_BOTTOM}): "
                    "the sheet is not where accessibility says it is"]
        problems = []
        for group, samples in self.samples.items():
            if group not in revealed:
                shown = [p for _kind, p in samples if shot.dark_near(*p)]
                if shown:
                    problems.append(f"{group}: {len(shown)} pixels dark before its button, "
                                    f"e.g. {shown[:5]}")
                continue
            missing = [p for kind, p in samples
                       if (kind == "exact" and not shot.dark(*p))
                       or (kind in ("near", "dashed") and not shot.dark_near(*p))]
            if missing:
                problems.append(f"{group}: {len(missing)} pixels still white, e.g. {missing[:5]}")
            dashed = [p for kind, p in samples if kind == "dashed"]
            if len(dashed) >= 20:
                share = sum(shot.dark(*p) for p in dashed) / len(dashed)
                low, high = self.DASH_INK
                if not low <= share <= high:
                    problems.append(f"{group}: dashed lines are {share:.0%} ink, not dashed")
        return problems


@functools.lru_cache(maxsize=None)
def sheet_model(sheet):
    records = _sheet_records()
    pictures = {kind: _load_pbm(f) for kind, f in PICTURE_FILES.items()}
    return SheetModel(records[sheet], pictures)


# ---------------------------------------------------------------------------
# Test base: one program per test, artefacts kept when a test fails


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



# ---------------------------------------------------------------------------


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


class RotationTests(E2ETest):

    def test_twelve_problems_walks_the_rotation_across_restarts(self):
        stored = b"1\r\n"
        for step, sheet in enumerate(ROTATION, start=1):
            # Each run starts from exactly the file the previous run left.
            program = self.launch(exercises=stored)
            program.main_frame()
            program.choose("12  Problems")
            self.check_sheet(program, sheet, ORDERS[step % len(ORDERS)])
            self.assertEqual(program.state("exercises.dat"), str(step % 12 + 1),
                             f"exercises.dat after step {step}")
            program.choose("Exit")
            self.assertEqual(program.wait_exit("main menu Exit"), 0)
            with open(program.path("exercises.dat"), "rb") as f:
                stored = f.read()
        self.assertEqual(stored.split()[0], b"1", "twelve steps did not close the cycle")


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


if __name__ == "__main__":
    unittest.main(verbosity=2)
