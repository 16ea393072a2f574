#!/usr/bin/env python3
"""Writes the list of damaged copies of a binary workbook that the workbook reader's test reads.

Each line names one copy of WORKBOOK: a bit flipped ("flip BYTE BIT") or the file cut ("cut LENGTH"),
then the rows the office suite reads of that copy (the lines of its CSV), or "-" when it reads none.
Half the flips fall on the length of a record of the workbook stream, where a reader loses its step.

    usage: xls-damaged-corpus.py WORKBOOK OUTPUT [FLIPS [CUTS]]
"""
import os
import random
import struct
import subprocess
import sys
import tempfile


def stream_records(data):
    """The file offsets of the length fields of the workbook stream's records."""
    sector = 1 << struct.unpack_from("<H", data, 0x1E)[0]
    fat_count, directory = struct.unpack_from("<II", data, 0x2C)
    fat = []
    for number in struct.unpack_from("<109I", data, 0x4C)[:fat_count]:
        fat += struct.unpack_from("<%dI" % (sector // 4), data, (number + 1) * sector)

    def chain(start):
        sectors = []
        while start < 0xFFFFFFFA:
            sectors.append(start)
            start = fat[start]
        return sectors

    entries = b"".join(data[(s + 1) * sector:(s + 2) * sector] for s in chain(directory))
    for at in range(0, len(entries), 128):
        entry = entries[at:at + 128]
        name_bytes = struct.unpack_from("<H", entry, 0x40)[0]
        if entry[:max(0, name_bytes - 2)].decode("utf-16-le") == "Workbook":
            start, size = struct.unpack_from("<II", entry, 0x74)
            break
    sectors = chain(start)
    stream = b"".join(data[(s + 1) * sector:(s + 2) * sector] for s in sectors)[:size]
    offsets = []
    at = 0
    while at + 4 <= len(stream):
        offsets.append((sectors[(at + 2) // sector] + 1) * sector + (at + 2) % sector)
        at += 4 + struct.unpack_from("<H", stream, at + 2)[0]
    return offsets


def rows_read(data, folder):
    path = os.path.join(folder, "copy.xls")
    with open(path, "wb") as file:
        file.write(data)
    output = os.path.join(folder, "csv")
    subprocess.run(["soffice", "--headless", "--norestore", "-env:UserInstallation=file://" + folder + "/profile",
                    "--convert-to", "csv", "--outdir", output, path], capture_output=True, timeout=120)
    csv = os.path.join(output, "copy.csv")
    if not os.path.exists(csv):
        return "-"
    with open(csv, "rb") as file:
        lines = file.read().splitlines()
    os.remove(csv)
    return str(len(lines))


def main():
    workbook, output = sys.argv[1], sys.argv[2]
    flips = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    cuts = int(sys.argv[4]) if len(sys.argv) > 4 else 20
    with open(workbook, "rb") as file:
        data = file.read()
    chance = random.Random(277)
    lengths = stream_records(data)
    copies = []
    for i in range(flips):
        at = chance.choice(lengths) + chance.randrange(2) if i % 2 == 0 else chance.randrange(len(data))
        copies.append(("flip", at, chance.randrange(8)))
    for _ in range(cuts):
        copies.append(("cut", chance.randrange(512, len(data)), None))
    lines = []
    with tempfile.TemporaryDirectory() as folder:
        for kind, at, bit in copies:
            if kind == "flip":
                damaged = bytearray(data)
                damaged[at] ^= 1 << bit
                lines.append("flip %d %d %s" % (at, bit, rows_read(bytes(damaged), folder)))
            else:
                lines.append("cut %d %s" % (at, rows_read(data[:at], folder)))
    with open(output, "w") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
