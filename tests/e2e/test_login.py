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


class LoginTest(E2ETestCase):
    def test_password_sign_in_links_and_configures(self):
        self.world.require_cloud()
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.sign_in(ui)
        # Bound: the link view replaces the account view and the device was added in the cloud.
        ui.find("link", t("kds_login_back_title"), timeout_s=20)
        ui.wait_until(lambda: "addDevices添加设备成功" in self.world.log_text(), "the device to be bound")
        # The saved address links; the connecting dialog runs to 100 % and loads the configuration.
        ui.find("dialog", t("kds_connecting_main_cashier_tips"), timeout_s=20)
        # A new device chooses its work modes; the choice is saved and the settings follow.
        self.choose_work_modes(ui, ["kds_food_delivery_title", "kds_cooking_title"])
        ui.find("page tab", t("kds_set_basic_title"), timeout_s=20)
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
        self.sign_in(ui, "wrong-password")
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
