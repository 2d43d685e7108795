"""The longest frame of every play script, in the game's own time: its update and its draw list on the processor, and
the pictures first shown being read for the graphics card by the clock on the wall, less the time that the game's
thread stood ready meanwhile while the processor ran other programs, without the rasteriser. Each is listed with its
place, the pictures' share, what the kernel counted for the game's thread across it (its time on the processor,
waiting to run and asleep, the pages that it touched first or waited for from the disk, and the times it switched
away), and the work of other threads that it did itself; then the longest wait of the game's thread on another at
each place where it waits; and how many of the pictures first shown the frames read themselves, never having read
them ahead or before the readers were done. The scripts of a crowded garden play again on the bench's widened home,
as the crowded cases of the frames do, whose garden holds some 3,000 objects where the shipped home holds half as
many, and again through a fernhollow-cloud server on loopback, whose long answers come as the text that it sent."""

import re
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from frames import crowded_content

TARGETS = ["playtest", "fernhollow-cloud"]
TARGET_MS = 8
LONGEST = re.compile(r"^longest frame ([\d.]+) ms at (\S+), frame (\d+) of: (.*)\n"
                     r"  on the wall ([\d.]+) ms, in the kernel ([\d.]+) ms, waiting ([\d.]+) ms, standing ready ([\d.]+) ms"
                     r"(?:, the longest for (.*))?\n"
                     r"  the pictures read for the graphics card ([\d.]+) ms on the wall, ([\d.]+) ms on the processor: "
                     r"(\d+), (\d+) never read ahead and (\d+) not read yet\n"
                     r"  the game's thread on the processor ([\d.]+) ms, waiting to run ([\d.]+) ms, "
                     r"asleep ([\d.]+) ms\n"
                     r"  first touches of pages (\d+), pages waited for from the disk (\d+), "
                     r"bytes read from the disk (\d+), switches away (\d+) given and (\d+) taken$"
                     r"((?:\n  done itself .*)*)",
                     re.M)
OWN = re.compile(r"^  done itself ([\d.]+) ms, ([\d.]+) of it on the processor, (\d+) of (.*)$", re.M)
PICTURES = re.compile(r"^pictures first shown (\d+), read in ([\d.]+) ms on the wall: (\d+) never read ahead and (\d+) "
                      r"not read yet$", re.M)
WAIT = re.compile(r"^longest wait ([\d.]+) ms for (.*) at (\S+), frame (\d+) of: (.*)$", re.M)
CROWD = re.compile(r"^crowd of (\d+) objects", re.M)
# The scripts that crowd a garden as full as it gets, which the shipped home holds only half of: each plays again on
# the widened home, listed as the script with the objects that its garden held. Their screenshots go beside the others,
# in a folder of their own.
WIDENED = {"friends_visit_crowded"}
# Those of them whose garden comes from the cloud play on the widened home once more through a server, where a frame
# takes at least its own time, since the server answers in real time.
THROUGH_A_SERVER = {"friends_visit_crowded"}
SERVER_PLAY = Path("tools/playtest/on_cloud_server.py")


def add_arguments(parser):
    parser.add_argument("--scripts", default="tests/play/*.play", help="which play scripts, as a pattern")
    parser.add_argument("--worst", type=int, default=1, help="how many of each script's longest frames to list")


def play(options, script, widened=False, server=False):
    command = [options.build / "playtest", "--frame-times", script]
    if server:
        command = ["python3", SERVER_PLAY, options.build / "fernhollow-cloud", options.build / "playtest", script,
                   "--frame-times"]
    with tempfile.TemporaryDirectory(dir=options.build) as content:
        if widened:
            command += ["--content", crowded_content(options.build, Path(content)),
                        "--out", options.build / "screenshots" / ("widened_on_server" if server else "widened")]
        run = subprocess.run(command, capture_output=True, text=True, check=False)
    frames = [{"ms": float(ms), "place": place, "frame": int(frame), "line": line, "wall_ms": float(wall),
               "kernel_ms": float(kernel), "waited_ms": float(waited), "ready_ms": float(ready), "waited_for": what,
               "pictures_wall_ms": float(pictures_wall), "pictures_processor_ms": float(pictures_processor),
               "pictures": int(pictures), "pictures_never_read_ahead": int(never), "pictures_not_read_yet": int(late),
               "processor_ms": float(processor_ms), "queued_ms": float(queued), "asleep_ms": float(asleep),
               "minor_faults": int(faults), "major_faults": int(majors), "disk_read_bytes": int(disk),
               "voluntary_switches": int(given), "involuntary_switches": int(taken),
               "done_itself": [{"what": kind, "count": int(count), "ms": float(done), "processor_ms": float(processor)}
                               for done, processor, count, kind in OWN.findall(own)]}
              for (ms, place, frame, line, wall, kernel, waited, ready, what, pictures_wall, pictures_processor,
                   pictures, never, late, processor_ms, queued, asleep, faults, majors, disk, given, taken, own)
              in LONGEST.findall(run.stdout)]
    waits = [{"ms": float(ms), "what": what, "place": place, "frame": int(frame), "line": line}
             for ms, what, place, frame, line in WAIT.findall(run.stdout)]
    shown = PICTURES.search(run.stdout)
    pictures = {"shown": int(shown[1]), "wall_ms": float(shown[2]), "never_read_ahead": int(shown[3]),
                "not_read_yet": int(shown[4])} if shown else {}
    crowd = CROWD.findall(run.stdout)
    name = f"{script.stem}, {crowd[-1]} objects" if widened and crowd else script.stem
    name += ", through a server" if server else ""
    return {"script": name, "passed": run.returncode == 0, "frames": frames, "waits": waits, "pictures": pictures,
            "log": run.stderr[-1500:] if run.returncode else ""}


