#!/usr/bin/python3
"""Sign-in from a fresh install: the account view, binding, the link to the main cashier, the connecting
dialog, the work-style choice of a new device and the hand-over to the next screen."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


# The simulator's demo account (its own; the program holds no credentials).
SHOP_ID = "10001"
PHONE = "13800000000"
PASSWORD = "kds123456"


class LoginTest(E2ETestCase):
    def _field(self, ui, hint_key):
        hint = t(hint_key)
        return ui.wait_until(
            lambda: next((acc for acc in ui.find_all(("text", "password text")) if acc.description == hint), False),
            "the field %r" % hint, timeout_s=20)

    def _type(self, ui, hint_key, text):
        field = self._field(ui, hint_key)
        # The screen may still be sliding in and refuse the first click: click until the field has the focus.
        def focused():
            x, y, width, height = ui.extents(field)
            self.world.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"])
            return ui.has_state(field, ui.pyatspi.STATE_FOCUSED)
        ui.wait_until(focused, "the field %r to take the focus" % hint_key)
        self.world.run(["xdotool", "type", "--delay", "40", "--", text], timeout=60)
        ui.wait_until(lambda: len(ui.text(field)) == len(text), "the field %r to take %r" % (hint_key, text))

    def _sign_in(self, ui, password):
        window = ui.window()
        ui.wait_until(lambda: ui.has_state(window, ui.pyatspi.STATE_ACTIVE), "the window to be active")
        self._type(ui, "kds_login_input_shop_id_title", SHOP_ID)
        self._type(ui, "kds_login_input_phone_title", PHONE)
        self._type(ui, "kds_login_password_input_title", password)
        ui.press(ui.find("push button", t("kds_login_title")), action=True)

    def test_password_sign_in_links_and_configures(self):
        self.world.require_cloud()
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self._sign_in(ui, PASSWORD)
        # Bound: the link view replaces the account view and the device was added in the cloud.
        ui.find("link", t("kds_login_back_title"), timeout_s=20)
        ui.wait_until(lambda: "addDevices添加设备成功" in self.world.log_text(), "the device to be bound")
        # The saved address links; the connecting dialog runs to 100 % and loads the configuration.
        ui.find("dialog", t("kds_connecting_main_cashier_tips"), timeout_s=20)
        # A new device chooses its work modes; the choice is saved and the settings follow.
        ui.find("dialog", t("kds_set_select_work_mode_title"), timeout_s=20)
        ui.press(ui.find("check box", t("kds_food_delivery_title")), action=True)
        ui.press(ui.find("check box", t("kds_cooking_title")), action=True)
        ui.press(ui.find("push button", t("kds_login_make_sure_title")), action=True)
        ui.find("label", "SetUpMainView", timeout_s=20)
        self.assertEqual(ui.find_all("link", t("kds_login_back_title")), [])
        self.assertIsNone(kds.poll())

    def _preferences_text(self):
        texts = []
        for root, _dirs, files in os.walk(os.path.join(self.world.home, ".config")):
            for name in files:
                with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                    texts.append(f.read())
        return "\n".join(texts)

    def test_wrong_password_stores_nothing(self):
        self.world.require_cloud()
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self._sign_in(ui, "wrong-password")
        # The cloud's own message is shown; the account view stays with its fields.
        ui.find("label", "账号或密码错误", timeout_s=20)
        ui.find("push button", t("kds_login_title"))
        self.assertEqual(ui.find_all("link", t("kds_login_back_title")), [])
        # Nothing of the account is kept: no shop, no phone, no remembered password.
        prefs = self._preferences_text()
        for key in ("shopPassword", "shopPhone", "shopId="):
            self.assertNotIn(key, prefs)
        self.assertNotIn("wrong-password", prefs)
        self.assertIsNone(kds.poll())

if __name__ == "__main__":
    kds_e2e.main()
