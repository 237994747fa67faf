#!/usr/bin/python3
"""The guests' board and the service-speed page against the simulator: two dine-in orders (tables A01 and
A02) of one dish that is cooked and not delivered, nothing else. F9 shows the board beside the kitchen's
window with both tables being made; the dish of A01 finished on the main window moves A01 to the ready
column. The drawer opens the service-speed page, whose export writes a CSV file into Documents and says
where."""

import glob
import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402

DISH = "口水鸡"  # side ingredients and cooking: done once cooked


def t(key):
    return kds_e2e.translation(key, "zh_CN")


class GuestBoardTest(E2ETestCase):
    sim_args = ("--configured", "--orders-per-minute", "0", "--lines", "0",
                "--plain-order", DISH, "--plain-order", DISH)

    def home(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.grid = self.sign_in_to_home(ui)
        ui.wait_until(lambda: len(self.cards(ui)) == 2, "the two orders' cards")
        return ui

    def cards(self, ui):
        return ui.find_all("list item", None, root=self.grid)

    def numbers(self, ui, column_key):
        """The numbers in one column of the board (its title is a label too)."""
        column = ui.find("list", t(column_key))
        return sorted(acc.name for acc in ui.find_all("label", None, root=column) if acc.name != t(column_key))

    def finish(self, ui, table):
        card = next(c for c in self.cards(ui) if c.name.startswith(table + " "))
        middle = ui.find_all("push button", None, root=card)[0]
        # The board may cover the card on a one-monitor screen: the card is pressed through its action.
        ui.press(middle, action=True)

    def test_the_key_shows_the_board_and_a_finished_dish_moves_its_table_to_ready(self):
        ui = self.home()
        ui.key("F9")
        ui.find(("frame", "window"), t("kds_guest_board_title"), timeout_s=15)
        ui.wait_until(lambda: self.numbers(ui, "kds_guest_board_making") == ["A01", "A02"],
                      "both tables being made")
        self.assertEqual(self.numbers(ui, "kds_guest_board_ready"), [])
        time.sleep(0.6)  # the tap guard: the cards have been in view for a moment
        self.finish(ui, "A01")
        ui.wait_until(lambda: self.numbers(ui, "kds_guest_board_ready") == ["A01"], "A01 to be ready",
                      timeout_s=15)
        self.assertEqual(self.numbers(ui, "kds_guest_board_making"), ["A02"])
        self.world.picture("guest-board")
        ui.key("F9")
        ui.wait_until(lambda: not ui.find_all(("frame", "window"), t("kds_guest_board_title")),
                      "the board to hide")

    def test_the_speed_page_exports_its_rows_to_documents(self):
        ui = self.home()
        time.sleep(0.6)
        self.finish(ui, "A02")
        ui.wait_until(lambda: len(self.cards(ui)) == 1, "the finished card to leave")
        ui.press(ui.find("push button", t("kds_set_personal_center_title")))
        ui.press(ui.find("push button", t("kds_speed_title")), action=True)
        page = ui.find("dialog", t("kds_speed_title"))
        slowest = ui.find("list", t("kds_speed_slowest"), root=page)
        ui.wait_until(lambda: any(DISH in name for name in ui.texts(slowest)), "the finished dish among the slowest")
        ui.press(ui.find("push button", t("kds_speed_export"), root=page), action=True)
        prefix = t("kds_speed_exported").split("%1")[0]
        note = ui.find("label", lambda n: bool(n) and n.startswith(prefix), root=page)
        files = glob.glob(os.path.join(self.world.home, "Documents", "kds-speed-*.csv"))
        self.assertEqual(len(files), 1, files)
        self.assertIn(files[0], note.name)
        with open(files[0], encoding="utf-8-sig") as f:
            rows = f.read().splitlines()
        self.assertEqual(rows[0].split(","), [t("kds_speed_csv_dish"), t("kds_speed_csv_count"),
                                              t("kds_speed_csv_median"), t("kds_speed_csv_p90")])
        self.assertEqual([r.split(",")[:2] for r in rows[1:]], [[DISH, "1"]])
        self.world.picture("service-speed-exported")
        ui.press(ui.find("push button", t("close"), root=page), action=True)
        ui.wait_until(lambda: not ui.find_all("dialog", t("kds_speed_title")), "the page to close")


if __name__ == "__main__":
    kds_e2e.main()
