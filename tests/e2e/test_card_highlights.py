#!/usr/bin/python3
"""What stands out on a card: a dish the cashier changes after it reached the board shows the change on its
card (and before and after in its detail) until a cook looks at it; the allergen words of a dish's options
and remark are named by its card. The simulator edits an open line every few seconds (`--edit-every`)."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


def prefix(key):
    return t(key).split("%1")[0]


class CardHighlightsTest(E2ETestCase):
    # Edits start once the KDS is linked: a remark, an add-on, a dish added to an order, a unit returned.
    sim_args = ("--configured", "--orders-per-minute", "0", "--edit-every", "6")

    def cards(self, ui, grid):
        return ui.find_all("list item", None, root=grid)

    def changed(self, card):
        return prefix("kds_change_a11y") in (card.description or "")

    def test_a_changed_dish_is_marked_until_its_detail_is_seen(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        card = ui.wait_until(lambda: next((c for c in self.cards(ui, grid) if self.changed(c)), False),
                             "a card marked changed", timeout_s=25)
        name = card.name
        # The mark names the difference itself: an item added, a dish added to the order, fewer units.
        self.assertRegex(card.description, re.escape(prefix("kds_change_a11y")) + r"(\+\S|%s|\d+→\d+)"
                         % re.escape(t("kds_change_added_dish")))
        ui.find("label", lambda n: bool(n) and n.startswith(t("kds_change_mark")), root=card)
        self.world.picture("card-changed")

        # The detail shows before and after; once it has been seen the card is plain again.
        time.sleep(0.6)
        ui.press(ui.find("link", t("kds_details_title"), root=card))
        dialog = ui.find("dialog", None, timeout_s=10)
        ui.find("label", lambda n: bool(n) and n.startswith(prefix("kds_change_a11y")), root=dialog)
        self.world.picture("card-changed-detail")
        ui.press(ui.find("push button", t("kds_set_cancel_title"), root=dialog))
        ui.wait_until(lambda: not any(c.name == name and self.changed(c) for c in self.cards(ui, grid)),
                      "the mark of %r to go once its detail was seen" % name)
        self.assertIsNone(kds.poll())

    def test_a_card_names_the_allergen_words_of_its_dish(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        allergens = prefix("kds_allergen_a11y")
        card = ui.wait_until(
            lambda: next((c for c in self.cards(ui, grid) if allergens in (c.description or "")), False),
            "a card that names an allergen word", timeout_s=25)
        named = card.description.split(allergens, 1)[1].split(";")[0]
        # The flagged item holds one of the device's default words.
        self.assertTrue(any(word in named for word in ("不要", "不加", "免", "忌口", "过敏")), named)
        # The red-framed tag on the card face says the same.
        ui.find("label", lambda n: bool(n) and n in named, root=card)
        self.world.picture("card-allergen")
        self.assertIsNone(kds.poll())

    def test_the_basic_settings_turn_both_off_at_once(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        grid = self.sign_in_to_home(ui)
        allergens = prefix("kds_allergen_a11y")
        ui.wait_until(lambda: any(allergens in (c.description or "") for c in self.cards(ui, grid)),
                      "a card that names an allergen word", timeout_s=25)

        # The settings screen's two switches; they apply without the save button.
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        ui.find("page tab", t("kds_set_basic_title"), timeout_s=20)
        for key in ("kds_allergen_highlight_title", "kds_change_marks_title"):
            # At the end of the tab, below the fold: pressed through its accessible action.
            switch = ui.find("check box", t(key), timeout_s=10, showing=False)
            self.assertTrue(ui.has_state(switch, ui.pyatspi.STATE_CHECKED), key)
            ui.press(switch, action=True)
            ui.wait_until(lambda: not ui.has_state(ui.find("check box", t(key), showing=False),
                                                   ui.pyatspi.STATE_CHECKED),
                          "%s to be off" % key)
        # No words to edit while the highlight is off.
        self.assertFalse([row for row in ui.find_all("push button", t("kds_allergen_words_title"), showing=False)
                          if ui.has_state(row, ui.pyatspi.STATE_VISIBLE)])
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        grid = ui.find("list", None, timeout_s=20)
        ui.wait_until(lambda: self.cards(ui, grid), "cards on the home screen")

        # No allergen words named, and an edit made meanwhile marks nothing.
        edits_before = self.world.sim_log().count(" edited: ")
        ui.wait_until(lambda: self.world.sim_log().count(" edited: ") > edits_before, "another edit",
                      timeout_s=15)
        time.sleep(1)  # its push has reached the KDS
        for card in self.cards(ui, grid):
            self.assertNotIn(allergens, card.description or "")
            self.assertFalse(self.changed(card), card.description)
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
