"""The shipped binary in a real window under Xvfb, and what it says when it cannot start."""

import ctypes
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

BUILD = Path(os.environ["BUILD_DIR"])
RED, BLUE = (255, 0, 0), (0, 0, 255)

# In place of the first scene: a blue screen that turns red when its upper right quarter is clicked.
SCENE = """<Template><Object name="Ui"><Canvas mode="Overlay"/>
  <Image name="Back" picture="white" mode="Stretch" color="#0000ff" anchor="stretch"/>
  <Image name="Lit" picture="white" mode="Stretch" color="#ff0000" anchor="stretch" raycast="false"/>
  <Toggle name="Switch" anchorMin="0.5,0.5" anchorMax="1,1" whenOn="Lit"><HitArea/></Toggle>
</Object></Template>"""

# Red in the upper right quarter of the window, and blue elsewhere.
QUARTERS = """<Template><Object name="Ui"><Canvas mode="Overlay"/>
  <Image name="Back" picture="white" mode="Stretch" color="#0000ff" anchor="stretch"/>
  <Image name="Quarter" picture="white" mode="Stretch" color="#ff0000" anchorMin="0.5,0.5" anchorMax="1,1"/>
</Object></Template>"""


def wait_for(condition):
    deadline = time.monotonic() + 60
    while not (result := condition()) and time.monotonic() < deadline:
        time.sleep(0.05)
    return result


def ask_to_close(display_name, window):
    """Sends what a window manager sends when the close button is clicked."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    display = ctypes.c_void_p(x11.XOpenDisplay(display_name.encode()))
    protocols, delete = (x11.XInternAtom(display, name, 0) for name in (b"WM_PROTOCOLS", b"WM_DELETE_WINDOW"))
    client_message = (ctypes.c_long * 24)(33, 0, 1, 0, window, protocols, 32, delete)
    x11.XSendEvent(display, ctypes.c_long(window), 0, ctypes.c_long(0), client_message)
    x11.XCloseDisplay(display)


class GameBinary(unittest.TestCase):
    def setUp(self):
        self.home = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.binary = shutil.copy(BUILD / "fernhollow", self.home)
        self.environment = {"HOME": str(self.home), "PATH": os.environ["PATH"], "SDL_AUDIODRIVER": "none"}
        # Under the sanitizers, so that their leak check at the end adds no warnings to the game's one line.
        if symbolizer := shutil.which("llvm-symbolizer"):
            self.environment["ASAN_SYMBOLIZER_PATH"] = symbolizer

    def install_content(self, first_scene=SCENE):
        shutil.copytree(BUILD / "content", self.home / "content", copy_function=os.symlink)
        scene = next((self.home / "content").rglob("Scene__AppLoader.xml"))
        scene.unlink()
        scene.write_text(first_scene)

    def start(self, *command, **options):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **options))
        self.addCleanup(lambda: process.terminate() or process.wait(30))
        return process

    def open_game(self, first_scene=SCENE):
        self.install_content(first_scene)
        server = self.start("Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1000x700x24", stdout=subprocess.PIPE)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        game = self.start(self.binary, "--size", "640x400")
        self.expect_colour((500, 350), BLUE)
        return game

    def xdotool(self, *words):
        return subprocess.check_output(["xdotool", *map(str, words)], env=self.environment, text=True)

    def expect_colour(self, point, colour):
        self.assertTrue(wait_for(lambda: ImageGrab.grab(xdisplay=self.environment["DISPLAY"]).getpixel(point) == colour))

    def expect_refusal(self, message):
        result = subprocess.run([self.binary], env=self.environment, capture_output=True, text=True, timeout=60)
        self.assertEqual(result.returncode, 1)
        self.assertRegex(result.stderr, rf"\Afernhollow: .*{message}.*\n\Z")

    def test_the_window_takes_clicks_is_resized_and_closes(self):
        game = self.open_game()
        window = int(self.xdotool("search", "--onlyvisible", "--name", "Fernhollow"))
        self.xdotool("mousemove", "--window", window, 400, 100, "click", 1)
        self.expect_colour((500, 350), RED)

        self.xdotool("windowmove", window, 0, 0, "windowsize", window, 1000, 700)
        self.expect_colour((990, 690), RED)
        self.xdotool("mousemove", "--window", window, 900, 300, "click", 1)
        self.expect_colour((990, 690), BLUE)

        ask_to_close(self.environment["DISPLAY"], window)
        self.assertEqual(game.wait(60), 0)
        self.assertTrue((self.home / ".local/share/fernhollow").is_dir())
        self.assertIn("Fernhollow", (self.home / ".local/state/fernhollow/fernhollow.log").read_text())

    def test_full_screen_that_no_window_manager_grants_keeps_the_layout_of_the_window(self):
        self.open_game(QUARTERS)
        window = int(self.xdotool("search", "--onlyvisible", "--name", "Fernhollow"))
        self.xdotool("key", "--window", window, "F11")
        time.sleep(1)
        geometry = dict(line.split("=") for line in self.xdotool("getwindowgeometry", "--shell", window).split())
        left, top, width, height = (int(geometry[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))
        self.assertEqual((width, height), (640, 400))
        self.expect_colour((left + 400, top + 30), RED)
        self.expect_colour((left + 200, top + 300), BLUE)

    def test_a_second_game_is_refused_and_a_signal_ends_the_first_cleanly(self):
        game = self.open_game()
        self.expect_refusal("already")
        game.send_signal(signal.SIGTERM)
        self.assertEqual(game.wait(60), 0)

    def test_a_machine_without_sound_is_told_of_in_the_log_alone(self):
        self.install_content()
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        del self.environment["SDL_AUDIODRIVER"]
        result = subprocess.run([self.binary, "--check"], env=self.environment, capture_output=True, text=True, timeout=60)
        self.assertEqual((result.returncode, result.stdout, result.stderr), (0, "", ""))

    def test_one_line_says_what_is_missing(self):
        self.expect_refusal("no display")
        self.environment["SDL_VIDEODRIVER"] = "dummy"
        self.expect_refusal("OpenGL")
        self.environment["SDL_VIDEODRIVER"] = "offscreen"
        self.expect_refusal("content is missing")


unittest.main()
