"""The game in a real window under Xvfb: the processor it uses shown, minimised, and shown again.

Xvfb has no window manager, so minimising is done as one would do it: the window is marked hidden and unmapped.
"""

import os
import subprocess
import tempfile
import time
from contextlib import contextmanager

TARGETS = ["fernhollow", "content"]
DISPLAY = ":77"
SETTLE_S = 12  # launch and the first fades
SPAN_S = 5


def add_arguments(parser):
    parser.add_argument("--display", default=DISPLAY, help="the X display that Xvfb opens")


@contextmanager
def xvfb(display):
    server = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1)
        yield
    finally:
        server.terminate()
        server.wait()


def processor_seconds(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def share_of_a_core(pid):
    began = processor_seconds(pid)
    time.sleep(SPAN_S)
    return (processor_seconds(pid) - began) / SPAN_S


def x(env, *command):
    return subprocess.run(command, env=env, capture_output=True, text=True, check=True).stdout


def run(options):
    env = dict(os.environ, DISPLAY=options.display)
    figures = {}
    with xvfb(options.display), tempfile.TemporaryDirectory() as data:
        game = subprocess.Popen([options.build / "fernhollow", "--data", data], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(SETTLE_S)
            window = x(env, "xdotool", "search", "--sync", "--pid", str(game.pid)).split()[-1]
            figures["shown"] = share_of_a_core(game.pid)
            x(env, "xprop", "-id", window, "-f", "_NET_WM_STATE", "32a", "-set", "_NET_WM_STATE",
              "_NET_WM_STATE_HIDDEN")
            x(env, "xdotool", "windowunmap", window)
            time.sleep(1)
            figures["minimised"] = share_of_a_core(game.pid)
            x(env, "xprop", "-id", window, "-remove", "_NET_WM_STATE")
            x(env, "xdotool", "windowmap", window)
            time.sleep(1)
            figures["shown again"] = share_of_a_core(game.pid)
        finally:
            game.terminate()
            figures["exit code"] = game.wait(timeout=30)

    print(f"{'case':58} {'figure':>22}  {'must reach':28} met")
    rows = []
    for case, target, met in [("shown", "", True), ("minimised", "next to none: 1 %", figures["minimised"] <= 0.01),
                              ("shown again", "draws again", figures["shown again"] > 0.05)]:
        figure = f"{figures[case]:.1%} of a core"
        print(f"{'processor, ' + case:58} {figure:>22}  {target:28} {'yes' if met else 'NO'}")
        rows.append({"case": f"processor, {case}", "figure": figure, "target": target, "met": met})
    return {"rows": rows, "figures": figures}, figures["exit code"] == 0
