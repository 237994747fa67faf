#!/usr/bin/python3
"""A large board: 20,000 open lines from the simulator, whose 16 MB pull answer arrives as text frames cut
at byte boundaries (inside Chinese characters). The cards come up on the first link, which stays up, and
the day's log holds a short account of the answer rather than the answer itself."""

import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402

LINES = 20000
MAX_LOG_LINE_BYTES = 4096


def t(key):
    return kds_e2e.translation(key, "zh_CN")


class LargeBoardTest(E2ETestCase):
    sim_args = ("--configured", "--orders-per-minute", "0", "--lines", str(LINES))

    def test_twenty_thousand_lines_load_on_the_first_link(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        ui.wait_until(lambda: ui.find_all("list item", None, root=grid), "cards in the grid", timeout_s=30)
        ui.find("label", t("kds_link_status_linked"), timeout_s=10)

        sim_log = self.world.sim_log()
        self.assertIn("pull answered: %d line(s)" % LINES, sim_log)
        log = self.world.log_text()
        summary = re.search(r'pullKDSItemList: retCode "00", (\d+) line\(s\), (\d+) bytes', log)
        self.assertIsNotNone(summary, "no pull summary in the log")
        self.assertEqual(int(summary.group(1)), LINES)
        self.assertGreater(int(summary.group(2)), 8 * 1024 * 1024)
        # The answer did not cut the link, so nothing reconnected.
        self.assertNotIn("Scheduling reconnect attempt", log)
        self.assertNotIn("not valid UTF-8", log)
        longest = max(len(line.encode("utf-8")) for line in log.splitlines())
        self.assertLessEqual(longest, MAX_LOG_LINE_BYTES)
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
