"""The cloud service over HTTP on loopback: calls a second and their latency for a mix of calls from many players, as
fast as it answers and at a steady rate; how long a chat message takes to reach every player waiting in the room; and
the server's memory and threads with many accounts and idle players waiting for news. On SQLite and on PostgreSQL (a
private server that scripts/postgres starts). The load program and the server run on the same machine, so they share
its cores."""

import json
import re
import subprocess
import tempfile

TARGETS = ["fernhollow-cloud", "bench_cloud"]


def add_arguments(parser):
    parser.add_argument("--cloud-players", type=int, default=1000, help="simulated players")
    parser.add_argument("--cloud-calls", type=int, default=20000, help="calls in the mix at full speed")
    parser.add_argument("--cloud-rate", type=int, default=2000, help="calls a second in the steady mix")
    parser.add_argument("--cloud-seconds", type=float, default=10, help="how long the steady mix lasts")
    parser.add_argument("--cloud-listeners", type=int, default=500, help="players waiting for a chat message")
    parser.add_argument("--cloud-accounts", type=int, default=10000, help="accounts while idle players wait")
    parser.add_argument("--cloud-idle", type=int, default=1000, help="idle players waiting while memory is read")


# What each figure must reach: (path into the figures, at most, what it is).
TARGETS_TO_MEET = [
    (("steady", "p99_ms"), 20, "p99 at the steady rate, ms"),
    (("room", "all_heard_ms"), 100, "a message to every listener, ms"),
    (("idle", "rss_mb"), 200, "memory with the idle listeners, MB"),
    (("idle", "threads"), 8, "threads with the idle listeners (none of their own)"),
]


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
        process = subprocess.run([options.build / "bench_cloud", address,
                                  "--players", str(options.cloud_players), "--calls", str(options.cloud_calls),
                                  "--rate", str(options.cloud_rate), "--seconds", str(options.cloud_seconds),
                                  "--listeners", str(options.cloud_listeners),
                                  "--accounts", str(options.cloud_accounts), "--idle", str(options.cloud_idle),
                                  "--server-pid", str(server.pid)],
                                 stdout=subprocess.PIPE, text=True, timeout=900)
        return json.loads(process.stdout.splitlines()[-1]) if process.returncode == 0 else None
    finally:
        server.terminate()
        server.wait(timeout=30)


def figure(figures, path):
    for key in path:
        figures = figures.get(key) if isinstance(figures, dict) else None
    return figures


def show(value, width, digits=1):
    return f"{value:{width}.{digits}f}" if isinstance(value, (int, float)) else f"{'-':>{width}}"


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

    print("                 at full speed (64 at once)    steady rate                 room                  idle listeners")
    print("store      calls/s  p50 ms  p99 ms   calls/s  p50 ms  p99 ms   heard     all ms   accounts  MB  threads  failures")
    sound = True
    for store, figures in results.items():
        if figures is None:
            print(f"{store:8}   FAULT: the load did not finish")
            sound = False
            continue
        get = lambda *path: figure(figures, path)
        print(f"{store:8} {show(get('full_speed', 'calls_per_second'), 9, 0)} {show(get('full_speed', 'p50_ms'), 7)}"
              f" {show(get('full_speed', 'p99_ms'), 7)} {show(get('steady', 'calls_per_second'), 9, 0)}"
              f" {show(get('steady', 'p50_ms'), 7)} {show(get('steady', 'p99_ms'), 7)}"
              f"   {get('room', 'heard_by')}/{get('room', 'listeners')} {show(get('room', 'all_heard_ms'), 9)}"
              f"   {get('idle', 'accounts')} {show(get('idle', 'rss_mb'), 5, 0)} {str(get('idle', 'threads')):>6}"
              f" {figures['failures']:9}")
        cpu = get("full_speed", "server_cpu_ms_per_call")
        if isinstance(cpu, (int, float)) and cpu > 0:
            print(f"    the server's processor time: {cpu:.3f} ms a call, {1000 / cpu:.0f} calls a second on a core of its own")
        for path, most, what in TARGETS_TO_MEET:
            value = figure(figures, path)
            met = isinstance(value, (int, float)) and value <= most
            print(f"    {what}: {show(value, 0)} (at most {most}) {'met' if met else 'FALLS SHORT'}")
            sound &= met
        heard = get("room", "heard_by") == get("room", "listeners") and get("idle", "heard_by") == get("idle", "idle_listeners")
        sound &= figures["failures"] == 0 and heard
    return results, sound
