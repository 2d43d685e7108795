#!/usr/bin/env python3
"""Bakes the data tables into "net_config" and the remote settings into "remote_config".

    bake_tables.py CONTENT_FOLDER OUTPUT_FOLDER

docs/tables.md describes the sources. A mistake in them is reported with its file and line.
"""
import json
import re
import sys
import zlib
from pathlib import Path

EMPTY_CELL = "~"


class SourceError(Exception):
    pass


def split_cells(line):
    return [cell.strip() for cell in line.split("|")]


def put_cell(row, column, cell):
    if cell:
        row[column] = "" if cell == EMPTY_CELL else cell


class Block:
    """The rows under one [Table_Name] line."""

    def __init__(self, rows):
        self.rows = rows
        self.shared_cells = {}
        self.columns = None

    def read(self, line):
        if self.columns is not None:
            self.read_row(line)
        elif line.startswith("*"):
            self.read_shared_cell(line[1:])
        else:
            self.read_header(line)

    def read_shared_cell(self, text):
        column, equals, cell = text.partition("=")
        if not equals or not column.strip():
            raise SourceError("expected '* Column = value'")
        put_cell(self.shared_cells, column.strip(), cell.strip())

    def read_header(self, line):
        self.columns = split_cells(line)
        if "" in self.columns or len(set(self.columns)) != len(self.columns):
            raise SourceError("a column name is empty or repeated")

    def read_row(self, line):
        cells = split_cells(line)
        if len(cells) > len(self.columns):
            raise SourceError(f"{len(cells)} cells under {len(self.columns)} columns")
        row = {}
        for column, cell in zip(self.columns, cells):
            put_cell(row, column, cell)
        for column, cell in self.shared_cells.items():
            row.setdefault(column, self.fill_in(cell, row))
        self.rows.append(row)

    def fill_in(self, cell, row):
        def other_cell(match):
            return row.get(match[1], "" if match[1] in self.columns else match[0])

        return re.sub(r"\{([^{}]+)\}", other_cell, cell)


def read_table_file(path, tables):
    block = None
    for number, line in enumerate(path.read_text(encoding="utf-8").split("\n"), start=1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        try:
            if line.startswith("[") and line.endswith("]") and "|" not in line:
                block = Block(tables.setdefault(line[1:-1].strip().lower(), []))
            elif block is None:
                raise SourceError("expected '[Table_Name]'")
            else:
                block.read(line)
        except SourceError as error:
            raise SourceError(f"{path}:{number}: {error}") from None


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise SourceError(f"{path}:{error.lineno}: {error.msg}") from None


def add_once(members, name, value, path):
    if name in members:
        raise SourceError(f"{path}: '{name}' is already defined")
    members[name] = value


def to_text(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":"))


def bake_net_config(folder):
    tables = {}
    for path in sorted(folder.rglob("*.table")):
        read_table_file(path, tables)
    for path in sorted(folder.rglob("*.json")):
        add_once(tables, path.stem.lower(), read_json(path), path)
    # The version changes whenever the tables do.
    document = {"version": zlib.crc32(to_text(tables).encode())}
    for name, table in tables.items():
        add_once(document, name, table, folder)
    return document


def bake_remote_config(folder):
    values = {}
    for path in sorted(folder.rglob("*.json")):
        members = read_json(path)
        if not isinstance(members, dict):
            raise SourceError(f"{path}:1: expected an object of keys")
        for key, value in members.items():
            add_once(values, key, value if isinstance(value, str) else to_text(value), path)
    return values


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    content, output = map(Path, sys.argv[1:])
    try:
        documents = {
            "net_config.json": bake_net_config(content / "tables"),
            "remote_config.json": bake_remote_config(content / "config"),
        }
    except SourceError as error:
        sys.exit(f"error: {error}")
    output.mkdir(parents=True, exist_ok=True)
    for name, document in documents.items():
        (output / name).write_text(to_text(document), encoding="utf-8")


if __name__ == "__main__":
    main()
