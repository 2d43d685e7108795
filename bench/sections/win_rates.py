"""How often the robot wins each match-3 level. It plays worse than a person, so the rates are a floor."""

import json
import os
import subprocess
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TARGETS = ["bench_robot_games"]
WINNING_SEEDS = Path("tests/match3/level/winning_seeds.json")


def add_arguments(parser):
    parser.add_argument("--levels", default="1-60", help="such as 4,9,20-29")
    parser.add_argument("--seeds", type=int, default=10, help="games for each level")
    parser.add_argument("--extra-moves", type=int, default=0, help="lets lost games go on, to see what they needed")
    parser.add_argument("--haste", action="store_true", help="swaps into the falling pieces, to look for faults")
    parser.add_argument("--record", action="store_true", help=f"writes each level's first win to {WINNING_SEEDS}")


def parse_levels(text):
    spans = [part.split("-") for part in text.split(",")]
    return [level for span in spans for level in range(int(span[0]), int(span[-1]) + 1)]


def play(level, options):
    settings = {"BENCH_LEVEL": level, "BENCH_SEEDS": options.seeds, "BENCH_EXTRA_MOVES": options.extra_moves,
                "BENCH_HASTE": int(options.haste)}
    process = subprocess.run([options.build / "bench_robot_games", "--gtest_filter=RobotGameTest.Play"],
                             env=os.environ | {name: str(value) for name, value in settings.items()},
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    (options.build / "bench_logs").mkdir(exist_ok=True)
    (options.build / "bench_logs" / f"level_{level}.log").write_text(process.stdout)
    games = [json.loads(line[5:]) for line in process.stdout.splitlines() if line.startswith("GAME ")]
    return {"level": level, "sound": process.returncode == 0, "games": games,
            "win_rate": sum(game["won"] for game in games) / options.seeds}


def describe(result):
    games = result["games"]
    needed = sorted(game["used"] for game in games if game["finished"])
    unfinished = [str(game["goals_left"]) for game in games if not game["finished"]]
    fault = "" if result["sound"] else "  FAULT: see bench_logs/"
    return (f"{result['level']:5} {games[0]['moves'] if games else 0:5} {result['win_rate']:8.0%}  "
            f"{' '.join([*map(str, needed), *unfinished])}{fault}")


def record(results):
    seeds = json.loads(WINNING_SEEDS.read_text())
    for result in results:
        if wins := [game["seed"] for game in result["games"] if game["won"]]:
            seeds[str(result["level"])] = wins[0]
    WINNING_SEEDS.write_text(json.dumps(dict(sorted(seeds.items(), key=lambda item: int(item[0]))), indent=2) + "\n")


def run(options):
    print("level moves win rate  moves needed, or [goals left]")
    results = []
    with ThreadPoolExecutor(options.jobs) as pool:
        for result in pool.map(lambda level: play(level, options), parse_levels(options.levels)):
            print(describe(result), flush=True)
            results.append(result)
    if options.record:
        record(results)
    return results, all(result["sound"] for result in results)
