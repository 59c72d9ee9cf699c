"""State files that a neighbour or an administrator turned against the program:
links, FIFOs, an enormous licence and a file-size limit. The program must neither
write where it should not, nor hang, nor end."""

import contextlib
import os
import stat
import tempfile

from bus import find_one
from case import E2ETest
from driver import MAIN_MENU, Program
from session import WORK, wait_for
from xdisplay import click


@contextlib.contextmanager
def private_data_home():
    """A data folder of the user's own for one program, so that what it keeps there
    is seen by this test alone."""
    home = tempfile.mkdtemp(prefix="data-", dir=WORK)
    before = os.environ.get("XDG_DATA_HOME")
    os.environ["XDG_DATA_HOME"] = home
    try:
        yield os.path.join(home, "tessavue-projections")
    finally:
        if before is None:
            del os.environ["XDG_DATA_HOME"]
        else:
            os.environ["XDG_DATA_HOME"] = before


def read(path):
    with open(path, "rb") as f:
        return f.read()


class StateFileTests(E2ETest):

    def launch_with(self, prepare=None, **kwargs):
        """Starts a program whose folder prepare(program) may change first."""
        program = Program(**kwargs)
        self.programs.append(program)
        if prepare:
            prepare(program)
        return program.start()

    def accept(self, program):
        window = program.window("License")
        click(find_one(window, None, "I accept terms of the  License.", True))
        click(find_one(window, "push button", "Next >", True))
        program.main_frame()

    def end_from_sheet(self, program, sheet):
        """The sheet's Exit, then the main menu's."""
        program.choose("Exit")
        program.child_gone(sheet)
        program.wait_menu(MAIN_MENU)
        program.choose("Exit")
        self.assertEqual(program.wait_exit("main menu Exit"), 0)

    def test_links_as_state_files_never_have_their_targets_written(self):
        victim_folder = tempfile.mkdtemp(prefix="victim-", dir=WORK)
        victims = {name: os.path.join(victim_folder, name)
                   for name in ("agree.dat", "exercises.dat")}
        for path, content in ((victims["agree.dat"], b"no\r\n"),
                              (victims["exercises.dat"], b"5\r\n")):
            with open(path, "wb") as f:
                f.write(content)

        def plant_links(program):
            for name, target in victims.items():
                os.symlink(target, program.path(name))

        with private_data_home() as user_folder:
            program = self.launch_with(plant_links, agree=None, exercises=None)
        # The links are read (the agreement shows, the rotation goes on from 5) but
        # every write lands in the user's own folder.
        self.accept(program)
        program.choose("12  Problems")
        program.child("Form17")
        wait_for(lambda: os.path.exists(os.path.join(user_folder, "exercises.dat"))
                 and read(os.path.join(user_folder, "exercises.dat")).split()[0] == b"6",
                 "the user's exercises.dat to hold 6")
        self.assertEqual(read(os.path.join(user_folder, "agree.dat")).split()[0], b"yes")
        self.assertEqual(read(victims["agree.dat"]), b"no\r\n")
        self.assertEqual(read(victims["exercises.dat"]), b"5\r\n")
        for name in victims:
            self.assertTrue(os.path.islink(program.path(name)), f"{name} is no longer a link")
        self.end_from_sheet(program, "Form17")

    def test_fifos_in_place_of_files_do_not_hang_the_program(self):
        def fifo_licence(program):
            os.remove(program.path("license.txt"))
            os.mkfifo(program.path("license.txt"))
            os.mkfifo(program.path("exercises.dat.lock"))

        program = self.launch_with(fifo_licence, agree="no\r\n", exercises="3\r\n")
        # The agreement screen shows at once, with nothing to read.
        text = find_one(program.window("License"), "text")
        self.assertEqual(text.queryText().getText(0, -1).strip(), "")
        self.accept(program)
        # A lock that is no plain file cannot guard the step: the sheet still opens, the
        # number is not advanced, and the menu answers.
        program.choose("12  Problems")
        program.child("Form15")
        self.assertEqual(program.state("exercises.dat"), "3")
        self.assertTrue(stat.S_ISFIFO(os.stat(program.path("exercises.dat.lock")).st_mode))
        self.end_from_sheet(program, "Form15")

    def test_a_licence_of_one_enormous_line_answers_at_once(self):
        # One line of a mebibyte, the most that is read: with blanks to break at, and
        # without any, the costlier one to lay out.
        for kind, line in (("words", b"licence " * (1 << 17)), ("no blanks", b"x" * (1 << 20))):
            with self.subTest(kind=kind):
                program = self.launch_with(agree="no\r\n", license_text=line)
                # Every step waits the usual few seconds only, so accepting must get
                # through while the screen is still young.
                self.accept(program)
                self.assertEqual(program.state("agree.dat"), "yes")
                program.choose("Exit")
                self.assertEqual(program.wait_exit("main menu Exit"), 0)

    def test_a_file_size_limit_is_a_failed_write_not_the_end(self):
        def limit_file_size(program):
            # The program starts through a shell that sets the limit and then becomes
            # it, so the process found on the bus is the program itself, with SIGXFSZ
            # at its default as a desktop session leaves it.
            real = program.exe + ".real"
            os.rename(program.exe, real)
            with open(program.exe, "w") as f:
                f.write(f'#!/bin/sh\nulimit -f 0\nexec "{real}"\n')
            os.chmod(program.exe, 0o755)

        program = self.launch_with(limit_file_size, exercises="7\r\n")
        program.main_frame()
        program.choose("12  Problems")
        program.child("Form7")
        self.assertTrue(program.running(), "the program ended on its first write")
        self.assertEqual(read(program.path("exercises.dat")), b"7\r\n")
        self.end_from_sheet(program, "Form7")
