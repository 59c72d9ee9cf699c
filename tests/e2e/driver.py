"""The program under test: one run from a private program folder, driven through
its menus and read back through accessibility."""

import os
import shutil
import subprocess
import tempfile

import pyatspi

from bus import child_nodes, find_all, find_one, name, role, showing
from session import PROGRAM, TIMEOUT, WORK, wait_for
from xdisplay import click, xdotool

MAIN_MENU = ["Help", "Introduction", "Problem 1", "Problem 2", "Problem 3", "Problem 4",
             "Problem 5", "Problem 6", "12  Problems", "About", "Exit"]
ROTATION = ["Form13", "Form14", "Form15", "Form16", "Form17", "Form18",
            "Form7", "Form8", "Form9", "Form10", "Form11", "Form12"]
TITLE = "Tessavue Projections"


def first_line(path):
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").splitlines()
    return lines[0].strip() if lines else ""


class Program:
    """One run of the program from a private program folder."""

    def __init__(self, agree="yes", exercises="1", license_text="Terms.\r\n", tools=(),
                 environment=None):
        # Variables set for the program; None removes one.
        self.environment = environment or {}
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
        for var, value in self.environment.items():
            if value is None:
                env.pop(var, None)
            else:
                env[var] = value
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen([self.exe], cwd=self.bin, env=env,
                                        stdout=self.log, stderr=subprocess.STDOUT)
        self.app = wait_for(self._find_app, "the program on the accessibility bus")
        return self

    def _find_app(self):
        if self.process.poll() is not None:
            raise AssertionError(f"the program ended early with {self.process.returncode}")
        for app in child_nodes(pyatspi.Registry.getDesktop(0)):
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
            text = f.read()
        # A stand-in writes its name and each argument apart; a line is whole only
        # once its newline is there.
        return text[:text.rfind("\n") + 1].splitlines()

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
        return [w for w in child_nodes(self.app) if showing(w)]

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
        return [name(n) for n in child_nodes(self.menu_bar()) if role(n) == "menu item"]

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
