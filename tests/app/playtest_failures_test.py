"""A play script is worth only what it can fail at."""

import os
import subprocess
import unittest

BENCH = f"include {os.getcwd()}/tests/play/common/bench.play\n"

FAILURES = {
    "tap Nothing": 'there is no active "Nothing"',
    "tap Hidden": "is covered by driver_bench/Bench/Lid",
    "tap Far": "is off the screen",
    "tap Bench/Label": "could be",
    "expect object[Lit]": "object[Lit] is null",
    "expect time.nothing != 3": "time.nothing is null",
    "expect nothing": 'there is no state "nothing"',
    "wait until language == fr within 1": 'language is "en"',
    "language fr": 'write "arrange language"',
    "wait 1 2": '"2" is left over',
    'expect-error "never"': 'no error "never" was logged',
    "arrange instantiate driver_fault\nwait 1": "the game logged an error",
    "restart\nexpect time.frame > 1": "time.frame is 1",
}


def play(script):
    return subprocess.run([f"{os.environ['BUILD_DIR']}/playtest", "-"], input=BENCH + script, capture_output=True, text=True)


class PlaytestFailures(unittest.TestCase):
    def test_each_fault_fails_the_script_and_is_named(self):
        for script, message in FAILURES.items():
            with self.subTest(script):
                result = play(script)
                self.assertEqual(result.returncode, 1)
                self.assertIn(message, result.stderr)

    def test_an_expected_error_does_not(self):
        result = play('expect-error "Localization_TextObjectToggler"\narrange instantiate driver_fault\nwait 1')
        self.assertEqual(result.returncode, 0, result.stderr)


unittest.main()
