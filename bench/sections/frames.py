"""What the game costs: frames in a crowded garden, busy moments, launching, saving, match-3 and memory.

Times are the game's own, measured by the play-test driver, which runs without a window: frames include the draw list
but not the rasteriser. The pans of the crowded gardens and the garden drawn whole are timed first, one game at a
time, and each pan five times over, each frame the median of its runs; the other cases then run four at once. A launch
runs its fades at full speed, so its time is what lies beyond them. The garden drawn whole is drawn for real, into a
window that nobody sees, by the game and by a bare GL loop in turn, each timed after a drawing of its own kind: the
ratio held to 1.03 is the game's whole frame, its draw list recorded and drawn, over the bare loop's drawing of the
same picture from the same quads; the rows below it only tell where the time goes. Memory is measured with such a
window open, and so is the empty window that it is measured against.
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

TARGETS = ["playtest"]

HOME = "arrange tutorials done\nwait-home\nwait 3\n"
PAN = "".join(f"drag centre by {dx},{dy}\n" for dx, dy in [(-600, 0), (0, -300), (600, 0), (0, 300)] * 8)
# Five stones, whose two outputs land beside two of their kind and merge on, and those beside two more.
MERGE = """arrange heal
arrange clear 5,14 13,20
arrange look 9,17 3.5
wait 1
arrange place Stone_1_Root 8,17 9,17 10,17 10,18 12,15
arrange place Stone_2_Root 8,16 9,16
arrange place Stone_3_Root 7,16 7,17
wait 1
measure
drag piece 12,15 to cell 9,17
wait 4
report "merge of five with a chain"
"""
EMPTY_ROW = ". . . . . . .; "
COLOUR_BOMBS = f"""arrange board "{EMPTY_ROW * 3}. . C C . . .; {EMPTY_ROW * 2}. . . . . . ." \
"moves 30; goal brown 99; colors blue green yellow purple pink"
wait-settled
measure
swap 3,2 3,3
wait-settled
report "two colour bombs"
"""
# The same pan with eight automatic saves along it, one in every fourth drag. The two pans take turns, so that a
# moment when the machine is busy elsewhere falls on one round and not on all of them.
SAVING_PAN = "".join(("arrange autosave\n" if i % 4 == 0 else "") + f"drag centre by {dx},{dy}\n"
                     for i, (dx, dy) in enumerate([(-600, 0), (0, -300), (600, 0), (0, 300)] * 8))
PANELS = ["UIPanel_DecorationCharacter", "UIPanel_ElfStoreHouseTip"]
OPEN_PANELS = "".join(f"measure\narrange panel {name}\nwait 1\nreport \"opening {name}\"\nkey back\nwait 1\n"
                      for name in PANELS) + "measure\ntap SettingsButton\nwait 1\nreport \"opening the settings\"\n" \
                                            "key back\nwait 1\n"
TRIPS = 200
SAVING_ROUNDS = 3
# The save's own frame and those after it in which its text is written on a worker, stored at the thirtieth, and
# committed to the file while the next runs, whose end waits for that.
SAVE_WINDOW = 32
# A claim in the full garden stores the game whole in one commit with what it pays, as the automatic save does: the
# frame of a daily goal claimed from its panel, and of the orbs that meet the trading ship's request, with the frames
# of its commit after them.
CLAIMS = f"""{{crowd}}wait until object[DailyGoals].reachable within 10
tap DailyGoals
wait-panel UIPanel_DailyGoals
wait 1
measure paced
tap Goal1/Claim
wait {SAVE_WINDOW + 8} frames
report "a daily goal claimed"
key back
wait 1
key back
wait 1
arrange clear 9,19 10,19
arrange place Life_Orb_2_Root 9,19 10,19
wait 1
pan piece Vuzi_Ship
tap picture Vuzi_Ship
wait-panel UIPanel_VuziShipBattlePassPanel
tap UIPanel_VuziShipBattlePassPanel/Main/Body/Request/Give
wait 50 frames
measure paced
wait {SAVE_WINDOW + 20} frames
report "the trading ship's exchange"
"""

# A points event's first tier, reached by five merged at once in the full garden: the frame that takes it stores the
# game whole with what it pays, as a daily goal's claim does. The event opens in its week, once the trading ship's pass
# has ended, and before the crowd comes.
POINTS_EVENT = """arrange elf-power 20
arrange events-restart
wait 0.5
wait-panel UIPanel_Pack2
tap UIPanel_Pack2/Close
wait-no-panels
clock to 2026-03-16T00:00:05Z
wait-panel UIPanel_VuziShipBattlePassPanel
tap UIPanel_VuziShipBattlePassPanel/Main/Close
wait until panels.open lacks UIPanel_VuziShipBattlePassPanel within 2
wait-panel UIPanel_MergeRush_Preview
tap UIPanel_MergeRush_Preview/Main/Close
wait-panel UIPanel_MergeRush
tap FirstOpen
wait-panel UIPanel_MergeRush_Help
tap UIPanel_MergeRush_Help/Main/Close
wait-panel UIPanel_MergeRush
tap UIPanel_MergeRush/Main/Close
wait 1
arrange close-panels
"""
POINTS_TIER = f"""arrange close-panels
expect points.merge5.state == Playing
arrange clear 7,15 12,19
arrange look 9,17 3.5
arrange place Dreamflower_2 8,17 9,17 10,17 10,18 12,15
wait 1
drag piece 12,15 to cell 9,17
measure paced
wait until points.merge5.free_taken[0] within 5
wait {SAVE_WINDOW + 8} frames
report "a points event's tier taken"
"""


# How long a relaunched home is left before its memory is read: first once most of the pictures read ahead for the
# launch and not yet shown have been given back, and then once the shared sheet has settled on the pages that the
# garden's own pictures take, some 45 s after the relaunch, as a player who stays in the garden finds it. Each is
# read a second after, once a frame is drawn.
SETTLING_S = 30
SETTLED_S = 90
# The frames told after the one in which the shared sheet starts afresh. A frame's time runs from the end of one update
# to the end of the next, so that the drawing of a frame counts in the time of the next.
AFRESH_FOLLOWERS = 3


def crowd(objects, elves, before=""):
    return f"{HOME}{before}arrange crowd {objects} {elves}\nwait 3\nkey back\nwait 2\n"


SCRIPTS = {
    "full garden": crowd(3000, 100) + f"measure\n{PAN}report full\n",
    "quarter garden": crowd(750, 25) + f"measure\n{PAN}report quarter\n",
    # After the same pan, by which the fog's last tiles have lifted.
    "full garden drawn": crowd(3000, 100) + f"{PAN}arrange time-saving\narrange window\nprint resident_mb\n"
                         "arrange overview\narrange time-drawing 60\n",
    "saving while panning": crowd(3000, 100) + f"measure paced\n{PAN}report panned\n"
                            f"measure paced\n{SAVING_PAN}report \"panned while saving\"\n" * SAVING_ROUNDS,
    "busy moments": f"{HOME}{MERGE}{OPEN_PANELS}{COLOUR_BOMBS}",
    "launch": f"{HOME}arrange save\nrestart\nwait-home\nprint uptime_ms\n",
    "launch into the full garden": crowd(3000, 100) + "arrange save\nrestart\nwait-home\nprint uptime_ms\n",
    # Its memory as a player finds the garden every day, on a screen that has shown the launch, its loading screen
    # and the offer that it opens, once the home has settled and once the sheet has; drawn, as the empty window is,
    # which the frames of a run are not. Each reading tells the game's time at which it was taken.
    "full garden relaunched": crowd(3000, 100) + "arrange save\nrestart\nwait-home\n" + "".join(
        f"wait {seconds}\narrange window\nwait 1\nprint game_s\nprint atlas\nprint resident_mb\n"
        for seconds in (SETTLING_S, SETTLED_S - SETTLING_S - 1)),
    # The same relaunch, whose offer the player closes; some seconds later the pictures that the launch left on the
    # shared sheet fill it nearly up, and it starts afresh with those that show. Timed on a screen, so that the frames
    # take the renderer's moving of them on the card where this thread does it, without the work between frames that a
    # screen's loop does while it would sleep.
    "sheet afresh in the relaunched garden": crowd(3000, 100) + "arrange save\nrestart\nwait-home\n"
                                            "wait until panels.open within 10\nkey back\n"
                                            "wait until not panels.open within 5\nmeasure alone\n"
                                            "wait until atlas.generation > 2 within 60\n"
                                            f"wait {AFRESH_FOLLOWERS + 1} frames\n"
                                            "report \"the sheet started afresh\"\n",
    "headless match-3": "arrange headless\narrange tutorials done\narrange match3 5\nmeasure\narrange robot 25\n"
                        "report match-3\narrange match3 12\nmeasure\narrange robot 25\nreport match-3\n",
    "entering match-3": "arrange tutorials done\nwait-home\nwait 3\narrange save\nmeasure\narrange match3 5\n"
                        "report \"entering match-3 level 5\"\nmeasure\narrange enter Level_Home\nwait-home\n"
                        "report \"going home from match-3\"\n",
    "bare": "arrange bare\narrange window\nwait 1\nprint resident_mb\n",
    **{f"claims {i + 1}": CLAIMS.format(crowd=crowd(3000, 100)) for i in range(SAVING_ROUNDS)},
    **{f"points tier {i + 1}": crowd(3000, 100, POINTS_EVENT) + POINTS_TIER for i in range(SAVING_ROUNDS)},
    "trips": HOME + "".join(f"arrange match3 {1 + trip % 10}\nwait 1\narrange enter Level_Home\nwait 1\n"
                            + ("print resident_mb\n" if trip + 1 in (20, TRIPS) else "") for trip in range(TRIPS)),
}


# The home holds some 1,550 objects at most, so the crowded gardens play on a larger one: the home with a meadow of
# EAST_COLUMNS more columns on its eastern side, which the bench makes in a content folder of its own.
HOME_MAP = "maps/Level_Homev4.xml"
EAST_COLUMNS = 44
# The home's lower right corner is open sky, and the wide bounds within which the board keeps what stands off the grid
# reach only three cells beyond the grid's corner at this row: the board is drawn slanted, so that below the row the
# land must end further west, where a save would put an object on it at a random point of the grid. The meadow's land
# ends there on a diagonal, a cell further west each row down, which keeps every cell three cells within the bounds.
HOME_WIDE_ROW = 17
# The box that the home's view keeps within, widened over the meadow and kept within those bounds, as the home's is.
STAGE = "templates/garden/board/garden_stage.xml"
HOME_AREA = ('<Object name="HomeArea" position="19,21">\n    <BoxCollider size="74,44"/>',
             '<Object name="HomeArea" position="46,27">\n    <BoxCollider size="128,56"/>')
CROWDED = {"full garden", "quarter garden", "full garden drawn", "launch into the full garden",
           "full garden relaunched", "sheet afresh in the relaunched garden", "saving while panning",
           *(f"claims {i + 1}" for i in range(SAVING_ROUNDS)), *(f"points tier {i + 1}" for i in range(SAVING_ROUNDS))}


def widened_map(text, columns):
    """The map with `columns` more on the east: ground in the ground layer, and nothing in the others."""
    layers = re.split(r'(<layer name="(\w+)" width="(\d+)" height="(\d+)">\s*<data tiles=")([^"]*)(")', text)
    out = [layers[0]]
    for at in range(1, len(layers), 7):
        head, name, width, height, tiles, tail, rest = layers[at:at + 7]
        rows = [line.rstrip().rstrip(",") for line in tiles.strip().splitlines()]
        height = int(height)
        widened = []
        for y, cells in enumerate(rows):
            sky = max(0, HOME_WIDE_ROW - (height - 1 - y))  # the columns at the east end that stay sky
            land = name == "Ground" and 2 <= y < height - 2
            coast = 4 if y == height - 3 else 0  # the coast variants of the two greens
            east = [str(1 + coast + (x + y) % 2 if land and x < columns - sky else 0) for x in range(columns)]
            widened.append("      " + ",".join([cells.strip()] + east) + ",")
        head = head.replace(f'width="{width}"', f'width="{int(width) + columns}"')
        out += [head, "\n" + "\n".join(widened)[:-1] + "\n    ", tail, rest]
    return "".join(out)


def crowded_content(build, folder):
    """A content folder like the built one, linked to its files, whose home is widened."""
    built = build / "content"
    shutil.copytree(built, folder, copy_function=os.link, dirs_exist_ok=True)
    stage = (built / STAGE).read_text()
    if HOME_AREA[0] not in stage:
        raise RuntimeError(f"{STAGE} no longer has the home's area that the bench widens")
    for path, text in [(HOME_MAP, widened_map((built / HOME_MAP).read_text(), EAST_COLUMNS)),
                       (STAGE, stage.replace(*HOME_AREA))]:
        (folder / path).unlink()
        (folder / path).write_text(text)
    return folder


# The pans and the garden drawn whole are timed alone, one game at a time before the other cases, which would take the
# processor from them: beside another case's window, the software GL driver's threads, one for each processor, put the
# pan's thread aside some two hundred times a pan, where alone it is put aside a few dozen times, and each time it
# comes back to caches that they have filled with their pictures. Each pan is played PAN_RUNS times over, and each
# frame's time is the median of its runs: every run is the same game frame for frame, so that what a frame takes in
# most runs is its own work, and a moment when the machine is busy elsewhere falls on one run and not on most.
ALONE = ["full garden", "quarter garden", "full garden drawn"]
# Drawn on a window from the start, as on a screen, where the others open one as they need it.
ON_WINDOW = {"full garden relaunched", "sheet afresh in the relaunched garden"}
PANNED = {"full garden", "quarter garden"}
PAN_RUNS = 5


def add_arguments(parser):
    parser.add_argument("--cases", default=",".join(SCRIPTS), help="which of: " + ", ".join(SCRIPTS))


def play(options, name):
    with tempfile.TemporaryDirectory() as data, tempfile.TemporaryDirectory(dir=options.build) as content:
        command = [options.build / "playtest", "-", "--data", data]
        if name in CROWDED:
            command += ["--content", crowded_content(options.build, Path(content))]
        if name in ON_WINDOW:
            command.append("--window")
        run = subprocess.run(command, input=SCRIPTS[name], capture_output=True, text=True, check=False)
    figures = [json.loads(line[8:]) for line in run.stdout.splitlines() if line.startswith("figures ")]
    printed = [json.loads(match) for match in re.findall(r"^(\{.*\})$", run.stdout, re.M)]
    states = {key: [item[key] for item in printed if key in item] for item in printed for key in item}
    states["objects"] = [int(count) for count in re.findall(r"^crowd of (\d+) objects", run.stdout, re.M)]
    return {"name": name, "passed": run.returncode == 0, "figures": figures, "states": states,
            "log": run.stderr[-2000:] if run.returncode else ""}


def median(values):
    ordered = sorted(values)
    middle = len(ordered) // 2
    return ordered[middle] if len(ordered) % 2 else (ordered[middle - 1] + ordered[middle]) / 2


def frame_figures(frames):
    ordered = sorted(frames)
    return {"frames": len(ordered), "mean_ms": sum(ordered) / len(ordered),
            "p99_ms": ordered[len(ordered) * 99 // 100], "max_ms": ordered[-1]}


def pan_runs(options, name):
    """The pan played PAN_RUNS times, one game after another, as one result whose frames are each the median of
    their runs; each run's own figures are kept beside it."""
    runs = [play(options, name) for _ in range(PAN_RUNS)]
    result = dict(runs[0], passed=all(run["passed"] for run in runs),
                  log="".join(run["log"] for run in runs))
    timed = [run["figures"][0] for run in runs if run["figures"]]
    if len(timed) < PAN_RUNS:
        return dict(result, passed=False, log=result["log"] or f"a run of {name} reported no figures")
    if len({len(figures["in_order_ms"]) for figures in timed}) != 1:
        return dict(result, passed=False, log=f"the runs of {name} did not all play the same number of frames")
    result["figures"] = [dict(frame_figures([median(frame) for frame in zip(*(f["in_order_ms"] for f in timed))]),
                              case=timed[0]["case"],
                              runs=[dict(frame_figures(f["in_order_ms"]), preempted=f["preempted"]) for f in timed])]
    return result


