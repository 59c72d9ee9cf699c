"""What the runner (run-e2e.sh) hands the tests, and waiting for the program.

run-e2e.sh provides the session (X server, window manager, session and accessibility
buses) and these variables:
  TESSAVUE_PROGRAM        the built executable; copied, never changed
  TESSAVUE_SHEET_DUMP     prints the sheets' drawing records as JSON
  TESSAVUE_SOURCE_DIR     the repository (for the picture bitmaps)
  TESSAVUE_E2E_ARTIFACTS  where a failed test leaves its screenshot, tree and log
  TESSAVUE_E2E_WORK       scratch space, removed by the runner
  TESSAVUE_E2E_INFO_SCREENS  "1" when the information screens are built in
"""

import os
import time

PROGRAM = os.environ["TESSAVUE_PROGRAM"]
SHEET_DUMP = os.environ["TESSAVUE_SHEET_DUMP"]
SOURCE_DIR = os.environ["TESSAVUE_SOURCE_DIR"]
ARTIFACTS = os.environ["TESSAVUE_E2E_ARTIFACTS"]
WORK = os.environ["TESSAVUE_E2E_WORK"]
INFO_SCREENS = os.environ.get("TESSAVUE_E2E_INFO_SCREENS") == "1"

TIMEOUT = 10.0  # seconds any single expected change may take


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
