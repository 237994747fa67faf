#!/usr/bin/python3
"""Pushes the main cashier never sent (the simulator drops every third): the quiet board check finds the
lines they carried, logs them, shows "已校正 n 条" in the link status, and afterwards the board equals
the cashier's (the next check corrects nothing)."""

import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402

CHECK_SECONDS = 6


def t(key):
    return kds_e2e.translation(key, "zh_CN")


class BoardCheckTest(E2ETestCase):
    sim_args = ("--configured", "--orders-per-minute", "0", "--drop-push-every", "3")

    def checks_answered(self):
        return self.world.sim_log().count("pull answered")

    def test_dropped_pushes_are_healed_by_the_board_check(self):
        self.world._run_prefs(["board-check-seconds", str(CHECK_SECONDS)])
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        ui.find("label", t("kds_link_status_linked"), timeout_s=10)
        ui.wait_until(lambda: ui.find_all("list item", None, root=grid), "cards in the grid")

        # New orders until one push (an order or a hurry) has been dropped.
        for _ in range(4):
            self.world.signal_simulator(signal.SIGUSR1)
            time.sleep(0.3)
        ui.wait_until(lambda: "dropped as asked" in self.world.sim_log(), "a push to be dropped")
        dropped = set()
        for ids in re.findall(r"dropped as asked \(never sent; line\(s\) ([^)]*)\)", self.world.sim_log()):
            dropped.update(i.strip() for i in ids.split(",") if i.strip())
        self.assertTrue(dropped)

        # The check comes within its interval; the link status tells it, the log names the lines.
        prefix = t("kds_link_status_corrected").split("%1")[0]
        ui.find("label", lambda name: bool(name) and name.startswith(prefix), timeout_s=CHECK_SECONDS + 10)
        healed = ui.wait_until(
            lambda: re.findall(r"Board verified against the main cashier: \d+ line\(s\) corrected; (.*)",
                               self.world.log_text()) or False, "the correction in the log")
        for item_id in dropped:
            self.assertIn(item_id, healed[-1])
        self.assertNotIn("dropped as asked", healed[-1])

        # The next check finds the board equal to the cashier: it corrects nothing more.
        corrections = len(healed)
        answered = self.checks_answered()
        ui.wait_until(lambda: self.checks_answered() > answered, "the next board check",
                      timeout_s=CHECK_SECONDS + 10)
        time.sleep(0.5)
        self.assertEqual(len(re.findall(r"Board verified against the main cashier", self.world.log_text())),
                         corrections)
        ui.find("label", t("kds_link_status_linked"), timeout_s=10)
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
