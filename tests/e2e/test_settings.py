#!/usr/bin/python3
"""The settings screen from a fresh device: the kitchen and order sources, the device name, the timeout
keypad, saving to the cloud and loading it again (and the home screen's cards late by the new timeout), the
unsaved-changes prompt and the kitchen guard; on a configured device, a dish chosen never to merge in the goods
chooser stops merging on the home screen."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


STALL = "热菜档口"
DISH = "宫保鸡丁"
# The order sources after "全部", in the table's order.
SOURCES = ["收银机点餐", "携客通点餐", "堂食扫码点餐", "自营外卖", "到店自取", "美团外卖", "饿了么外卖", "抖音外卖",
           "京东外卖", "云店自助点单"]


class SettingsSteps(E2ETestCase):
    """The steps the settings tests share (no tests of its own)."""

    def _fresh_device_settings(self, ui):
        """Signs in on a fresh device, chooses cooking and lands on the settings (from the sign-in flow)."""
        self.world.require_cloud()
        self.sign_in(ui)
        self.choose_work_modes(ui, ["kds_cooking_title"])
        self._settings_in_place(ui)

    def _sign_in_again(self, ui):
        """The account view of a bound device: the shop is known, the phone may be remembered."""
        window = ui.window()
        ui.wait_until(lambda: ui.has_state(window, ui.pyatspi.STATE_ACTIVE), "the window to be active")
        if ui.text(self.field(ui, "kds_login_input_phone_title")) != kds_e2e.DEMO_PHONE:
            self.type_into_field(ui, "kds_login_input_phone_title", kds_e2e.DEMO_PHONE)
        if not ui.text(self.field(ui, "kds_login_password_input_title")):
            self.type_into_field(ui, "kds_login_password_input_title", kds_e2e.DEMO_PASSWORD)
        ui.press(ui.find("push button", t("kds_login_title")), action=True)

    def _checked(self, ui, acc):
        return ui.has_state(acc, ui.pyatspi.STATE_CHECKED)

    def _list_of(self, acc):
        while acc.getRoleName() != "list":
            acc = acc.parent
        return acc

    def _source_row(self, ui, name):
        """A row of the order-source drop-down; rows below the window's edge are scrolled into sight
        with the wheel, as a person does."""
        row = ui.find("check box", name, showing=False)
        for _ in range(10):
            if ui.has_state(row, ui.pyatspi.STATE_SHOWING):
                return row
            x, y, width, height = ui.extents(self._list_of(row))
            ui.world.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                          "click", "5"])
        ui.wait_until(lambda: ui.has_state(row, ui.pyatspi.STATE_SHOWING), "%s to be in sight" % name)
        return row

    def _choose_kitchen_and_name(self, ui):
        ui.press(ui.find("push button", t("kds_connect_kitchen_title")), action=True)
        ui.press(ui.find("check box", STALL), action=True)
        ui.wait_until(lambda: self._checked(ui, ui.find("check box", STALL)), "the kitchen to be chosen")
        ui.key("Escape")
        ui.press(ui.find("push button", t("kds_set_kds_name_title")), action=True)
        self.type_into_field(ui, "kds_input_kds_name_title", "KDS1")
        ui.key("Return")
        ui.wait_until(lambda: "KDS1(" in (ui.find("push button", t("kds_set_kds_name_title")).description or ""),
                      "the name row to show the new name")

    def _save_basic_tab(self, ui):
        ui.press(ui.find("push button", t("kds_set_save_title")), action=True)
        ui.find("label", t("kds_set_save_success"), timeout_s=15)

    def _timeout_button(self, ui):
        return ui.find("push button", t("kds_set_time_out_one_tip_title"))

    # Home's settings button and the settings screen's back control share the name "设置", and the
    # screen a route change leaves keeps answering its controls until its slide is over. A person waits
    # until the new screen stands alone; so do these steps, else a press may reach the leaving screen.
    def _home(self, ui):
        refresh = ui.find("push button", t("kds_data_refresh_title"), timeout_s=20)
        ui.wait_until(lambda: not ui.find_all("page tab", t("kds_set_basic_title")),
                      "the settings screen to be gone")
        return refresh

    def _settings_in_place(self, ui):
        ui.find("page tab", t("kds_set_basic_title"), timeout_s=20)
        ui.wait_until(lambda: not ui.find_all("push button", t("kds_data_refresh_title")),
                      "the settings screen to cover the home screen")

    def _open_settings(self, ui):
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        self._settings_in_place(ui)

    def _prompt_answer(self, ui, key):
        """Answers the unsaved-changes prompt; its "保存" shares the name of the tab's save button."""
        prompt = ui.find("dialog", t("kds_login_tip_title"), timeout_s=10)
        ui.press(ui.find("push button", t(key), root=prompt), action=True)

    def _level_read_out(self, card):
        """The timeout level a card reads out ("" for none): its description's part that names one (other
        parts, such as the allergen words, may follow)."""
        levels = (t("kds_set_time_out_one_tip_title"), t("kds_set_time_out_two_tip_title"))
        return next((part for part in (card.description or "").split("; ") if part in levels), "")

    def _home_cards(self, ui):
        """The cards of the home screen's grid, once it shows some."""
        grid = ui.find("list", None, timeout_s=20)
        return ui.wait_until(lambda: ui.find_all("list item", None, root=grid), "cards on the home screen",
                             timeout_s=20)


