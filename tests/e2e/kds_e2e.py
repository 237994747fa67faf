"""End-to-end harness: the real `kds` in a private X server, driven through its accessibility tree.

Each test gets a world of its own (`World`): a fresh HOME, an Xvfb on a free display number, a private
D-Bus session bus and accessibility bus, `kds-sim` on loopback (main cashier and cloud service) with
its address saved in the KDS's preferences (so the KDS never scans a network), and the `kds` processes
the test starts. Everything is stopped when the test ends, pass or fail, and a sweep kills whatever
still carries the world's mark in its environment. `Ui` finds accessibles by role and name (polling
with a timeout), presses them, types into them and reads them; a failing step saves a screenshot.

Settings (environment):
  KDS_E2E_BUILD_DIR  build tree with src/ui/kds, tools/kds-sim and tools/kds-prefs
                     (default: build/release, else build/dev, of this checkout)
  KDS_E2E_BIN_DIR    take kds, kds-sim and kds-prefs from this folder instead (/usr/bin: the installed
                     packages)
  KDS_E2E_HOME       use this folder as the private HOME and keep it afterwards (it must exist)
  KDS_E2E_ARTIFACTS  where logs and screenshots go (default: <build>/tests/e2e/artifacts)
  KDS_E2E_CA_FILE    the build's KDS_CLOUD_CA_FILE; the simulator writes its CA there so the KDS trusts it
  KDS_E2E_DISPLAY    run on this existing X display instead of a private Xvfb (to watch a test)
  KDS_E2E_SLOW       seconds to wait after each press and typing (to watch a test)
  KDS_E2E_KEEP_HOME  1: keep the private HOME after the test (its path is printed)
  KDS_E2E_PICTURES   save the pictures that tests take for the README into this folder
"""

import ctypes
import fnmatch
import os
import random
import select
import shutil
import signal
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import uuid
import xml.etree.ElementTree as ElementTree

SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# The main cashier always listens on this port; the KDS has no other.
CASHIER_PORT = 9999
SCREEN_SIZE = (1280, 800)
TEST_TIME_LIMIT_S = 55
MARK = "KDS_E2E_RUN"


class StepFailed(AssertionError):
    """A step of a test did not happen in time."""


class Stopped(Exception):
    """The harness was asked to stop (SIGTERM, or the test ran past its time limit)."""


# ---------------------------------------------------------------------------------------------------
# Where the programs are


def _first_build_dir():
    for name in ("build/release", "build/dev"):
        path = os.path.join(SOURCE_DIR, name)
        if os.path.exists(os.path.join(path, "src/ui/kds")):
            return path
    return os.path.join(SOURCE_DIR, "build/release")


class Paths:
    def __init__(self):
        self.build_dir = os.path.abspath(os.environ.get("KDS_E2E_BUILD_DIR") or _first_build_dir())
        bin_dir = os.environ.get("KDS_E2E_BIN_DIR")
        if bin_dir:
            self.kds, self.sim, self.prefs = (os.path.join(bin_dir, name) for name in ("kds", "kds-sim", "kds-prefs"))
        else:
            self.kds = os.path.join(self.build_dir, "src/ui/kds")
            self.sim = os.path.join(self.build_dir, "tools/kds-sim/kds-sim")
            self.prefs = os.path.join(self.build_dir, "tools/kds-prefs/kds-prefs")
        self.artifacts = os.path.abspath(
            os.environ.get("KDS_E2E_ARTIFACTS") or os.path.join(self.build_dir, "tests/e2e/artifacts"))
        self.ca_file = os.environ.get("KDS_E2E_CA_FILE")
        if self.ca_file is None:
            self.ca_file = _cache_value(os.path.join(self.build_dir, "CMakeCache.txt"), "KDS_CLOUD_CA_FILE")

    def check(self):
        missing = [p for p in (self.kds, self.sim, self.prefs) if not os.access(p, os.X_OK)]
        if missing:
            raise unittest.SkipTest("not built: " + ", ".join(missing) + " (set KDS_E2E_BUILD_DIR)")


def _cache_value(path, name):
    """A setting of a CMake build tree ("" when absent)."""
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                if line.startswith(name + ":"):
                    return line.split("=", 1)[1].strip()
    except OSError:
        pass
    return ""


