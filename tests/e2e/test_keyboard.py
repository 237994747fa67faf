#!/usr/bin/python3
"""The home screen from the keyboard alone (xdotool keys, no pointer): the third card is selected with the
arrows, finished with Enter (the finish reaches the simulator), undone with U (the reverse operation), and
its detail dialog opened with D and closed with Escape; finished again and undone through the undo panel's
own button (F6 gives the panel the keys)."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402
import test_home  # noqa: E402
from test_home import t  # noqa: E402


class KeyboardTest(E2ETestCase):
    # The home test's simulator and its readers of the screen and of the simulator's log.
    sim_args = test_home.HomeTest.sim_args
    home = test_home.HomeTest.home
    operations = test_home.HomeTest.operations

    def cards(self, ui):
        """The grid's cards in reading order (the tree keeps a card that came back at its end)."""
        def place(card):
            x, y, _, _ = ui.extents(card)
            return (y, x)
        return sorted(test_home.HomeTest.cards(self, ui), key=place)

    def card_names(self, ui):
        return [card.name for card in self.cards(ui)]

    def selected_index(self, ui):
        flags = [ui.has_state(card, ui.pyatspi.STATE_SELECTED) for card in self.cards(ui)]
        self.assertEqual(flags.count(True), 1, "one selected card")
        return flags.index(True)

    def test_select_the_third_card_finish_undo_and_open_its_detail(self):
        ui = self.home()
        ui.wait_until(lambda: len(self.cards(ui)) >= 3, "three cards in the grid")
        names = self.card_names(ui)
        third = names[2]
        self.assertEqual(names.count(third), 1, "the third card's name is its own: %r" % names)
        # The first arrow shows the ring on the first card; two more reach the third.
        ui.key("Right", "Right", "Right")
        ui.wait_until(lambda: self.selected_index(ui) == 2, "the third card to be selected")
        self.world.screenshot("keyboard_third_card")

        ui.key("Return")
        ui.wait_until(lambda: any(op == "2" for op, *_ in self.operations()), "optKdsItem to reach the simulator")
        ui.wait_until(lambda: third not in self.card_names(ui), "the card %r to leave" % third)
        # U while the undo panel is up sends the reverse operation; the card comes back.
        ui.find("alert", t("kds_card_timer_dialog_cooking_finish_title"))
        ui.key("u")
        ui.wait_until(lambda: self.operations()[-1][0] == "5", "the recover to cooking")
        ui.wait_until(lambda: third in self.card_names(ui), "the card %r to come back" % third)
        # The selection followed the cards; the arrows bring it back to the card, wherever it came back.
        target = self.card_names(ui).index(third)
        at = self.selected_index(ui)
        ui.key(*(["Right"] * (target - at) if target >= at else ["Left"] * (at - target)))
        ui.wait_until(lambda: self.selected_index(ui) == self.card_names(ui).index(third),
                      "the card %r to be selected" % third)

        ui.key("d")
        dialog = ui.find("dialog", None)
        self.assertIn(third.split(" ")[-1], " ".join(ui.texts(dialog)))
        self.world.screenshot("keyboard_detail")
        ui.key("Escape")
        ui.wait_until(lambda: not ui.find_all("dialog", None), "the detail dialog to close")

        # Once more, undone through the panel's own button: F6 hands it the keys, Enter presses undo.
        ui.key("Return")
        ui.wait_until(lambda: third not in self.card_names(ui), "the card %r to leave again" % third)
        ui.find("alert", t("kds_card_timer_dialog_cooking_finish_title"))
        done = len(self.operations())
        ui.key("F6", "Return")
        ui.wait_until(lambda: len(self.operations()) > done and self.operations()[-1][0] == "5",
                      "the recover from the panel's undo button")
        ui.wait_until(lambda: third in self.card_names(ui), "the card %r to come back again" % third)


if __name__ == "__main__":
    kds_e2e.main()
