"""Writes Standard MIDI files (format 1) from note lists, for the music bake."""

import struct


def _varlen(n):
    out = [n & 0x7F]
    n >>= 7
    while n:
        out.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, channel=0, program=0, volume=100, pan=64, reverb=60, chorus=0):
        self.channel = channel
        self.events = []  # (tick, order, bytes)
        ch = channel
        self.events.append((0, 0, bytes([0xC0 | ch, program])))
        self.events.append((0, 0, bytes([0xB0 | ch, 7, volume])))
        self.events.append((0, 0, bytes([0xB0 | ch, 10, pan])))
        self.events.append((0, 0, bytes([0xB0 | ch, 91, reverb])))
        self.events.append((0, 0, bytes([0xB0 | ch, 93, chorus])))

    def note(self, tick, length, pitch, velocity):
        if not 0 <= pitch <= 127:
            return
        ch = self.channel
        velocity = max(1, min(127, int(velocity)))
        # Note-offs sort before note-ons at the same tick, so repeated notes retrigger.
        self.events.append((tick, 2, bytes([0x90 | ch, pitch, velocity])))
        self.events.append((tick + max(1, length), 1, bytes([0x80 | ch, pitch, 0])))

    def encode(self):
        data = b""
        last = 0
        for tick, _, ev in sorted(self.events, key=lambda e: (e[0], e[1])):
            data += _varlen(tick - last) + ev
            last = tick
        data += _varlen(0) + b"\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(data)) + data


def write(path, tracks, bpm, ppq=480):
    tempo = int(round(60_000_000 / bpm))
    meta = _varlen(0) + b"\xff\x51\x03" + tempo.to_bytes(3, "big") + _varlen(0) + b"\xff\x2f\x00"
    chunks = [b"MTrk" + struct.pack(">I", len(meta)) + meta] + [t.encode() for t in tracks]
    with open(path, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 1, len(chunks), ppq))
        for c in chunks:
            f.write(c)
