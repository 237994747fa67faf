#!/usr/bin/python3
"""A main cashier switched off during service and back later: the disconnection dialog shows while it is
away, and when it is back the display links again, the dialog closes by itself and the board returns
without anyone signing in."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


class LinkHealingTest(E2ETestCase):
    sim_args = ("--configured", "--orders-per-minute", "0")

    def test_cashier_restart_heals_without_sign_in(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        ui.find("label", t("kds_link_status_linked"), timeout_s=10)
        ui.wait_until(lambda: ui.find_all("list item", None, root=grid), "cards in the grid")

        # Away for longer than the three quick attempts: the dialog comes; the cards stay behind it.
        self.world.stop_simulator()
        tips = t("kds_main_cashier_login_tips")
        ui.find("dialog", tips, timeout_s=20)
        self.assertTrue(ui.find_all("list item", None, root=grid))

        # Back: linked again, the dialog gone by itself, the board there, still on the home screen.
        self.world.restart_simulator()
        ui.find("label", t("kds_link_status_linked"), timeout_s=45)
        ui.wait_until(lambda: not ui.find_all("dialog", tips), "the disconnection dialog to close",
                      timeout_s=10)
        ui.wait_until(lambda: ui.find_all("list item", None, root=grid), "cards in the grid again")
        self.assertFalse(ui.find_all("label", t("kds_link_cards_may_be_stale")))
        ui.find("page tab", t("kds_food_done_title"))
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
