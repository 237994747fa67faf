#!/usr/bin/python3
"""The home screen from the keyboard alone (xdotool keys, no pointer): the third card is selected with the
arrows, finished with Enter (the finish reaches the simulator), undone with U (the reverse operation), and
its detail dialog opened with D and closed with Escape."""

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
    cards = test_home.HomeTest.cards
    card_names = test_home.HomeTest.card_names
    operations = test_home.HomeTest.operations

    def test_select_the_third_card_finish_undo_and_open_its_detail(self):
        ui = self.home()
        ui.wait_until(lambda: len(self.cards(ui)) >= 3, "three cards in the grid")
        names = self.card_names(ui)
        third = names[2]
        self.assertEqual(names.count(third), 1, "the third card's name is its own: %r" % names)
        # The first arrow shows the ring on the first card; two more reach the third.
        ui.key("Right", "Right", "Right")
        self.world.screenshot("keyboard_third_card")

        ui.key("Return")
        ui.wait_until(lambda: any(op == "2" for op, *_ in self.operations()), "optKdsItem to reach the simulator")
        ui.wait_until(lambda: third not in self.card_names(ui), "the card %r to leave" % third)
        # U while the undo panel is up sends the reverse operation; the card comes back.
        ui.find("alert", t("kds_card_timer_dialog_cooking_finish_title"))
        ui.key("u")
        ui.wait_until(lambda: self.operations()[-1][0] == "5", "the recover to cooking")
        ui.wait_until(lambda: third in self.card_names(ui), "the card %r to come back" % third)
        # The selection stayed at the third place, where the card is again.
        ui.wait_until(lambda: self.card_names(ui).index(third) == 2, "the card back at the third place")

        ui.key("d")
        dialog = ui.find("dialog", None)
        self.assertIn(third.split(" ")[-1], " ".join(ui.texts(dialog)))
        self.world.screenshot("keyboard_detail")
        ui.key("Escape")
        ui.wait_until(lambda: not ui.find_all("dialog", None), "the detail dialog to close")


if __name__ == "__main__":
    kds_e2e.main()
