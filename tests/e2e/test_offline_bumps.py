#!/usr/bin/python3
"""The cashier away during service: a dish finished meanwhile is kept, marked pending on its card, and sent
when the cashier is back; a KDS restarted while the cashier is away shows the board of before, marked stale
with its time, until the cashier answers."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


class OfflineBumpsTest(E2ETestCase):
    sim_args = ("--configured", "--orders-per-minute", "0")

    def cards(self, ui, grid):
        return ui.find_all("list item", None, root=grid)

    def card_named(self, ui, grid, name):
        return next((card for card in self.cards(ui, grid) if card.name == name), None)

    def operations(self):
        return re.findall(r"optKdsItem (\d) by \S+ \((\S*)\) on (\d+) line\(s\)", self.world.sim_log())

    def workable_card(self, ui, grid):
        names = [card.name for card in self.cards(ui, grid)]
        for card in self.cards(ui, grid):
            if names.count(card.name) == 1 and t("kds_wait_dish_waiting_tips") not in ui.texts(card):
                return card
        raise AssertionError("no workable card among %r" % names)

    def test_a_dish_finished_while_the_cashier_is_away_is_pending_then_sent(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        ui.find("label", t("kds_link_status_linked"), timeout_s=10)
        ui.wait_until(lambda: self.cards(ui, grid), "cards in the grid")
        card = self.workable_card(ui, grid)
        name = card.name

        # The cashier goes; the finish is kept, its card stays with the pending mark.
        self.world.stop_simulator()
        ui.find("label", t("kds_link_cards_may_be_stale"), timeout_s=10)
        time.sleep(0.6)
        middle = ui.find_all("push button", None, root=self.card_named(ui, grid, name))[0]
        ui.press(middle)
        pending = t("kds_offline_bump_pending")
        ui.wait_until(lambda: pending in ((self.card_named(ui, grid, name) or card).description or ""),
                      "the card %r to be marked pending" % name)
        ui.find("push button", pending, root=self.card_named(ui, grid, name))
        self.world.picture("board-offline-pending")

        # Back: the kept finish reaches the cashier, and its push takes the card off the board.
        self.world.restart_simulator()
        ui.find("label", t("kds_link_status_linked"), timeout_s=45)
        ui.wait_until(lambda: any(op == "2" for op, *_ in self.operations()), "the kept finish to be sent",
                      timeout_s=20)
        ui.wait_until(lambda: self.card_named(ui, grid, name) is None, "the card %r to leave" % name,
                      timeout_s=20)
        self.assertFalse(ui.find_all("push button", pending, root=grid))
        self.assertIsNone(kds.poll())

    def test_a_restart_while_the_cashier_is_away_shows_the_board_of_before_marked_stale(self):
        self.world.require_cloud()
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.sign_in(ui, remember=True)
        ui.find("page tab", t("kds_food_done_title"), timeout_s=30)
        grid = ui.find("list", None, timeout_s=20)
        ui.wait_until(lambda: self.cards(ui, grid), "cards in the grid")
        before = {card.name for card in self.cards(ui, grid)}
        time.sleep(1)  # the board is written right after the pull answer, off the screen's thread

        # The cashier goes away, and the KDS is restarted meanwhile.
        self.world.stop_simulator()
        kds.terminate()
        kds.wait(10)
        # The cashier comes back slowly: its first answer to the pull takes a while.
        self.world.restart_simulator(extra_args=("--delay-answers", "10"))
        kds = self.world.start_kds("kds-restarted")
        ui = self.ui_for(kds)
        # The device is bound and the password remembered: the cook only signs in again.
        self.wait_for_window(ui)
        ui.press(ui.find("push button", t("kds_login_title")), action=True)
        ui.find("page tab", t("kds_food_done_title"), timeout_s=30)
        grid = ui.find("list", None, timeout_s=20)
        prefix = t("kds_board_stale_since").split("%1")[0]
        note = ui.find("label", lambda n: bool(n) and n.startswith(prefix), timeout_s=20)
        self.assertRegex(note.name, r"\d\d:\d\d$")
        ui.wait_until(lambda: before & {card.name for card in self.cards(ui, grid)},
                      "the cards of before on the grid")

        # The cashier's answer makes them current: the stale mark goes, the cards stay.
        ui.wait_until(lambda: not ui.find_all("label", lambda n: bool(n) and n.startswith(prefix)),
                      "the stale mark to go", timeout_s=30)
        ui.wait_until(lambda: self.cards(ui, grid), "cards in the grid")
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
