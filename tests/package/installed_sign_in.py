#!/usr/bin/python3
"""The installed packages at work: /usr/bin/kds from the kds package signs in to /usr/bin/kds-sim from
kds-tools, on loopback, in a private X server and HOME. Run by scripts/test-package after it installed
both packages (KDS_E2E_BIN_DIR=/usr/bin, KDS_E2E_HOME, KDS_E2E_CA_FILE set there)."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "e2e"))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402


def t(key):
    return kds_e2e.translation(key, "zh_CN")


class InstalledTest(E2ETestCase):
    def test_installed_kds_signs_in_to_installed_simulator(self):
        self.assertTrue(self.world.paths.kds.startswith("/usr/bin/"), self.world.paths.kds)
        self.world.require_cloud()
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        # The sign-in screen: its account fields and the sign-in button.
        self.wait_for_window(ui)
        self.field(ui, "kds_login_input_shop_id_title")
        ui.find("push button", t("kds_login_title"))
        # Signing in binds the device in the simulated cloud: the link view follows.
        self.sign_in(ui)
        ui.find("link", t("kds_login_back_title"), timeout_s=20)
        self.assertIsNone(kds.poll())


if __name__ == "__main__":
    kds_e2e.main()