def row(case, figure, target, met):
    print(f"{case:58} {figure:>22}  {target:28} {'yes' if met else 'NO'}")
    return {"case": case, "figure": figure, "target": target, "met": met}


def save_costs(plain_pans, saving_pans, times):
    """The most that each save made a frame longer, against the plain pans' quickest at the same frame, and the same
    measure between plain pans, which is the noise left in it.

    A save costs a frame in every round, wherever the machine's other work falls, so for each save the round in the
    middle counts: a cost that one round shows is noise, a cost that most show is the save's."""
    plain = [pan[times] for pan in plain_pans]
    saves = saving_pans[0].get("saves_at", [])

    def most_over(frames, against, at):
        return max(mine - theirs for mine, theirs in zip(frames[at:at + SAVE_WINDOW], against[at:at + SAVE_WINDOW]))

    def middle(values):
        return sorted(values)[len(values) // 2]

    def quickest(pans):
        return [min(frames) for frames in zip(*pans)]

    costs = [middle([most_over(pan[times], quickest(plain), at) for pan in saving_pans]) for at in saves]
    # Each plain pan against the quickest of the others, at the saves' places.
    noise = [middle([most_over(frames, quickest(plain[:i] + plain[i + 1:]), at) for i, frames in enumerate(plain)])
             for at in saves]
    return max(costs, default=float("nan")), max(noise, default=float("nan"))


def saving_rows(plain_pans, saving_pans):
    longer, noise = save_costs(plain_pans, saving_pans, "in_order_ms")
    own, own_noise = save_costs(plain_pans, saving_pans, "in_order_processor_ms")
    return [row("the full garden panned, frames paced: longest frame",
                f"{max(max(pan['in_order_ms']) for pan in plain_pans):.2f} ms", "", True),
            row("  with eight automatic saves: longest frame",
                f"{max(max(pan['in_order_ms']) for pan in saving_pans):.2f} ms", "", True),
            row("  the most that a save made a frame longer", f"{longer:.2f} ms", "4 ms", longer <= 4),
            row("    the same measure between plain pans (noise)", f"{noise:.2f} ms", "", True),
            row("  of it, the game thread's own work", f"{own:.2f} ms", "", True),
            row("    its noise, between plain pans", f"{own_noise:.2f} ms", "", True)]


def claim_rows(rounds):
    """Each claim's longest frame on the wall clock and the game thread's own, in the round in the middle, since a
    moment when the machine is busy elsewhere falls on one round and not on all of them."""
    out = []
    cases = [item["case"] for item in rounds[0]] if rounds and rounds[0] else []
    for at, case in enumerate(cases):
        taken = [figures[at] for figures in rounds if len(figures) > at]
        wall = sorted(max(item["in_order_ms"]) for item in taken)[len(taken) // 2]
        own = sorted(max(item["in_order_processor_ms"]) for item in taken)[len(taken) // 2]
        out.append(row(f"{case} in the full garden: longest frame", f"{wall:.2f} ms", "8 ms", wall <= 8))
        out.append(row("  the game thread's own work, longest frame", f"{own:.2f} ms", "", True))
    return out


def spread_rows(figures):
    """How far the runs of a pan lie apart, each taken alone, and how often the game's thread was put aside in each."""
    runs = figures["runs"]

    def span(key):
        low, high = min(run[key] for run in runs), max(run[key] for run in runs)
        return f"{low:.2f} to {high:.2f} ms ({(high - low) / low:.0%})"

    return [row(f"    its {len(runs)} runs, each alone: means", span("mean_ms"), "", True),
            row("      99th percentiles", span("p99_ms"), "", True),
            row("      the game's thread put aside for another",
                f"{median(run['preempted'] for run in runs):.0f} times a run", "", True)]


def rows(results):
    full = results.get("full garden", {}).get("figures", [{}])
    quarter = results.get("quarter garden", {}).get("figures", [{}])
    drawn = results.get("full garden drawn", {}).get("figures", [])
    out = []
    if full and quarter and "mean_ms" in full[0] and "mean_ms" in quarter[0]:
        f, q = full[0], quarter[0]
        counts = [results[name]["states"]["objects"] for name in ("full garden", "quarter garden")]
        out.append(row("objects in the full and the quarter garden", f"{counts[0][0]} and {counts[1][0]}",
                       "3,000 and 750", counts[0][0] >= 3000))
        out.append(row("the full garden, 100 elves, panned: mean", f"{f['mean_ms']:.2f} ms", "0.6 ms",
                       f["mean_ms"] <= 0.6))
        out.append(row("  99th percentile", f"{f['p99_ms']:.2f} ms", "1.2 ms", f["p99_ms"] <= 1.2))
        out += spread_rows(f)
        out.append(row("a quarter of it: mean", f"{q['mean_ms']:.2f} ms", "", True))
        out += spread_rows(q)
        ratio = f["mean_ms"] / q["mean_ms"]
        out.append(row("  full over quarter", f"{ratio:.2f} x", "at most 4.5 x", ratio <= 4.5))
    if drawn:
        drawing = [item for item in drawn if item.get("case") == "drawing"]
        if drawing:
            d = drawing[0]
            out.append(row("that garden drawn whole: draw calls", f"{d['draw_calls']} for {d['quads']} quads",
                           "at most 40", d["draw_calls"] <= 40))
            out.append(row("  the game's frame: its draw list recorded and drawn", f"{d['game_ms']:.1f} ms", "", True))
            out.append(row("  a bare GL loop drawing the same picture", f"{d['bare_ms']:.1f} ms", "", True))
            out.append(row("    the same picture, byte for byte", "yes" if d["same_picture"] else "no", "yes",
                           d["same_picture"]))
            out.append(row("  held to 1.03: the game's frame over the bare loop", f"{d['ratio']:.2f} x",
                           "at most 1.03 x", d["ratio"] <= 1.03))
            out.append(row("    beside it, in processor time", f"{d['processor_ratio']:.2f} x", "", True))
            out.append(row("    over the former loop: the card's sizes, plain letters", f"{d['former_ratio']:.2f} x", "",
                           True))
            out.append(row("      in processor time", f"{d['processor_former_ratio']:.2f} x", "", True))
            out.append(row("  recording the draw list alone", f"{d['draw_list_ms']:.2f} ms", "", True))
            out.append(row("    after a frame of play, whose changes it takes", f"{d['draw_list_after_play_ms']:.2f} ms",
                           "", True))
            out.append(row("  the list drawn again, without recording it", f"{d['gl_ms']:.1f} ms", "", True))
            out.append(row("    over the bare loop", f"{d['gl_ratio']:.2f} x", "", True))
            out.append(row("    in processor time", f"{d['processor_gl_ratio']:.2f} x", "", True))
        saving = [item for item in drawn if item.get("case") == "saving"]
        if saving:
            s = saving[0]
            out.append(row("saving that garden, on the game's thread", f"{s['save_ms']:.1f} ms", "30 ms",
                           s["save_ms"] <= 30))
            if "worker_ms" in s:
                out.append(row("  and then its text on a worker", f"{s['worker_ms']:.1f} ms", "", True))
            out.append(row("  reading its stored level back", f"{s['read_ms']:.1f} ms", "(part of loading)", True))
    paced = results.get("saving while panning", {}).get("figures", [])
    if len(paced) == 2 * SAVING_ROUNDS:
        out += saving_rows(paced[0::2], paced[1::2])
    out += claim_rows([results.get(f"claims {i + 1}", {}).get("figures", []) +
                       results.get(f"points tier {i + 1}", {}).get("figures", []) for i in range(SAVING_ROUNDS)])
    busy = results.get("busy moments", {}).get("figures", [])
    for item in busy:
        out.append(row(f"longest frame: {item['case']}", f"{item['max_ms']:.2f} ms", "8 ms", item["max_ms"] <= 8))
    for item in results.get("entering match-3", {}).get("figures", []):
        out.append(row(f"{item['case']}: the game's time", f"{item['total_ms']:.0f} ms in {item['frames']} frames",
                       "", True))
        out.append(row("  its longest frame", f"{item['max_ms']:.1f} ms", "", True))
    for name, target in [("launch", 1500), ("launch into the full garden", None)]:
        uptime = results.get(name, {}).get("states", {}).get("uptime_ms", [])
        if uptime:
            out.append(row(f"{name} to a playable home, saved game", f"{uptime[-1]:.0f} ms",
                           f"{target} ms" if target else "(loading it: 300 ms)",
                           uptime[-1] <= (target or 300 + 1500)))
    for item in results.get("headless match-3", {}).get("figures", []):
        speed = item["frames"] / 60 / (item["total_ms"] / 1000)
        out.append(row("headless match-3, robot", f"{speed:.0f} x real time", "200 x", speed >= 200))
    bare = results.get("bare", {}).get("states", {}).get("resident_mb", [])
    garden = results.get("full garden drawn", {}).get("states", {}).get("resident_mb", [])
    if bare and garden:
        above = garden[-1] - bare[-1]
        out.append(row("memory in the full garden above an empty GL window", f"{above:.0f} MB", "150 MB", above <= 150))
    relaunched = results.get("full garden relaunched", {}).get("states", {})
    readings = list(zip(relaunched.get("game_s", []), relaunched.get("atlas", []), relaunched.get("resident_mb", [])))
    for at, (seconds, atlas, resident) in enumerate(readings):
        if bare:
            above = resident - bare[-1]
            settled = at == len(readings) - 1
            pages = f"{atlas['pages']} page{'s' if atlas['pages'] > 1 else ''}"
            out.append(row(f"  the same relaunched on a screen, {'settled, ' if settled else ''}at {seconds:.0f} s",
                           f"{above:.0f} MB ({pages})", "150 MB" if settled else "", above <= 150 or not settled))
    for item in results.get("sheet afresh in the relaunched garden", {}).get("figures", []):
        stock, afresh, *after = item["in_order_ms"][-AFRESH_FOLLOWERS - 2:]
        out.append(row("relaunched full garden: frame of the sheet's fresh start",
                       f"{afresh:.2f} ms", "", True))
        out.append(row("  the one before, taking stock, and those after",
                       f"{stock:.2f}; " + ", ".join(f"{ms:.2f}" for ms in after) + " ms", "", True))
        out.append(row("  the longest frame since the offer closed", f"{item['max_ms']:.2f} ms", "", True))
    trips = results.get("trips", {}).get("states", {}).get("resident_mb", [])
    if len(trips) == 2:
        growth = (trips[1] - trips[0]) / trips[0]
        out.append(row(f"memory growth, trip 20 to {TRIPS}", f"{growth:+.1%}", "under 2 %", growth < 0.02))
    return out


def run(options):
    names = options.cases.split(",")
    results = {name: pan_runs(options, name) if name in PANNED else play(options, name)
               for name in ALONE if name in names}
    with ThreadPoolExecutor(min(options.jobs, 4)) as pool:
        results |= {result["name"]: result for result in
                    pool.map(lambda name: play(options, name), [name for name in names if name not in ALONE])}
    print(f"{'case':58} {'figure':>22}  {'must reach':28} met")
    table = rows(results)
    failed = [name for name, result in results.items() if not result["passed"]]
    for name in failed:
        print(f"FAILED: {name}\n{results[name]['log']}")
    return {"rows": table, "runs": results}, not failed