class SettingsTest(SettingsSteps):
    # Every open order was placed ten minutes ago: late only once the first timeout is below ten minutes.
    sim_args = ("--orders-age", "10", "--orders-per-minute", "0")

    def test_first_settings_saved_and_loaded_again(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self._fresh_device_settings(ui)
        self._choose_kitchen_and_name(ui)
        # A fresh device's configuration has every source; "全部" stays chosen.
        ui.press(ui.find("push button", t("kds_order_source")), action=True)
        every = ui.find("check box", "全部")
        if not self._checked(ui, every):
            ui.press(every, action=True)
        ui.wait_until(lambda: self._checked(ui, ui.find("check box", "全部")), "全部 to be chosen")
        ui.key("Escape")
        self._save_basic_tab(ui)
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        self._home(ui)
        # Ten minutes old, with the first timeout at 15 minutes: no card is late.
        self.assertEqual({self._level_read_out(card) for card in self._home_cards(ui)}, {""})
        # From home: the first timeout through the keypad (its first key replaces the 15), then save.
        self._open_settings(ui)
        ui.press(self._timeout_button(ui), action=True)
        ui.find("dialog", t("kds_one_time_out_minue_title"))
        ui.press(ui.find("push button", "5"), action=True)
        ui.press(ui.find("push button", t("kds_login_make_sure_title")), action=True)
        ui.wait_until(lambda: (self._timeout_button(ui).description or "").startswith("5"),
                      "the first timeout to show 5")
        self._save_basic_tab(ui)
        # Back home, every card is past the new first timeout and short of the second.
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        self._home(ui)
        late = t("kds_set_time_out_one_tip_title")
        ui.wait_until(lambda: {self._level_read_out(card) for card in self._home_cards(ui)} == {late},
                      "every card to be at the first timeout level")
        kds.terminate()
        kds.wait(10)

        # The second start signs in again and loads the saved configuration from the cloud.
        again = self.world.start_kds("kds-again")
        ui = self.ui_for(again)
        self._sign_in_again(ui)
        self._home(ui)
        self._open_settings(ui)
        ui.wait_until(lambda: (self._timeout_button(ui).description or "").startswith("5"),
                      "the loaded first timeout to be 5", timeout_s=15)
        self.assertIsNone(again.poll())

    def test_unsaved_change_asks_on_back(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self._fresh_device_settings(ui)
        self._choose_kitchen_and_name(ui)
        self._save_basic_tab(ui)
        refund = ui.find("check box", t("kds_refund_notice_title"))
        was_on = self._checked(ui, refund)

        # Exit drops the change.
        ui.press(refund, action=True)
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        ui.find("label", t("kds_set_order_show_range_cancel"), timeout_s=10)
        self._prompt_answer(ui, "kds_set_order_show_range_exit")
        self._home(ui)
        self._open_settings(ui)
        ui.wait_until(lambda: self._checked(ui, ui.find("check box", t("kds_refund_notice_title"))) == was_on,
                      "the refund switch to be as saved", timeout_s=15)

        # Save keeps it, and the screen stays until back is pressed again.
        ui.press(ui.find("check box", t("kds_refund_notice_title")), action=True)
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        self._prompt_answer(ui, "kds_set_order_show_range_save")
        ui.find("label", t("kds_set_save_success"), timeout_s=15)
        ui.wait_until(lambda: not ui.find_all("dialog", t("kds_login_tip_title")), "the prompt to close")
        ui.find("page tab", t("kds_set_basic_title"))
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        self._home(ui)
        self._open_settings(ui)
        ui.wait_until(lambda: self._checked(ui, ui.find("check box", t("kds_refund_notice_title"))) != was_on,
                      "the refund switch to keep the saved change", timeout_s=15)
        self.assertIsNone(kds.poll())

    def test_back_without_kitchen_stays(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self._fresh_device_settings(ui)
        # Opening the screen refuses nothing: no timeout limit is shown before anything was typed.
        self.assertEqual(ui.find_all("label", t("kds_set_time_limit_title")), [])
        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        ui.find("label", t("kds_set_select_kitchen_title"), timeout_s=10)
        ui.find("page tab", t("kds_set_basic_title"))
        self.assertEqual(ui.find_all("push button", t("kds_data_refresh_title")), [])
        self.assertIsNone(kds.poll())

    def test_order_sources_all_rule(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self._fresh_device_settings(ui)
        ui.press(ui.find("push button", t("kds_order_source")), action=True)
        every = ui.find("check box", "全部")
        if self._checked(ui, every):
            ui.press(every, action=True)
        ui.wait_until(lambda: not self._checked(ui, ui.find("check box", "全部")), "no source chosen")
        for name in SOURCES:
            self.assertFalse(self._checked(ui, ui.find("check box", "全部", showing=False)))
            ui.press(self._source_row(ui, name), action=True)
        ui.wait_until(lambda: self._checked(ui, ui.find("check box", "全部", showing=False)),
                      "全部 to follow the last source")
        ui.press(ui.find("check box", SOURCES[3], showing=False), action=True)
        ui.wait_until(lambda: not self._checked(ui, ui.find("check box", "全部", showing=False)), "全部 to be dropped")
        ui.key("Escape")
        self.assertIn(SOURCES[0], ui.find("push button", t("kds_order_source")).description)
        self.assertIsNone(kds.poll())


class NeverMergedTest(SettingsSteps):
    # A configured device whose cooking merges the same dishes across orders, and two orders (tables A01
    # and A02) of one plain unit of the dish each, nothing else.
    sim_args = ("--configured", "--merge-across-orders", "--orders-per-minute", "0", "--lines", "0",
                "--plain-order", DISH, "--plain-order", DISH)

    def _card_names(self, ui):
        return sorted(card.name for card in self._home_cards(ui))

    def test_dish_chosen_by_initials_is_never_merged(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.sign_in_to_home(ui)
        ui.wait_until(lambda: self._card_names(ui) == ["A01+A02 " + DISH], "the two orders on one card")

        self._open_settings(ui)
        ui.press(ui.find("page tab", t("kds_set_cooking_title")), action=True)
        row = ui.find("push button", t("kds_set_merge_same_dish_no"))
        self.assertEqual(row.description, t("kds_set_select_dish_title"))
        ui.press(row, action=True)
        dialog = ui.find("dialog", "选择菜品(多选)")
        search = ui.wait_until(lambda: next((acc for acc in ui.find_all("text", None, root=dialog)
                                             if acc.description == "搜索菜品"), False), "the goods search")
        self.type_into_shown_field(ui, search, "GBJD")
        # The pinyin initials find the dish, and only it.
        ui.wait_until(lambda: [c.name for c in ui.find_all("check box", None, root=dialog)] == [DISH],
                      "only %s among the goods" % DISH)
        ui.press(ui.find("check box", DISH, root=dialog), action=True)
        ui.wait_until(lambda: ui.has_state(ui.find("check box", DISH, root=dialog), ui.pyatspi.STATE_CHECKED),
                      "%s to be chosen" % DISH)
        ui.press(ui.find("push button", "确认", root=dialog), action=True)
        ui.wait_until(lambda: not ui.find_all("dialog", "选择菜品(多选)"), "the goods chooser to close")
        ui.wait_until(lambda: ui.find("push button", t("kds_set_merge_same_dish_no")).description
                      == t("kds_set_instore_title") + "(1)", "the row to count one in-store dish")
        ui.press(ui.find("push button", t("kds_set_save_title")), action=True)
        ui.find("label", t("kds_set_save_success"), timeout_s=15)

        ui.press(ui.find("push button", t("kds_setting_title")), action=True)
        self._home(ui)
        ui.wait_until(lambda: self._card_names(ui) == ["A01 " + DISH, "A02 " + DISH], "a card for each order")
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
