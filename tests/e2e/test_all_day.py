#!/usr/bin/python3
"""The all-day panel against the simulator: a dish's count equals the units on its cards, a tap shows only
its cards, and finishing one unit takes one off the count."""

import os
import re
import time
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


class AllDayTest(E2ETestCase):
    sim_args = ("--configured", "--orders-per-minute", "0")

    def units_on(self, ui, card):
        bottom = ui.find_all("push button", None, root=card)[1]
        match = re.match(r"^(\d+)", bottom.name or "")
        return int(match.group(1)) if match else 0

    def test_counts_match_the_cards_and_drop_after_a_finish(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        ui.wait_until(lambda: ui.find_all("list item", None, root=grid), "cards in the grid")

        ui.press(ui.find("push button", t("kds_all_day_title")))
        panel = ui.find("list", t("kds_all_day_title"))
        rows = ui.wait_until(lambda: ui.find_all("push button", None, root=panel), "dishes in the panel")
        # A dish with a card of one unit, so that one finish moves exactly one.
        for row in rows:
            name, count = row.name, int(float(row.description))
            ui.press(row, action=True)
            ui.wait_until(lambda: all(name.split("(")[0] in c.name for c in
                                      ui.find_all("list item", None, root=grid)), "only %s on the grid" % name)
            cards = ui.find_all("list item", None, root=grid)
            self.assertEqual(sum(self.units_on(ui, c) for c in cards), count, name)
            single = next((c for c in cards if self.units_on(ui, c) == 1
                           and t("kds_wait_dish_waiting_tips") not in ui.texts(c)), None)
            if single is not None:
                break
            ui.press(row, action=True)  # shows every card again
        else:
            self.fail("no dish with a card of one unit")

        # A tap on the grid closes the panel, as any tap outside it; opened again, it has the new count
        # (a dish with no card left is gone from it, and the grid shows every card again).
        # The grid just changed under the pointer: a tap lands only once it has settled (the tap guard).
        time.sleep(0.6)
        ui.press(ui.find_all("push button", None, root=single)[0])
        ui.wait_until(lambda: not ui.find_all("list", t("kds_all_day_title")), "the panel to close")
        ui.wait_until(lambda: any(op == "2" for op in re.findall(r"optKdsItem (\d)", self.world.sim_log())),
                      "the finish to reach the simulator")
        # The undo panel of the finish covers the top bar's right end for its five seconds.
        ui.wait_until(lambda: not ui.find_all("alert"), "the undo panel to close", timeout_s=15)
        ui.press(ui.find("push button", t("kds_all_day_title")))
        panel = ui.find("list", t("kds_all_day_title"), showing=False)

        def count_now():
            rows = ui.find_all("push button", name, root=panel, showing=False)
            return int(float(rows[0].description)) if rows else 0
        ui.wait_until(lambda: count_now() == count - 1, "the count of %s to drop by one" % name)
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
