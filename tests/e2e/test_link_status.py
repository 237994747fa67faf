#!/usr/bin/python3
"""The cashier link's status in the home screen's top bar: linked, reconnecting after a drop, offline
since the time of the drop once the main cashier stays away; meanwhile the cards stay, marked as possibly
out of date, and a dish gesture is refused aloud."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


def prefix(key):
    return t(key).split("%1")[0]


class LinkStatusTest(E2ETestCase):
    # The simulator cuts every link 5 s after it opened.
    sim_args = ("--configured", "--orders-per-minute", "0", "--drop-after", "5")

    def test_drop_reconnect_and_offline(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        ui.find("label", t("kds_link_status_linked"), timeout_s=10)
        ui.wait_until(lambda: ui.find_all("list item", None, root=grid), "cards in the grid")

        # The drop shows the retry, and the reconnect shows linked again.
        ui.find("label", lambda n: bool(n) and n.startswith(prefix("kds_link_status_reconnecting")), timeout_s=10)
        ui.find("label", t("kds_link_status_linked"), timeout_s=10)

        # The main cashier goes away. While the link retries, the cards stay, marked as possibly out of
        # date, and a tap on one is kept for the cashier's return, its card marked pending, not lost.
        self.world.sim_proc.terminate()
        ui.find("label", t("kds_link_cards_may_be_stale"), timeout_s=10)
        card = ui.find("list item", None, root=grid)
        ui.press(ui.find_all("push button", None, root=card)[0])
        ui.find("push button", t("kds_offline_bump_pending"), root=grid, timeout_s=10)
        # After the retries the bar says since when it is offline.
        offline = ui.find("label", lambda n: bool(n) and n.startswith(prefix("kds_link_status_offline")),
                          timeout_s=30)
        self.assertRegex(offline.name, r"\d\d:\d\d$")
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
