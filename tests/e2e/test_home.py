#!/usr/bin/python3
"""The home screen against the simulator, from the sign-in on: a configured device (the simulator runs with
`--configured`) goes straight to its cooking view. The cards, the tab badges, the chips and the search; a
card finished by a tap, undone, and finished in part through the number dialog; a new order and a returned
dish pushed by the simulator; logout."""

import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import DEMO_PHONE, E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


def badge_text(count):
    return "" if count <= 0 else ("99+" if count >= 100 else str(count))


def starts_with_key(key):
    """A name predicate: the translation of a key with one argument, whatever the argument."""
    prefix = t(key).split("%1")[0]
    return lambda name: bool(name) and name.startswith(prefix)


class HomeTest(E2ETestCase):
    # No timed orders: the test pushes each one itself (SIGUSR1 / SIGUSR2).
    sim_args = ("--configured", "--orders-per-minute", "0")

    # -- reading the screen ------------------------------------------------------------------------
    def home(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.grid = self.sign_in_to_home(ui)
        ui.find("page tab", t("kds_cooking_wait_title"))
        return ui

    def cards(self, ui, root=None):
        return ui.find_all("list item", None, root=root or self.grid)

    def card_names(self, ui, root=None):
        return [card.name for card in self.cards(ui, root)]

    def card_labels(self, ui, card):
        return ui.texts(card)

    def tab_badge(self, ui, key):
        return ui.find("page tab", t(key)).description

    def waiting_units(self, text):
        """The simulator's count of waiting units per stage, from the last line of that kind in `text`."""
        found = re.findall(r"waiting units: preparing (\d+), cooking (\d+), delivering (\d+)", text)
        return tuple(int(n) for n in found[-1]) if found else None

    def operations(self):
        return re.findall(r"optKdsItem (\d) by \S+ \((\S*)\) on (\d+) line\(s\), ([\d.]+) unit\(s\)",
                          self.world.sim_log())

    def workable_card(self, ui, accept=lambda card: True):
        """A card that is not waiting to be called and whose name no other card has."""
        names = self.card_names(ui)
        for card in self.cards(ui):
            if names.count(card.name) == 1 and t("kds_wait_dish_waiting_tips") not in self.card_labels(ui, card) \
                    and accept(card):
                return card
        raise AssertionError("no workable card among %r" % names)

    def buttons(self, ui, card):
        """The card's middle area (its dish name) and its bottom bar (its quantity)."""
        middle, bottom = ui.find_all("push button", None, root=card)[:2]
        return middle, bottom

    # -- the tests ---------------------------------------------------------------------------------
    def test_pull_fills_the_grid_badges_match_and_search_and_chips_filter(self):
        ui = self.home()
        # The simulator's open lines are on the grid, and the tab badges count its waiting units.
        ui.wait_until(lambda: "pull answered" in self.world.sim_log(), "the simulator to answer the pull")
        _, cooking, delivering = self.waiting_units(self.world.sim_log())
        self.assertGreater(cooking, 0)
        ui.wait_until(lambda: self.tab_badge(ui, "kds_cooking_wait_title") == badge_text(cooking),
                      "the cooking badge to show %d" % cooking)
        self.assertEqual(self.tab_badge(ui, "kds_food_delivery_wait_title"), badge_text(delivering))
        ui.wait_until(lambda: len(self.cards(ui)) > 0, "cards in the grid")

        # The source chips: take-away cards carry a channel and "#", dine-in cards never do.
        ui.press(ui.find("page tab", t("kds_takeout")), action=True)
        ui.wait_until(lambda: all("#" in n for n in self.card_names(ui)), "only take-away cards")
        ui.press(ui.find("page tab", t("kds_dine_in")), action=True)
        ui.wait_until(lambda: self.card_names(ui) and not any("#" in n for n in self.card_names(ui)),
                      "only dine-in cards")
        dine_in = self.card_names(ui)
        # The status chips: only cards waiting to be called, or none.
        ui.press(ui.find("page tab", t("kds_pending_call_title")), action=True)
        ui.wait_until(lambda: all(t("kds_wait_dish_waiting_tips") in self.card_labels(ui, c) for c in self.cards(ui))
                      and self.card_names(ui) != dine_in, "only pending-call cards")
        for chip in ui.find_all("page tab", t("kds_all")):
            ui.press(chip, action=True)

        # The search finds a table typed in capitals, and only cards of it.
        table = next(n.split(" ")[0] for n in dine_in if re.match(r"^[A-Za-z]\d+ ", n))
        ui.press(ui.find("push button", t("kds_search_title")))
        dialog = ui.find("dialog", t("kds_search_title"))
        ui.find("label", t("kds_none_dish"), root=dialog)  # an empty search shows nothing
        self.type_into_field(ui, "kds_search_hint_text", table.upper())
        search = ui.find("list", None, root=dialog)
        ui.wait_until(lambda: self.cards(ui, search) and all(table in n for n in self.card_names(ui, search)),
                      "the cards of table %s" % table)
        ui.press(ui.find("push button", t("kds_set_cancel_title"), root=dialog))
        ui.wait_until(lambda: not ui.find_all("dialog", t("kds_search_title")), "the search to close")

    def test_a_tap_finishes_undo_brings_it_back_and_the_number_dialog_moves_two(self):
        ui = self.home()
        ui.wait_until(lambda: len(self.cards(ui)) > 0, "cards in the grid")
        card = self.workable_card(ui)
        name = card.name
        middle, _ = self.buttons(ui, card)
        ui.press(middle)
        # The finish reaches the cashier as this user's; its push takes the card off the grid.
        ui.wait_until(lambda: any(op == "2" for op, *_ in self.operations()), "optKdsItem to reach the simulator")
        op, user, _, _ = self.operations()[-1]
        self.assertEqual((op, user), ("2", DEMO_PHONE))
        ui.wait_until(lambda: name not in self.card_names(ui), "the card %r to leave" % name)
        # The undo panel sends the reverse operation, and the card comes back.
        panel = ui.find("alert", t("kds_card_timer_dialog_cooking_finish_title"))
        ui.press(ui.find("push button", starts_with_key("kds_card_timer_dialog_button_cancel_title"), root=panel))
        ui.wait_until(lambda: self.operations()[-1][0] == "5", "the recover to cooking")
        ui.wait_until(lambda: name in self.card_names(ui), "the card %r to come back" % name)
        # The grid just moved: a tap takes once the cards have been in view for half a second.
        time.sleep(0.6)

        # A card of three units or more: the bottom bar asks how many; 2 moves exactly 2.
        def units(c):
            match = re.match(r"^(\d+)", self.buttons(ui, c)[1].name)
            return int(match.group(1)) if match else 0
        card = self.workable_card(ui, lambda c: units(c) >= 3)
        count = len(self.operations())
        ui.press(self.buttons(ui, card)[1])
        dialog = ui.find("dialog", lambda n: t("kds_cooking_num_title") in (n or ""))
        ui.press(ui.find("push button", "2", root=dialog))
        ui.press(ui.find("push button", t("kds_num_button_confirm_title"), root=dialog))
        ui.wait_until(lambda: len(self.operations()) > count, "the partial finish")
        op, _, _, moved = self.operations()[-1]
        self.assertEqual((op, float(moved)), ("2", 2.0))

    def test_a_double_tap_finishes_one_card_and_its_undo_stays(self):
        ui = self.home()
        ui.wait_until(lambda: len(self.cards(ui)) > 1, "two cards in the grid")
        # A workable card with a card after it, which slides into its place when it is finished.
        cards, names = self.cards(ui), self.card_names(ui)
        index = next(i for i, c in enumerate(cards[:-1]) if names.count(c.name) == 1
                     and t("kds_wait_dish_waiting_tips") not in self.card_labels(ui, c))
        name, next_name = names[index], names[index + 1]
        middle, _ = self.buttons(ui, cards[index])
        x, y, width, height = ui.extents(middle)
        count = len(self.operations())
        # Two taps 250 ms apart on one place, as a hurried cook's finger (or a bouncing key) gives them.
        self.world.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                        "click", "1", "sleep", "0.25", "click", "1"])
        ui.wait_until(lambda: len(self.operations()) > count, "the finish to reach the simulator")
        ui.wait_until(lambda: name not in self.card_names(ui), "the finished card to leave")
        # Long enough for a second finish to have reached the simulator and come back.
        time.sleep(1.5)
        self.assertEqual(len(self.operations()), count + 1, self.operations()[count:])
        self.assertIn(next_name, self.card_names(ui), "the card that slid in was finished too")
        # The undo panel is the first finish's, and it brings that card back.
        panel = ui.find("alert", t("kds_card_timer_dialog_cooking_finish_title"))
        ui.press(ui.find("push button", starts_with_key("kds_card_timer_dialog_button_cancel_title"), root=panel))
        ui.wait_until(lambda: self.operations()[-1][0] == "5", "the recover to cooking")
        ui.wait_until(lambda: name in self.card_names(ui), "the card %r to come back" % name)

    def test_pushed_orders_and_refunds_show_and_logout_signs_out(self):
        ui = self.home()
        ui.wait_until(lambda: "pull answered" in self.world.sim_log(), "the simulator to answer the pull")
        before = self.waiting_units(self.world.sim_log())[1]
        ui.wait_until(lambda: self.tab_badge(ui, "kds_cooking_wait_title") == badge_text(before),
                      "the cooking badge to show %d" % before)
        # New orders until one brings dishes to cook: they show without a refresh.
        for _ in range(10):
            pushed = self.world.sim_log().count("-> new order pushed")
            self.world.signal_simulator(signal.SIGUSR1)
            ui.wait_until(lambda: self.world.sim_log().count("-> new order pushed") > pushed, "a new order")
            last = [l for l in self.world.sim_log().splitlines() if "-> new order pushed" in l][-1]
            added = self.waiting_units(last)[1]
            if added:
                break
        self.assertGreater(added, 0, "no new order with dishes to cook in ten")
        ui.wait_until(lambda: self.tab_badge(ui, "kds_cooking_wait_title") == badge_text(before + added),
                      "the cooking badge to count the new order's %d unit(s)" % added)
        pickup = re.search(r'pickup "(\d*)"', last).group(1)
        if pickup:
            ui.wait_until(lambda: any(n.split(" ")[0].endswith("#" + pickup) for n in self.card_names(ui)),
                          "the take-away card #%s" % pickup)

        # A returned dish: the refund notice (switched on in the configuration).
        self.world.signal_simulator(signal.SIGUSR2)
        notice = ui.find("dialog", starts_with_key("kds_card_refund_dialog_title"), timeout_s=15)
        ui.press(ui.find("push button", t("kds_i_know_title"), root=notice))
        ui.wait_until(lambda: not ui.find_all("dialog", starts_with_key("kds_card_refund_dialog_title")),
                      "the refund notice to close")

        # Logout asks first, then leaves for the sign-in screen.
        ui.press(ui.find("push button", t("kds_set_personal_center_title")))
        ui.press(ui.find("push button", t("kds_set_logout_title"), timeout_s=10))
        confirm = ui.find("dialog", t("kds_login_tip_title"))
        ui.press(ui.find("push button", t("kds_set_confirm_title"), root=confirm))
        ui.find("push button", t("kds_login_title"), timeout_s=20)
        self.assertEqual(ui.find_all("page tab", t("kds_food_done_title")), [])



class SlowCashierTest(E2ETestCase):
    """A main cashier that takes seconds to answer the first pull: the home screen says it is loading, and
    only an answer can make it say there are no dishes."""
    sim_args = ("--configured", "--orders-per-minute", "0", "--delay-answers", "5")

    def test_the_first_cards_are_awaited_with_a_spinner_not_reported_missing(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.world.require_cloud()
        self.sign_in(ui)
        ui.find("page tab", t("kds_food_done_title"), timeout_s=30)
        ui.find("animation", t("kds_cards_loading"), timeout_s=5)
        self.assertEqual(ui.find_all("label", t("kds_none_dish")), [])
        # The answer brings the cards, and the spinner goes.
        ui.find("list item", None, timeout_s=20)
        ui.wait_until(lambda: not ui.find_all("animation", t("kds_cards_loading")), "the spinner to go")

if __name__ == "__main__":
    kds_e2e.main()
