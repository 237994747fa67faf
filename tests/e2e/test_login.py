#!/usr/bin/python3
"""Sign-in from a fresh install: the account view, binding, the link to the main cashier, the connecting
dialog, the work-style choice of a new device and the hand-over to the next screen."""

import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import DEMO_PASSWORD, DEMO_PHONE, DEMO_SHOP_ID, E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


def en(key):
    return kds_e2e.translation(key, "en_US")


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

    def test_sms_code_sign_in(self):
        self.world.require_cloud()
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.wait_for_window(ui)
        self.type_into_field(ui, "kds_login_input_shop_id_title", DEMO_SHOP_ID)
        self.type_into_field(ui, "kds_login_input_phone_title", DEMO_PHONE)
        ui.press(ui.find("link", t("kds_login_sms_code_title")))
        self.field(ui, "kds_login_input_code_title")
        ui.press(ui.find("link", t("kds_login_get_code_title")))
        # The simulator "sends" the code by printing it; the button counts down meanwhile.
        sent = re.compile(r"SMS code for \+86 %s: (\d+)" % DEMO_PHONE)
        code = ui.wait_until(lambda: (sent.findall(self.world.sim_log()) or [False])[-1],
                             "the simulator to send an SMS code", timeout_s=20)
        ui.find("link", lambda name: re.fullmatch(r"[1-6]?[0-9]s", name or "") is not None)
        self.type_into_field(ui, "kds_login_input_code_title", code)
        ui.press(ui.find("push button", t("kds_login_title")), action=True)
        ui.find("link", t("kds_login_back_title"), timeout_s=20)
        ui.wait_until(lambda: "addDevices添加设备成功" in self.world.log_text(), "the device to be bound")
        # An SMS sign-in never keeps a password.
        self.assertNotIn("shopPassword", self._preferences_text())
        self.assertIsNone(kds.poll())

    def test_remembered_password_fills_the_second_start(self):
        self.world.require_cloud()
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.sign_in(ui, remember=True)
        ui.find("link", t("kds_login_back_title"), timeout_s=20)
        # Kept, but only in its protected form.
        prefs = self._preferences_text()
        self.assertIn("shopPassword", prefs)
        self.assertNotIn(DEMO_PASSWORD, prefs)
        kds.terminate()
        kds.wait(10)

        again = self.world.start_kds("kds-again")
        ui = self.ui_for(again)
        self.wait_for_window(ui)
        # Bound now: no shop id field; the phone and the password are filled and remember stays ticked.
        phone = self.field(ui, "kds_login_input_phone_title")
        self.assertEqual(ui.text(phone), DEMO_PHONE)
        ui.find("label", "演示餐厅")  # the bound shop's name and id make the title
        ui.find("label", DEMO_SHOP_ID)
        shop_hint = t("kds_login_input_shop_id_title")
        self.assertEqual([acc for acc in ui.find_all(("text", "password text")) if acc.description == shop_hint], [])
        box = ui.find("check box", t("kds_login_remember_password"))
        self.assertTrue(ui.has_state(box, ui.pyatspi.STATE_CHECKED))
        # The eye shows the password as it was typed (decrypted, not its stored form).
        ui.press(ui.find("check box", t("kds_login_show_password_title")))
        password = self.field(ui, "kds_login_password_input_title")
        ui.wait_until(lambda: ui.text(password) == DEMO_PASSWORD, "the remembered password to show")
        # Enter in the password field signs in with it.
        ui.click(password)
        ui.key("Return")
        ui.find("link", t("kds_login_back_title"), timeout_s=20)
        self.assertIsNone(again.poll())

    def _press_keys(self, ui, keys):
        """Taps keys of the address keypad (found once: the keypad stays while the address is typed)."""
        keypad = {acc.name: acc for acc in ui.find_all("push button")}
        for key in keys:
            ui.press(keypad[key])

    def _open_manual_entry(self, ui):
        """Closes the failure dialog of the saved address and switches to the keypad (the address is
        retried every few seconds, and the dialog may come back before the button is reached)."""
        tips = t("kds_main_cashier_login_tips")
        ui.find("dialog", tips, timeout_s=20)

        def opened():
            for dialog in ui.find_all("dialog", tips):
                ui.press(ui.find("push button", t("kds_know"), root=dialog))
            for button in ui.find_all("push button", t("kds_login_ip_input_title")):
                ui.press(button)
            return bool(ui.find_all("push button", t("kds_login_connect_title")))
        ui.wait_until(opened, "the manual entry", timeout_s=20)

    def test_manual_entry_links_and_an_idle_address_fails_once(self):
        self.world.require_cloud()
        idle = self.world.idle_loopback_address()
        # The saved address does not answer, so the link view waits for the user.
        self.world.save_main_cashier(idle)
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.sign_in(ui)
        ui.find("link", t("kds_login_back_title"), timeout_s=20)
        self._open_manual_entry(ui)
        connect = ui.find("push button", t("kds_login_connect_title"))

        # An address where nothing listens: the failure dialog once, and no second attempt.
        self._press_keys(ui, idle)
        self.world.picture("login-manual-entry")
        ui.press(connect)
        tips = t("kds_main_cashier_login_tips")
        dialog = ui.find("dialog", tips, timeout_s=15)
        self.assertEqual(len(ui.find_all("dialog", tips)), 1)
        ui.press(ui.find("push button", t("kds_know"), root=dialog))
        attempts = self.world.log_text().count("输入IP连接: " + idle)
        self.assertEqual(attempts, 1)
        opened = self.world.log_text().count("SocketStatus.connecting")
        time.sleep(4)  # longer than the 3 s retry of a saved address: nothing may come back
        self.assertEqual(ui.find_all("dialog", tips), [])
        self.assertEqual(self.world.log_text().count("SocketStatus.connecting"), opened)

        # The simulator's address links: the connecting dialog loads the configuration. Corrected on a
        # physical keyboard in the last segment: back to where the two addresses part, then the rest.
        live = self.world.cashier_host
        same = len(os.path.commonprefix([idle, live]))
        ui.click(next(acc for acc in ui.find_all("text") if acc.description == "IP 4"))
        if len(idle) > same:
            ui.key(*["BackSpace"] * (len(idle) - same))
        self.world.run(["xdotool", "type", "--delay", "60", "--", live[same:]])
        ui.press(connect)
        ui.find("dialog", t("kds_connecting_main_cashier_tips"), timeout_s=20)
        self.world.picture("login-connecting")
        self.choose_work_modes(ui, ["kds_cooking_title"])
        ui.find("page tab", t("kds_set_basic_title"), timeout_s=20)
        saved = [line for line in self._preferences_text().splitlines() if line.startswith("kdsIpPort=")]
        self.assertEqual(len(saved), 1)
        self.assertIn(live, saved[0])
        self.assertNotIn(idle, saved[0])
        self.assertIsNone(kds.poll())

    def test_language_switch_retranslates_at_once(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        self.wait_for_window(ui)
        self.type_into_field(ui, "kds_login_input_phone_title", DEMO_PHONE)
        self.world.picture("login-account")
        ui.press(ui.find("link", "简体中文"))
        ui.press(ui.find("list item", "English"))
        # Every visible text of the screen in English at once; what was typed stays.
        ui.find("push button", en("kds_login_title"), timeout_s=3)
        ui.find("link", "English", timeout_s=3)
        for key in ("kds_login_account_pwd_title", "kds_login_sms_code_title"):
            ui.find("link", en(key), timeout_s=3)
        ui.find("label", en("kds_app_name_title"), timeout_s=3)
        ui.find("check box", en("kds_login_remember_password"), timeout_s=3)
        self.assertEqual(ui.text(self.field(ui, "kds_login_input_phone_title", "en_US")), DEMO_PHONE)
        self.field(ui, "kds_login_password_input_title", "en_US")
        for key in ("kds_login_title", "kds_app_name_title", "kds_login_remember_password"):
            self.assertEqual(ui.find_all(None, t(key)), [], key)
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
