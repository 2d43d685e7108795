#!/usr/bin/env python3
"""Plays a script through a fernhollow-cloud server on loopback, as players on several machines would:

    on_cloud_server.py FERNHOLLOW_CLOUD PLAYTEST SCRIPT [PLAYTEST OPTION...]

The server serves a fresh cloud folder, which the script's operators reach too, and stops when the script ends."""

import re
import subprocess
import sys
import tempfile


def main():
    server_program, playtest, script, *options = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="fernhollow-cloud.") as folder:
        server = subprocess.Popen([server_program, "--cloud", folder, "serve", "--port", "0", "--apertium", "none"],
                                  stdout=subprocess.PIPE, text=True)
        try:
            line = server.stdout.readline()
            port = re.search(r"http://127\.0\.0\.1:(\d+)", line)
            if not port:
                print(f"The cloud server did not start: {line}", file=sys.stderr)
                return 1
            address = f"http://127.0.0.1:{port.group(1)}"
            print(f"Playing {script} through {address}", flush=True)
            return subprocess.run([playtest, "--cloud", folder, "--cloud-server", address, *options, script]).returncode
        finally:
            server.terminate()
            server.wait(timeout=30)


sys.exit(main())
