#!/usr/bin/python3
"""The running program's figures behind scripts/board-figures: the real KDS (under Xvfb) against kds-sim
with a large board and new orders pushed at a steady rate. Prints the KDS's peak and steady RSS once the
board is on screen, and its CPU time per push (all threads, from /proc/PID/stat) over a measuring window.
The sign-in goes through the accessibility tree, so the KDS runs with its AT-SPI bridge on."""

import argparse
import os
import re
import shlex
import signal
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import kds_e2e  # noqa: E402
from kds_e2e import E2ETestCase, StepFailed, World  # noqa: E402

PUSHED = "-> new order pushed"
PULL_SUMMARY = re.compile(r"pullKDSItemList: retCode \"00\", \d+ line")


def status_kb(pid, field):
    with open("/proc/%d/status" % pid, encoding="ascii") as f:
        for line in f:
            if line.startswith(field + ":"):
                return int(line.split()[1])
    return -1


def cpu_seconds(pid):
    """utime + stime of every thread of the process, in seconds."""
    with open("/proc/%d/stat" % pid, encoding="ascii") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Figures(E2ETestCase):
    """Borrows the harness's sign-in steps; runs no unittest machinery."""

    def runTest(self):
        pass

    def __init__(self, args):
        super().__init__()
        self.args = args

    def run_figures(self):
        a = self.args
        per_minute = int(a.pushes_per_second * 60)
        self.world = World("figures", ["--configured", "--lines", str(a.lines),
                                       "--orders-per-minute", str(per_minute)])
        self.world.start()
        try:
            kds = self.world.start_kds()
            self.sign_in_with_bridge(kds)
            time.sleep(a.settle_seconds)
            peak_kb = status_kb(kds.pid, "VmHWM")
            steady_kb = status_kb(kds.pid, "VmRSS")
            pushes_before = self.world.sim_log().count(PUSHED)
            cpu_before = cpu_seconds(kds.pid)
            during = self.start_during(kds.pid)
            time.sleep(a.window_seconds)
            cpu = cpu_seconds(kds.pid) - cpu_before
            pushes = self.world.sim_log().count(PUSHED) - pushes_before
            self.end_during(during)
            if kds.poll() is not None:
                raise StepFailed("the KDS ended during the run (exit %s)" % kds.returncode)
            print("board: %d lines at start, %.1f pushes a second" % (a.lines, a.pushes_per_second))
            print("RSS once loaded: peak %.1f MB, steady %.1f MB (after %d s)" % (
                peak_kb / 1024, steady_kb / 1024, a.settle_seconds))
            print("CPU over %d s: %.2f s for %d push(es): %.1f ms per push" % (
                a.window_seconds, cpu, pushes, 1000 * cpu / max(pushes, 1)))
            print("artifacts: %s" % self.world.artifacts, flush=True)
            return 0
        finally:
            self.world.stop()

    def sign_in_with_bridge(self, kds):
        """The sign-in steps of the harness, with waits long enough for a large board on a busy machine."""
        ui = self.ui_for(kds)
        self.world.require_cloud()
        self.sign_in(ui)
        ui.find("page tab", kds_e2e.translation("kds_food_done_title"), timeout_s=120)
        # The pull's summary says the board is in; walking the accessibility tree of a busy program with
        # thousands of cards could take minutes on a loaded machine.
        self.wait_for_pulls(1)

    def wait_for_pulls(self, count):
        kds_e2e.wait_for(lambda: len(PULL_SUMMARY.findall(self.world.log_text())) >= count,
                         120, "the pull summary in the log", self.world)

    def start_during(self, pid):
        """The --during command, with {pid} replaced, runs beside the measuring window."""
        if not self.args.during:
            return None
        argv = [part.replace("{pid}", str(pid)) for part in shlex.split(self.args.during)]
        return subprocess.Popen(argv, stdin=subprocess.DEVNULL)

    @staticmethod
    def end_during(proc):
        if proc is None:
            return
        if proc.poll() is None:
            proc.send_signal(signal.SIGINT)
        proc.wait(60)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--lines", type=int, default=20000)
    parser.add_argument("--pushes-per-second", type=float, default=5.0)
    parser.add_argument("--settle-seconds", type=int, default=10)
    parser.add_argument("--window-seconds", type=int, default=20)
    parser.add_argument("--during", metavar="COMMAND",
                        help="run COMMAND ({pid}: the KDS's) during the measuring window, e.g. "
                             "'perf record -e cpu-clock -g -p {pid} -o perf.data'; SIGINT ends it")
    args = parser.parse_args()
    sys.exit(Figures(args).run_figures())


if __name__ == "__main__":
    main()