# The game's thread held up by another, by the clock on the wall: the longest wait of each place over all the scripts.
def print_waits(results, options):
    longest = {}
    for result in results:
        for wait in result["waits"]:
            if wait["ms"] > longest.get(wait["what"], ("", {"ms": -1}))[1]["ms"]:
                longest[wait["what"]] = (result["script"], wait)
    if not longest:
        return
    print(f"\n{'the game waited for':44} {'longest':>10}  script and place")
    for what, (script, wait) in sorted(longest.items(), key=lambda item: -item[1][1]["ms"]):
        print(f"{what:44} {wait['ms']:>7.2f} ms  {script} {wait['place']} (frame {wait['frame']}): {wait['line']}")


# The pictures first shown in the frames timed, all told: how many of them the frames read themselves, never having
# read them ahead, or before the readers were done with them.
def print_pictures(results):
    totals = {"shown": 0, "wall_ms": 0, "never_read_ahead": 0, "not_read_yet": 0}
    for result in results:
        for key in totals:
            totals[key] += result["pictures"].get(key, 0)
    print(f"\npictures first shown {totals['shown']}, read in {totals['wall_ms']:.0f} ms on the wall: "
          f"{totals['never_read_ahead']} never read ahead and {totals['not_read_yet']} not read yet")


def run(options):
    scripts = sorted(Path().glob(options.scripts))
    plays = ([(script, False, False) for script in scripts]
             + [(script, True, False) for script in scripts if script.stem in WIDENED]
             + [(script, True, True) for script in scripts if script.stem in THROUGH_A_SERVER])
    # Each play runs on one processor; too many at once would slow them all alike through the shared caches.
    with ThreadPoolExecutor(max(1, min(options.jobs, 8) // 2)) as pool:
        results = list(pool.map(lambda case: play(options, *case), plays))
    width = max([28] + [len(result["script"]) for result in results])
    print(f"{'script':{width}} {'longest frame':>14}  {'must reach':10} met  place")
    rows = []
    for result in results:
        for frame in result["frames"][:options.worst]:
            met = frame["ms"] <= TARGET_MS
            place = f"{frame['place']} (frame {frame['frame']}): {frame['line']}"
            if frame["waited_ms"] >= 1:
                place += f" [waited {frame['waited_ms']:.1f} ms, the longest for {frame['waited_for']}]"
            if frame["ready_ms"] >= 1:
                place += f" [stood ready {frame['ready_ms']:.1f} ms while other programs ran, left out]"
            if frame["pictures_wall_ms"] >= 1:
                place += (f" [pictures read {frame['pictures_wall_ms']:.1f} ms on the wall, "
                          f"{frame['pictures_processor_ms']:.1f} ms on the processor]")
            place += (f" [game's thread: {frame['processor_ms']:.1f} ms on the processor, "
                      f"{frame['queued_ms']:.1f} ms waiting to run, {frame['asleep_ms']:.1f} ms asleep; "
                      f"{frame['minor_faults']} pages first touched, {frame['major_faults']} from the disk, "
                      f"{frame['disk_read_bytes'] // 1024} kB read; switched away "
                      f"{frame['voluntary_switches']} + {frame['involuntary_switches']} times]")
            if frame["done_itself"]:
                place += " [done itself: " + ", ".join(f"{done['ms']:.1f} ms on {done['count']} {done['what']}"
                                                     for done in frame["done_itself"]) + "]"
            print(f"{result['script']:{width}} {frame['ms']:>11.2f} ms  {TARGET_MS} ms{'':5} {'yes' if met else 'NO ':3}  {place}")
            rows.append({"case": result["script"], "figure": f"{frame['ms']:.2f} ms", "place": place,
                         "target": f"{TARGET_MS} ms", "met": met})
    print_waits(results, options)
    print_pictures(results)
    failed = [result for result in results if not result["passed"]]
    for result in failed:
        print(f"FAILED: {result['script']}\n{result['log']}")
    worst = max((frame["ms"] for result in results for frame in result["frames"]), default=0)
    print(f"\nthe longest of all: {worst:.2f} ms; {sum(row['met'] for row in rows)} of {len(rows)} within {TARGET_MS} ms")
    return {"rows": rows, "runs": results}, not failed