def translation(key, language="zh_CN"):
    """The text of a key in one of the program's translation files."""
    path = os.path.join(SOURCE_DIR, "assets/translations", "kds_%s.ts" % language)
    for message in ElementTree.parse(path).getroot().iter("message"):
        if message.get("id") == key:
            return message.findtext("translation") or ""
    raise KeyError(key)


# ---------------------------------------------------------------------------------------------------
# Processes


def _die_with_harness():
    # Children die with the harness even when it is killed outright (PR_SET_PDEATHSIG = 1).
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(1, signal.SIGKILL)
    os.setpgid(0, 0)


def _read_line_from(fd, timeout_s, what):
    deadline = time.monotonic() + timeout_s
    data = b""
    while b"\n" not in data:
        left = deadline - time.monotonic()
        if left <= 0 or not select.select([fd], [], [], left)[0]:
            raise StepFailed("%s: no answer within %d s" % (what, timeout_s))
        chunk = os.read(fd, 256)
        if not chunk:
            raise StepFailed("%s: ended without an answer" % what)
        data += chunk
    os.close(fd)
    return data.decode().strip()


def _marked_processes(match):
    """PIDs whose environment holds the mark and whose mark value satisfies `match`."""
    found = []
    prefix = (MARK + "=").encode()
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) == os.getpid():
            continue
        try:
            with open("/proc/%s/environ" % entry, "rb") as f:
                variables = f.read().split(b"\0")
        except OSError:
            continue
        for variable in variables:
            if variable.startswith(prefix) and match(variable[len(prefix):].decode(errors="replace")):
                found.append(int(entry))
    return found


def _kill_all(pids, grace_s=3.0):
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for pid in pids:
            try:
                os.kill(pid, sig)
            except ProcessLookupError:
                pass
        deadline = time.monotonic() + grace_s
        while time.monotonic() < deadline:
            pids = [p for p in pids if _alive(p)]
            if not pids:
                return
            time.sleep(0.05)


def _alive(pid):
    try:
        with open("/proc/%d/stat" % pid) as f:
            return f.read().split(") ")[-1][:1] != "Z"
    except OSError:
        return False


HOME_PREFIX = "kds-e2e-"


def _sweep_leftovers_of_dead_harnesses():
    # A harness that was killed outright leaves marked processes and its HOME behind; both name its PID.
    def orphaned(owner):
        owner = owner.split("-", 1)[0]
        return owner.isdigit() and not _alive(int(owner))
    _kill_all(_marked_processes(orphaned))
    temp = tempfile.gettempdir()
    for name in os.listdir(temp):
        if name.startswith(HOME_PREFIX) and orphaned(name[len(HOME_PREFIX):]):
            shutil.rmtree(os.path.join(temp, name), ignore_errors=True)


def _port_free(host, port):
    with socket.socket(socket.AF_INET, socket.SOCK_STREAM) as probe:
        probe.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        try:
            probe.bind((host, port))
            return True
        except OSError:
            return False


# ---------------------------------------------------------------------------------------------------
# The world of one test


