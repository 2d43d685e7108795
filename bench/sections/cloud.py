"""The cloud service over HTTP on loopback: calls a second and their latency for a mix of calls from many players, and
how long a chat message takes to reach every player waiting in the room, on SQLite and on PostgreSQL (a private server
that scripts/postgres starts). The load program and the server run on the same machine, so they share its cores."""

import json
import re
import subprocess
import tempfile

TARGETS = ["fernhollow-cloud", "bench_cloud"]


def add_arguments(parser):
    parser.add_argument("--cloud-players", type=int, default=1000, help="simulated players")
    parser.add_argument("--cloud-calls", type=int, default=20000, help="calls in the mix")
    parser.add_argument("--cloud-listeners", type=int, default=500, help="players waiting for a chat message")


def serve(options, store_arguments):
    server = subprocess.Popen([options.build / "fernhollow-cloud", *store_arguments, "serve", "--port", "0",
                               "--apertium", "none"], stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    port = re.search(r":(\d+),", line)
    if not port:
        server.kill()
        raise RuntimeError(f"the server did not start: {line}")
    return server, f"http://127.0.0.1:{port.group(1)}"


def load(options, store_arguments):
    server, address = serve(options, store_arguments)
    try:
        process = subprocess.run([options.build / "bench_cloud", address, str(options.cloud_players),
                                  str(options.cloud_calls), str(options.cloud_listeners)],
                                 stdout=subprocess.PIPE, text=True, timeout=600)
        return json.loads(process.stdout.splitlines()[-1]) if process.returncode == 0 else None
    finally:
        server.terminate()
        server.wait(timeout=30)


def run(options):
    results = {}
    with tempfile.TemporaryDirectory() as folder:
        results["sqlite"] = load(options, ["--cloud", folder])
    with tempfile.TemporaryDirectory(prefix="fernhollow-postgres.") as folder:
        connection = subprocess.run(["scripts/postgres", "start", folder], check=True, stdout=subprocess.PIPE,
                                    text=True).stdout.strip()
        try:
            results["postgres"] = load(options, ["--postgres", connection])
        finally:
            subprocess.run(["scripts/postgres", "stop", folder], check=False)
    print("store      calls/s   p50 ms   p99 ms   listeners heard   first ms   all ms   failures")
    for store, figures in results.items():
        if figures is None:
            print(f"{store:8}   FAULT: the load did not finish")
            continue
        print(f"{store:8} {figures['calls_per_second']:9.0f} {figures['p50_ms']:8.1f} {figures['p99_ms']:8.1f}"
              f"   {figures['heard_by']:5} of {figures['listeners']:<5} {figures['first_heard_ms']:8.1f}"
              f" {figures['all_heard_ms']:8.1f} {figures['failures']:8}")
    sound = all(figures and figures["failures"] == 0 and figures["heard_by"] == figures["listeners"]
                for figures in results.values())
    return results, sound
