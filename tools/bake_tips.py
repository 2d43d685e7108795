#!/usr/bin/env python3
"""Bakes the [Dialogs] blocks of a folder of *.table files into the text table that the scripted tips are read from.

    bake_tips.py TIPS_FOLDER OUTPUT_FILE
"""
import sys
from pathlib import Path

sys.dont_write_bytecode = True
from bake_tables import SourceError, read_table_file


def text_table(rows):
    columns = list(dict.fromkeys(column for row in rows for column in row))
    lines = [f"Num Columns: {len(columns)}", *columns]
    for number, row in enumerate(rows, start=1):
        lines.append(f"ROW:{number}")
        lines += ["d:" + row.get(column, "") for column in columns]
    return "\n".join(lines) + "\n"


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, output = map(Path, sys.argv[1:])
    tables = {}
    try:
        for path in sorted(folder.rglob("*.table")):
            read_table_file(path, tables)
    except SourceError as error:
        sys.exit(f"error: {error}")
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text(text_table(tables.get("dialogs", [])), encoding="utf-8")


if __name__ == "__main__":
    main()