class World:
    """Private HOME, X server, buses, simulator and the `kds` processes of one test."""

    def __init__(self, test_id, sim_args=()):
        self.paths = Paths()
        self.paths.check()
        self.test_id = test_id
        self.sim_args = list(sim_args)
        self.mark = "%d-%s" % (os.getpid(), uuid.uuid4().hex)
        self.artifacts = os.path.join(self.paths.artifacts, test_id)
        self.home = None
        self.keep_home = False
        self.display = None
        self.cashier_host = None
        self.cloud_url = None
        self.cloud_trusted = False
        self.sim_proc = None
        self.sim_log_path = None
        self._procs = []  # (name, Popen), in start order
        self._logs = []

    # -- start -------------------------------------------------------------------------------------
    def start(self):
        _sweep_leftovers_of_dead_harnesses()
        shutil.rmtree(self.artifacts, ignore_errors=True)
        os.makedirs(self.artifacts)
        self.keep_home = bool(os.environ.get("KDS_E2E_HOME"))
        if self.keep_home:
            self.home = os.path.abspath(os.environ["KDS_E2E_HOME"])
            if not os.path.isdir(self.home):
                raise StepFailed("KDS_E2E_HOME %s is not a folder" % self.home)
        else:
            self.home = tempfile.mkdtemp(prefix="%s%d-" % (HOME_PREFIX, os.getpid()))
        run_dir = os.path.join(self.home, "run")
        for sub in ("run", "tmp", ".config", ".local/share", ".cache"):
            os.makedirs(os.path.join(self.home, sub), mode=0o700, exist_ok=True)
        self.env = {
            "PATH": "/usr/local/bin:/usr/bin:/bin",
            "HOME": self.home,
            "XDG_CONFIG_HOME": os.path.join(self.home, ".config"),
            "XDG_DATA_HOME": os.path.join(self.home, ".local/share"),
            "XDG_CACHE_HOME": os.path.join(self.home, ".cache"),
            "XDG_RUNTIME_DIR": run_dir,
            # Local sockets (the single-instance guard's among them) live here, away from other runs.
            "TMPDIR": os.path.join(self.home, "tmp"),
            "LANG": "C.UTF-8",
            MARK: self.mark,
        }
        self._start_display()
        self._start_buses(run_dir)
        self._start_simulator()
        self._save_preferences()
        # The harness's own accessibility client must talk to the same buses and display.
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS"):
            os.environ[key] = self.env[key]
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)
        print("e2e world: HOME %s, DISPLAY %s, cashier %s:%d, cloud %s" % (
            self.home, self.display, self.cashier_host, CASHIER_PORT, self.cloud_url), flush=True)

    def _spawn(self, name, argv, pass_fds=(), log_name=None, env=None):
        log_path = os.path.join(self.artifacts, (log_name or name) + ".log")
        log = open(log_path, "ab")
        self._logs.append(log)
        proc = subprocess.Popen(argv, env=env or self.env, cwd=self.home, stdin=subprocess.DEVNULL, stdout=log,
                                stderr=subprocess.STDOUT, pass_fds=pass_fds, preexec_fn=_die_with_harness)
        self._procs.append((name, proc))
        return proc

    def _start_display(self):
        watch = os.environ.get("KDS_E2E_DISPLAY")
        if watch:
            self.display = watch
        else:
            # -displayfd: Xvfb takes the first free display number itself and tells it, so two runs
            # never race for one.
            read_fd, write_fd = os.pipe()
            self._spawn("xvfb", ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                                 "%dx%dx24" % SCREEN_SIZE, "-nolisten", "tcp", "-noreset"],
                        pass_fds=(write_fd,))
            os.close(write_fd)
            self.display = ":" + _read_line_from(read_fd, 20, "Xvfb")
        self.env["DISPLAY"] = self.display

    def _start_buses(self, run_dir):
        # The session bus; its address is set before it starts, so that what it starts on demand finds it.
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + os.path.join(run_dir, "session-bus")
        read_fd, write_fd = os.pipe()
        self._spawn("session-bus", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    "--address=" + self.env["DBUS_SESSION_BUS_ADDRESS"],
                                    "--print-address=%d" % write_fd], pass_fds=(write_fd,))
        os.close(write_fd)
        _read_line_from(read_fd, 15, "the session bus")
        # The accessibility bus, found through the session bus (org.a11y.Bus) by Qt and by the AT-SPI
        # client alike; Qt 6.4 ignores AT_SPI_BUS_ADDRESS for switching its bridge on. The launcher
        # runs without DISPLAY, so it never marks a watched desktop's root window with this bus.
        launcher_env = {k: v for k, v in self.env.items() if k != "DISPLAY"}
        self._spawn("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                    env=launcher_env)
        self.env.update({
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            "QT_QPA_PLATFORM": "xcb",
            "QT_QUICK_BACKEND": "software",
            "QT_LOGGING_RULES": "qt.multimedia*=false",
        })
        wait_for(lambda: self._bus_has_name("org.a11y.Bus"), 15, "the accessibility bus launcher", self)

    def _bus_has_name(self, name):
        done = subprocess.run(["dbus-send", "--bus=" + self.env["DBUS_SESSION_BUS_ADDRESS"], "--print-reply",
                               "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                               "org.freedesktop.DBus.NameHasOwner", "string:" + name],
                              env=self.env, capture_output=True, text=True, timeout=10)
        return "boolean true" in done.stdout

    def _start_simulator(self):
        # The simulator writes "ca.pem" into its TLS folder; a build that trusts such a file gets it
        # there. Any other build cannot reach the simulated cloud (tests that need it say so).
        ca_file = self.paths.ca_file
        self.cloud_trusted = os.path.basename(ca_file) == "ca.pem"
        tls_dir = os.path.dirname(ca_file) if self.cloud_trusted else os.path.join(self.home, "sim-tls")
        # The cashier port is fixed; another loopback address serves when 127.0.0.1:9999 is taken
        # (a demo running on this machine).
        hosts = ["127.0.0.1"] + ["127.%d.%d.%d" % (random.randint(0, 255), random.randint(0, 255),
                                                   random.randint(2, 254)) for _ in range(5)]
        for attempt, host in enumerate(hosts):
            if not _port_free(host, CASHIER_PORT):
                continue
            log_name = "kds-sim" if attempt == 0 else "kds-sim-%d" % attempt
            proc = self._spawn("kds-sim", [self.paths.sim, "--ws", "%s:%d" % (host, CASHIER_PORT),
                                           "--https", "127.0.0.1:0", "--tls-dir", tls_dir, *self.sim_args],
                               log_name=log_name)
            log_path = os.path.join(self.artifacts, log_name + ".log")
            cloud = wait_for(lambda: _listening(log_path, proc), 20, "kds-sim to listen", self)
            if cloud is None:
                continue  # it could not listen on the cashier address after all
            self.cashier_host = host
            self.cloud_url = cloud + "/"
            self.sim_proc, self.sim_log_path = proc, log_path
            return
        raise StepFailed("kds-sim found no free loopback address for port %d" % CASHIER_PORT)

    def _save_preferences(self):
        for args in (["main-cashier", self.cashier_host], ["cloud-base-url", self.cloud_url]):
            self._run_prefs(args)

    def _run_prefs(self, args):
        done = subprocess.run([self.paths.prefs, *args], env=self.env, cwd=self.home,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=20)
        if done.returncode != 0:
            raise StepFailed("kds-prefs %s: %s" % (" ".join(args), done.stderr.strip()))

    def save_main_cashier(self, address):
        """Saves another main-cashier address in the preferences (before the KDS starts)."""
        self._run_prefs(["main-cashier", address])

    def idle_loopback_address(self):
        """A loopback address where nothing listens on the cashier port."""
        for last in range(2, 255):
            host = "127.0.0.%d" % last
            if host != self.cashier_host and _port_free(host, CASHIER_PORT):
                return host
        raise StepFailed("no idle loopback address for port %d" % CASHIER_PORT)

    def sim_log(self):
        """Everything the simulator printed so far."""
        with open(self.sim_log_path, encoding="utf-8", errors="replace") as f:
            return f.read()

    def stop_simulator(self):
        """Ends the simulator (a main cashier switched off); restart_simulator brings it back."""
        if self.sim_proc.poll() is None:
            self.sim_proc.terminate()
            try:
                self.sim_proc.wait(5)
            except subprocess.TimeoutExpired:
                self.sim_proc.kill()
                self.sim_proc.wait(5)

    def restart_simulator(self, extra_args=()):
        """Starts the simulator again on the same cashier and cloud addresses (a main cashier back after a
        restart, and a KDS started meanwhile still finds its cloud); `extra_args` are added for this run."""
        self.stop_simulator()
        tls_dir = os.path.dirname(self.paths.ca_file) if self.cloud_trusted else os.path.join(self.home, "sim-tls")
        log_name = "kds-sim-restarted"
        log_path = os.path.join(self.artifacts, log_name + ".log")
        cloud_address = self.cloud_url.split("://", 1)[-1].rstrip("/") if self.cloud_url else "127.0.0.1:0"
        proc = self._spawn("kds-sim", [self.paths.sim, "--ws", "%s:%d" % (self.cashier_host, CASHIER_PORT),
                                       "--https", cloud_address, "--tls-dir", tls_dir, *self.sim_args,
                                       *extra_args],
                           log_name=log_name)
        if not wait_for(lambda: _listening(log_path, proc), 20, "the restarted kds-sim to listen", self):
            raise StepFailed("the restarted kds-sim could not listen on %s:%d" % (self.cashier_host, CASHIER_PORT))
        self.sim_proc, self.sim_log_path = proc, log_path

    def signal_simulator(self, signum):
        """SIGUSR1: the simulator pushes a new order now; SIGUSR2: a returned dish."""
        self.sim_proc.send_signal(signum)

    def screen_size(self):
        """Width and height of the display's screen."""
        width, height = self.run(["xdotool", "getdisplaygeometry"]).split()
        return int(width), int(height)

    def require_cloud(self):
        """Fails the test unless this build's KDS trusts the simulator's certificate authority."""
        if not self.cloud_trusted:
            raise StepFailed("this build does not trust the simulated cloud: configure it with "
                             "-DKDS_CLOUD_CA_FILE=%s/kds-sim-tls/ca.pem" % self.paths.build_dir)

    def start_kds(self, name="kds"):
        """Starts one `kds` process; its output goes to <artifacts>/<name>.log."""
        return self._spawn(name, [self.paths.kds], log_name=name)

    def start_x_client(self, name, argv):
        """Starts another X program on the world's display (for focus tests)."""
        return self._spawn(name, argv)

    def run(self, argv, timeout=20):
        """Runs a short command in the world's environment and gives its standard output."""
        done = subprocess.run(argv, env=self.env, stdin=subprocess.DEVNULL, capture_output=True,
                              text=True, timeout=timeout)
        if done.returncode != 0:
            raise StepFailed("%s failed (%d): %s" % (" ".join(argv), done.returncode, done.stderr.strip()))
        return done.stdout.strip()

    # -- what the program left ----------------------------------------------------------------------
    def log_dir(self):
        return os.path.join(self.home, ".local/share/KitchenDisplay/kds")

    def log_text(self):
        """Everything the program wrote into its own log files."""
        parts = []
        for root, _, files in os.walk(self.log_dir()):
            for name in sorted(files):
                if name.endswith(".log"):
                    with open(os.path.join(root, name), encoding="utf-8", errors="replace") as f:
                        parts.append(f.read())
        return "\n".join(parts)

    def screenshot(self, label):
        """Saves a picture of the whole screen into the artifacts folder; returns its path or None."""
        if not self.display:
            return None
        path = os.path.join(self.artifacts, "screenshot-%s.png" % label)
        try:
            subprocess.run(["import", "-window", "root", path], env=self.env, timeout=15,
                           stdin=subprocess.DEVNULL, capture_output=True, check=True)
            print("screenshot saved: " + path, flush=True)
            return path
        except (subprocess.SubprocessError, OSError) as error:
            print("no screenshot (%s)" % error, flush=True)
            return None

    def picture(self, name):
        """With KDS_E2E_PICTURES set, saves the screen as <that folder>/<name>.png (pictures for the
        README); otherwise does nothing."""
        folder = os.environ.get("KDS_E2E_PICTURES")
        if not folder or not self.display:
            return
        os.makedirs(folder, exist_ok=True)
        subprocess.run(["import", "-window", "root", os.path.join(folder, name + ".png")], env=self.env,
                       timeout=15, stdin=subprocess.DEVNULL, capture_output=True, check=True)

    # -- stop --------------------------------------------------------------------------------------
    def stop(self):
        # The programs first, the X server and the buses last.
        for name, proc in reversed(self._procs):
            if proc.poll() is None:
                proc.terminate()
                try:
                    proc.wait(3)
                except subprocess.TimeoutExpired:
                    proc.kill()
                    proc.wait(3)
        # Whatever a bus started on demand (the registry daemon) or anything that escaped.
        _kill_all(_marked_processes(lambda value: value == self.mark))
        for log in self._logs:
            log.close()
        if self.home:
            if os.path.isdir(self.log_dir()):
                shutil.copytree(self.log_dir(), os.path.join(self.artifacts, "kds-logs"), dirs_exist_ok=True)
            if self.keep_home:
                print("HOME kept (KDS_E2E_HOME): " + self.home, flush=True)
            elif os.environ.get("KDS_E2E_KEEP_HOME") == "1":
                print("private HOME kept: " + self.home, flush=True)
            else:
                shutil.rmtree(self.home, ignore_errors=True)


def _listening(log_path, proc):
    """The simulator's cloud URL once both of its servers listen; None when it ended."""
    try:
        with open(log_path, encoding="utf-8", errors="replace") as f:
            lines = f.read().splitlines()
    except OSError:
        lines = []
    cashier = any(line.startswith("listening ws://") for line in lines)
    cloud = [line.split(" ", 1)[1] for line in lines if line.startswith("listening https://")]
    if cashier and cloud:
        return cloud[-1]
    if proc.poll() is not None:
        return None
    return False


def wait_for(condition, timeout_s, what, world=None, interval_s=0.2):
    """Polls `condition` until it gives something other than False; a timeout fails the step with a
    screenshot. None and every other value end the wait and are returned."""
    deadline = time.monotonic() + timeout_s
    while True:
        value = condition()
        if value is not False:
            return value
        if time.monotonic() >= deadline:
            if world is not None:
                world.screenshot("timeout-" + "".join(c if c.isalnum() else "-" for c in what)[:60])
            raise StepFailed("waited %d s for %s" % (timeout_s, what))
        time.sleep(interval_s)


# ---------------------------------------------------------------------------------------------------
# The accessibility tree


class Ui:
    """Finds, presses, types into and reads the accessibles of one running `kds` process."""

    def __init__(self, world, proc):
        # Imported here: the AT-SPI client binds to the buses in the environment when it loads.
        import pyatspi
        self.pyatspi = pyatspi
        self.world = world
        self.proc = proc
        self.slow_s = float(os.environ.get("KDS_E2E_SLOW", "0") or 0)

    # -- finding -----------------------------------------------------------------------------------
    def _fresh(self, acc):
        # The client caches names, states and children; no event loop runs here to update them.
        try:
            acc.clear_cache()
        except Exception:  # noqa: BLE001 - a vanished object answers nothing
            pass
        return acc

    def application(self, timeout_s=30):
        """The process's accessible application, once it has registered."""
        def found():
            if self.proc.poll() is not None:
                raise StepFailed("kds ended with code %d before it showed a window" % self.proc.returncode)
            desktop = self._fresh(self.pyatspi.Registry.getDesktop(0))
            for i in range(desktop.childCount):
                app = desktop.getChildAtIndex(i)
                try:
                    if app is not None and app.get_process_id() == self.proc.pid:
                        return app
                except Exception:  # noqa: BLE001
                    continue
            return False
        return wait_for(found, timeout_s, "the kds application on the accessibility bus", self.world)

    def window(self, timeout_s=30):
        """The program's top-level window (role frame or window) once it is showing."""
        return self.find(("frame", "window"), timeout_s=timeout_s, depth=1)

    def _walk(self, acc, depth):
        acc = self._fresh(acc)
        yield acc
        if depth == 0:
            return
        try:
            count = acc.childCount
        except Exception:  # noqa: BLE001
            return
        for i in range(count):
            try:
                child = acc.getChildAtIndex(i)
            except Exception:  # noqa: BLE001
                continue
            if child is not None:
                yield from self._walk(child, depth - 1)

    def _matches(self, acc, roles, name, showing):
        try:
            if roles and acc.getRoleName() not in roles:
                return False
            if name is not None and (acc.name if not callable(name) else None) != name and not (
                    callable(name) and name(acc.name)):
                return False
            return not showing or acc.getState().contains(self.pyatspi.STATE_SHOWING)
        except Exception:  # noqa: BLE001 - the object went away while we looked
            return False

    def find_all(self, role=None, name=None, root=None, showing=True, depth=-1):
        """Every accessible under `root` (default: the application) with that role name ("push
        button", "label", "frame", ...; a tuple for several) and name (a text, or a predicate)."""
        roles = (role,) if isinstance(role, str) else tuple(role or ())
        start = root if root is not None else self.application()
        return [acc for acc in self._walk(start, depth) if acc is not start
                and self._matches(acc, roles, name, showing)]

    def find(self, role=None, name=None, root=None, timeout_s=10, showing=True, depth=-1):
        """The first such accessible, polling until it appears."""
        what = "%s %r" % (role or "any role", name if not callable(name) else "(predicate)")

        def found():
            matches = self.find_all(role, name, root, showing, depth)
            return matches[0] if matches else False
        return wait_for(found, timeout_s, what, self.world)

    def wait_until(self, condition, what, timeout_s=10):
        return wait_for(condition, timeout_s, what, self.world)

    # -- reading -----------------------------------------------------------------------------------
    def states(self, acc):
        return self._fresh(acc).getState()

    def has_state(self, acc, state):
        return self.states(acc).contains(state)

    def text(self, acc):
        """The accessible's text: its Text interface, else its name."""
        acc = self._fresh(acc)
        try:
            text = acc.queryText()
            return text.getText(0, text.characterCount)
        except NotImplementedError:
            return acc.name

    def texts(self, root=None):
        """The names of every showing label under `root`, in tree order."""
        return [acc.name for acc in self.find_all("label", None, root)]

    def extents(self, acc):
        box = self._fresh(acc).queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    # -- acting ------------------------------------------------------------------------------------
    def click(self, acc):
        """A pointer click at the middle of the accessible, as a person taps it."""
        x, y, width, height = self.extents(acc)
        if width <= 0 or height <= 0:
            raise StepFailed("%r has no area on the screen to click" % acc.name)
        self.world.run(["xdotool", "mousemove", "--sync", str(x + width // 2), str(y + height // 2),
                        "click", "1"])
        self._pause()

    def press(self, acc, action=False):
        """Presses a button. By default a pointer click (what a person does; it runs a Controls
        button's onClicked, which its AT-SPI "Press" action may not). action=True runs the "Press"
        action instead, which plain items with Accessible.role Button answer in onPressAction."""
        if not action:
            self.click(acc)
            return
        actions = self._fresh(acc).queryAction()
        for i in range(actions.nActions):
            if actions.getName(i).lower() == "press":
                actions.doAction(i)
                self._pause()
                return
        raise StepFailed("%r has no Press action" % acc.name)

    def type_into(self, acc, text):
        """Types into a field. Without a window manager keys go where the pointer last clicked, so the
        field is clicked first."""
        self.click(acc)
        self.world.run(["xdotool", "type", "--delay", "40", "--", text], timeout=60)
        self._pause()

    def key(self, *keys):
        """Sends key presses ("Return", "BackSpace", "ctrl+a", ...) to where the focus is."""
        self.world.run(["xdotool", "key", "--delay", "40", *keys])
        self._pause()

    def _pause(self):
        if self.slow_s > 0:
            time.sleep(self.slow_s)


# ---------------------------------------------------------------------------------------------------
# Test cases


# The simulator's demo account (its own; the program holds no credentials).
DEMO_SHOP_ID = "10001"
DEMO_PHONE = "13800000000"
DEMO_PASSWORD = "kds123456"


class E2ETestCase(unittest.TestCase):
    """A test with its own world (`self.world`); `self.ui_for(proc)` drives one `kds` process.
    The sign-in steps a person takes are here too, so every screen's tests can start from them."""

    sim_args = ()

    def setUp(self):
        # A stop request or the time limit raises inside the test, so the clean-ups below still run.
        for sig in (signal.SIGTERM, signal.SIGINT, signal.SIGALRM):
            signal.signal(sig, _raise_stopped)
        signal.alarm(TEST_TIME_LIMIT_S)
        self.world = World(self.id().split(".", 1)[-1].replace(".", "-"), self.sim_args)
        self.addCleanup(self.world.stop)
        # Runs first among the clean-ups: a picture of the screen while everything still runs.
        self.addCleanup(self._screenshot_on_failure)
        self.world.start()

    def ui_for(self, proc):
        return Ui(self.world, proc)

    def field(self, ui, hint_key, language="zh_CN"):
        """The text field whose placeholder is the translation of `hint_key`."""
        hint = translation(hint_key, language)
        return ui.wait_until(
            lambda: next((acc for acc in ui.find_all(("text", "password text")) if acc.description == hint), False),
            "the field %r" % hint, timeout_s=20)

    def type_into_field(self, ui, hint_key, text):
        self.type_into_shown_field(ui, self.field(ui, hint_key), text)

    def type_into_shown_field(self, ui, field, text):
        # The screen may still be sliding in and refuse the first click: click until the field has the focus.
        what = field.description or field.name
        def focused():
            x, y, width, height = ui.extents(field)
            self.world.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"])
            return ui.has_state(field, ui.pyatspi.STATE_FOCUSED)
        ui.wait_until(focused, "the field %r to take the focus" % what)
        self.world.run(["xdotool", "type", "--delay", "40", "--", text], timeout=60)
        ui.wait_until(lambda: len(ui.text(field)) == len(text), "the field %r to take %r" % (what, text))

    def wait_for_window(self, ui):
        window = ui.window()
        ui.wait_until(lambda: ui.has_state(window, ui.pyatspi.STATE_ACTIVE), "the window to be active")
        return window

    def sign_in(self, ui, password=DEMO_PASSWORD, remember=False):
        """Types the demo shop, phone and `password` on the account view (ticks remember-password when
        asked) and presses sign-in."""
        self.wait_for_window(ui)
        self.type_into_field(ui, "kds_login_input_shop_id_title", DEMO_SHOP_ID)
        self.type_into_field(ui, "kds_login_input_phone_title", DEMO_PHONE)
        self.type_into_field(ui, "kds_login_password_input_title", password)
        if remember:
            box = ui.find("check box", translation("kds_login_remember_password"))
            ui.press(box)
            ui.wait_until(lambda: ui.has_state(box, ui.pyatspi.STATE_CHECKED), "remember-password to be ticked")
        ui.press(ui.find("push button", translation("kds_login_title")), action=True)

    def sign_in_to_home(self, ui):
        """Signs in with the demo account on a simulator started with `--configured` (see `sim_args`)
        and waits for the home screen: its done tab, and the grid of cards."""
        self.world.require_cloud()
        self.sign_in(ui)
        ui.find("page tab", translation("kds_food_done_title"), timeout_s=30)
        return ui.find("list", None, timeout_s=20)

    def choose_work_modes(self, ui, title_keys):
        """On a new device's work-style choice (after the link), ticks the modes and confirms."""
        ui.find("dialog", translation("kds_set_select_work_mode_title"), timeout_s=20)
        for key in title_keys:
            ui.press(ui.find("check box", translation(key)), action=True)
        ui.press(ui.find("push button", translation("kds_login_make_sure_title")), action=True)

    def _screenshot_on_failure(self):
        signal.alarm(0)
        # unittest has recorded the test's failure by now (each clean-up runs as a fresh "part", so the
        # outcome's success flag says nothing here); without a result to ask, take the picture anyway.
        result = getattr(getattr(self, "_outcome", None), "result", None)
        failed = result is None or any(test is self for test, _ in result.failures + result.errors)
        if failed:
            self.world.screenshot("failure")


def _raise_stopped(signum, _frame):
    raise Stopped("stopped by signal %d" % signum if signum != signal.SIGALRM else
                  "the test ran past its time limit of %d s" % TEST_TIME_LIMIT_S)


def main():
    """Runs the calling module's tests (all, or those that `-k PATTERN` selects), each in a process
    of its own: the AT-SPI client binds to one accessibility bus per process, and every test has
    its own bus."""
    module = sys.modules["__main__"]
    names = [test.id() for suite in unittest.defaultTestLoader.loadTestsFromModule(module) for test in suite]
    argv = sys.argv[1:]
    patterns = [argv[i + 1] for i, arg in enumerate(argv) if arg == "-k" and i + 1 < len(argv)]
    if patterns:
        names = [n for n in names
                 if any(fnmatch.fnmatchcase(n, p) if "*" in p else p in n for p in patterns)]
    if not names:
        print("no e2e test matches " + " ".join(patterns))
        sys.exit(1)
    if len(names) == 1:
        unittest.main(module=module, argv=[sys.argv[0], "-v", names[0].split(".", 1)[1]])
        return
    failed = [name for name in names
              if subprocess.call([sys.executable, sys.argv[0], "-k", "*." + name.split(".", 1)[1]]) != 0]
    print("%d passed, %d failed" % (len(names) - len(failed), len(failed)))
    sys.exit(1 if failed else 0)
