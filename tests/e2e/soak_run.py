#!/usr/bin/python3
"""The soak run behind scripts/soak: the real KDS against kds-sim for a while, with new orders, other
stations finishing lines, a dropped push now and then and the cashier away for 4 s every minute; cards
tapped now and then. Reports what a long service does to the display (see print_report)."""

import argparse
import os
import re
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase, StepFailed, World  # noqa: E402

UNITS = re.compile(r"(?:waiting units|cashier now): preparing (\d+), cooking (\d+), delivering (\d+)")


def t(key):
    return kds_e2e.translation(key, "zh_CN")


def badge_text(count):
    return "" if count <= 0 else ("99+" if count >= 100 else str(count))


def rss_kb(pid):
    with open("/proc/%d/status" % pid, encoding="ascii") as f:
        for line in f:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return -1


class Soak(E2ETestCase):
    """Borrows the harness's sign-in steps; runs no unittest machinery."""

    def runTest(self):
        pass

    def __init__(self, args):
        super().__init__()
        self.args = args
        self.taps_sent = 0
        self.rss_first_minute = None

    def sim_args(self):
        a = self.args
        return ["--configured", "--orders-per-minute", str(a.orders_per_minute),
                "--finishes-per-minute", str(a.finishes_per_minute),
                "--restart-after", str(60 - a.down_seconds), "--down-for", str(a.down_seconds),
                "--drop-push-every", str(a.drop_push_every)]

    def run_soak(self):
        self.world = World("soak", self.sim_args())
        self.world.start()
        try:
            self.world._run_prefs(["board-check-seconds", str(self.args.check_seconds)])
            kds = self.world.start_kds()
            ui = self.ui_for(kds)
            self.grid = self.sign_in_to_home(ui)
            started = time.monotonic()
            end = started + self.args.minutes * 60
            next_tap = started + 60.0 / self.args.taps_per_minute
            while time.monotonic() < end:
                if kds.poll() is not None:
                    raise StepFailed("the KDS ended during the run (exit %s)" % kds.returncode)
                if self.rss_first_minute is None and time.monotonic() - started >= 60:
                    self.rss_first_minute = rss_kb(kds.pid)
                if time.monotonic() >= next_tap:
                    next_tap += 60.0 / self.args.taps_per_minute
                    self.tap_a_card(ui)
                time.sleep(0.5)
            rss_end = rss_kb(kds.pid)
            equal, detail = self.board_equals_cashier(ui)
            self.print_report(rss_end, equal, detail)
            return 0 if equal else 1
        finally:
            self.world.stop()

    def tap_a_card(self, ui):
        """Taps the middle of some card as a cook does, once the grid has held still for the tap guard."""
        try:
            cards = ui.find_all("list item", None, root=self.grid)
            if not cards:
                return
            card = cards[self.taps_sent % len(cards)]
            buttons = ui.find_all("push button", None, root=card)
            if not buttons:
                return
            time.sleep(0.6)
            ui.press(buttons[0])
            self.taps_sent += 1
            time.sleep(1.0)
            self.close_card_dialogs(ui)
        except Exception as error:  # noqa: BLE001 - the card went away under the finger: no tap
            print("tap skipped: %s" % error, flush=True)

    def close_card_dialogs(self, ui):
        """A tap on a card of several lines opens its detail dialog: close it as a cook would (Escape).
        The link's dialog is left alone: confirming it would leave for the sign-in."""
        link_tips = t("kds_main_cashier_login_tips")
        for dialog in ui.find_all("dialog"):
            if dialog.name != link_tips:
                ui.key("Escape")
                return

    def board_equals_cashier(self, ui):
        """After the last check that followed the last dropped push, in a quiet moment: the cooking and
        delivery badges against the cashier's own count of waiting units."""
        deadline = time.monotonic() + self.args.check_seconds + 90
        while time.monotonic() < deadline:
            log = self.world.sim_log()
            last_drop = log.rfind("dropped as asked")
            last_pull = log.rfind("pull answered")
            settled = last_pull > last_drop and time.time() - os.path.getmtime(self.world.sim_log_path) > 2.0
            if settled:
                units = UNITS.findall(log)
                if units:
                    _, cooking, delivering = (int(n) for n in units[-1])
                    time.sleep(0.5)
                    shown = (ui.find("page tab", t("kds_cooking_wait_title")).description,
                             ui.find("page tab", t("kds_food_delivery_wait_title")).description)
                    wanted = (badge_text(cooking), badge_text(delivering))
                    if shown == wanted:
                        return True, "badges %r, cashier %r" % (shown, wanted)
                    if time.time() - os.path.getmtime(self.world.sim_log_path) > 2.0:
                        return False, "badges %r, cashier %r" % (shown, wanted)
            time.sleep(0.5)
        return False, "no quiet moment after a board check within the wait"

    def print_report(self, rss_end, equal, detail):
        kds_log = self.world.log_text()
        stalls = [int(ms) for ms in re.findall(r"event loop stalled (\d+) ms", kds_log)]
        longest = max(stalls) if stalls else 0
        longest_line = next((line for line in kds_log.splitlines()
                             if "event loop stalled %d ms" % longest in line), "") if stalls else ""
        sim_log = self.world.sim_log()
        taps_made = len(re.findall(r"optKdsItem \d by ", sim_log))
        corrections = re.findall(r"Board verified against the main cashier: (\d+) line\(s\) corrected", kds_log)
        print("soak: %s min, %s orders/min, %s finishes/min elsewhere, every %s-th push dropped, "
              "cashier away %s s a minute" % (self.args.minutes, self.args.orders_per_minute,
                                              self.args.finishes_per_minute, self.args.drop_push_every,
                                              self.args.down_seconds))
        print("longest stall: %d ms (%d stall(s) over 250 ms) %s" % (longest, len(stalls), longest_line.strip()))
        print("taps sent / taps made: %d / %d" % (self.taps_sent, taps_made))
        print("RSS after the first minute: %s kB; at the end: %d kB" % (self.rss_first_minute, rss_end))
        print("board checks that corrected lines: %d (%d line(s) in all)" % (
            len(corrections), sum(int(n) for n in corrections)))
        print("board equals the cashier at the end: %s (%s)" % ("yes" if equal else "NO", detail))
        print("artifacts: %s" % self.world.artifacts, flush=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("minutes", nargs="?", type=float, default=10.0)
    parser.add_argument("--orders-per-minute", type=int, default=6)
    parser.add_argument("--finishes-per-minute", type=int, default=6)
    parser.add_argument("--drop-push-every", type=int, default=15)
    parser.add_argument("--down-seconds", type=int, default=4)
    parser.add_argument("--check-seconds", type=int, default=60)
    parser.add_argument("--taps-per-minute", type=float, default=4.0)
    args = parser.parse_args()
    sys.exit(Soak(args).run_soak())


if __name__ == "__main__":
    main()
