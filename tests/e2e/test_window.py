#!/usr/bin/python3
"""The program window: it appears with its title, fills the screen and starts with the splash screen; a
second start brings the first copy forward and ends."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase  # noqa: E402

# What the first run shows: the first-run language is Chinese (China).
APP_TITLE = kds_e2e.translation("kds_app_name_title", "zh_CN")
SPLASH_TITLE = kds_e2e.translation("kds_start_page_title", "zh_CN")


class WindowTest(E2ETestCase):
    def test_window_appears_with_title(self):
        kds = self.world.start_kds()
        ui = self.ui_for(kds)
        window = ui.window()
        self.assertEqual(window.name, APP_TITLE)
        # The splash screen first; after its three seconds the sign-in route replaces it.
        ui.find("label", SPLASH_TITLE, root=window, timeout_s=3)
        ui.wait_until(lambda: SPLASH_TITLE not in ui.texts(window), "the splash screen to give way", timeout_s=15)
        # The X window carries the same title, and it has the keyboard focus.
        focused = self.world.run(["xdotool", "getwindowfocus"])
        self.assertEqual(self.world.run(["xdotool", "getwindowname", focused]), APP_TITLE)
        ui.wait_until(lambda: ui.has_state(window, ui.pyatspi.STATE_ACTIVE), "the window to be active")
        # Maximised: without a window manager the window takes the whole screen itself.
        self.assertEqual(ui.extents(window), (0, 0) + self.world.screen_size())
        self.assertIsNone(kds.poll())

    def test_second_start_brings_first_forward(self):
        first = self.world.start_kds("kds-first")
        ui = self.ui_for(first)
        window = ui.window()
        ui.wait_until(lambda: ui.has_state(window, ui.pyatspi.STATE_ACTIVE), "the first window to be active")
        kds_window = int(self.world.run(["xdotool", "getwindowfocus"]))

        # Another program's window covers the KDS. (Taking the keyboard focus away is left out: without
        # a window manager X refuses a later focus request stamped with an older time, which is what
        # Qt sends; a window manager activates the window instead.)
        self.world.start_x_client("other-window", ["xmessage", "-title", "kds-e2e-other", "-geometry",
                                                    "%dx%d+0+0" % self.world.screen_size(), "another program"])
        other = int(self.world.run(["xdotool", "search", "--sync", "--name", "^kds-e2e-other$"]).split()[0])
        ui.wait_until(lambda: self._top_window() == other, "the other window to cover the KDS")

        second = self.world.start_kds("kds-second")
        self.assertEqual(second.wait(30), 0, "the second copy ends with exit code 0")
        self.assertIsNone(first.poll(), "the first copy keeps running")
        ui.wait_until(lambda: self._top_window() == kds_window, "the first window to come to the front")
        self.assertTrue(ui.has_state(window, ui.pyatspi.STATE_SHOWING))
        self.assertTrue(ui.has_state(window, ui.pyatspi.STATE_ACTIVE))
        self.assertEqual(self.world.run(["xdotool", "getwindowname", str(kds_window)]), APP_TITLE)
        # The second copy wrote why it ended into that day's log, and showed no window of its own.
        self.assertIn("窗口已经启动:", self.world.log_text())
        self.assertEqual(len(ui.find_all(("frame", "window"), depth=1)), 1)

    def _top_window(self):
        """The topmost viewable child of the root window."""
        # xwininfo lists the root's children from the top of the stack down.
        for line in self.world.run(["xwininfo", "-root", "-children"]).splitlines():
            words = line.split()
            if words and words[0].startswith("0x"):
                wid = int(words[0], 16)
                if "Map State: IsViewable" in self.world.run(["xwininfo", "-id", str(wid)]):
                    return wid
        return None


if __name__ == "__main__":
    kds_e2e.main()
