"""How the shuffle fares on random boards, many of them skewed towards one colour: which it deals within the game's
budget, over how many frames, the longest slice of search in a frame, and which of the others a long search deals
after all."""

import json
import os
import subprocess

TARGETS = ["bench_shuffle_deals"]


def add_arguments(parser):
    parser.add_argument("--boards", type=int, default=100, help="random boards to deal")
    parser.add_argument("--long-budget-ms", type=int, default=5000, help="for the boards that the game's budget misses")


def run(options):
    settings = {"BENCH_BOARDS": options.boards, "BENCH_LONG_BUDGET_MS": options.long_budget_ms}
    process = subprocess.run([options.build / "bench_shuffle_deals", "--gtest_filter=ShuffleDeals.Deal"],
                             env=os.environ | {name: str(value) for name, value in settings.items()},
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    boards = [json.loads(line[6:]) for line in process.stdout.splitlines() if line.startswith("BOARD ")]
    dealt = [board for board in boards if board["dealt"]]
    later = [board for board in boards if board.get("dealt_later")]
    frames = sorted(board["frames"] for board in dealt)
    slices = sorted(board["longest_slice_ms"] for board in boards)
    print(f"{len(dealt)} of {len(boards)} boards dealt within the game's budget, "
          f"the slowest in {frames[-1] if frames else 0} frames, half within {frames[len(frames) // 2] if frames else 0}")
    print(f"the longest slice of search in a frame: {slices[-1] if slices else 0:.2f} ms")
    print(f"{len(later)} more dealt within {options.long_budget_ms} ms:")
    for board in later:
        print(f"  after {board['later_ms']} ms: {board['board']}")
    figures = {"boards": len(boards), "dealt": len(dealt), "dealt_later": len(later),
               "slowest_frames": frames[-1] if frames else 0, "longest_slice_ms": slices[-1] if slices else 0}
    return figures, process.returncode == 0
