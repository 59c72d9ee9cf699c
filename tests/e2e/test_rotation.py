"""The twelve-exercise rotation across restarts."""

from case import ORDERS, E2ETest
from driver import ROTATION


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

