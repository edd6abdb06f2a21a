"""A small Standard MIDI File writer (format 1), enough for our scores.

Events are kept per track as (tick, order, bytes); the writer sorts them and
turns absolute ticks into delta times.
"""
import struct

PPQ = 480


def _varlen(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append((value & 0x7F) | 0x80)
        value >>= 7
    return bytes(reversed(out))


class Track:
    def __init__(self, name=""):
        self.events = []
        if name:
            data = name.encode("utf-8")
            self.events.append((0, 0, b"\xff\x03" + _varlen(len(data)) + data))

    def add(self, tick, data, order=5):
        self.events.append((int(round(tick)), order, bytes(data)))

    def note(self, tick, channel, pitch, velocity, length):
        pitch = max(0, min(127, int(pitch)))
        velocity = max(1, min(127, int(velocity)))
        start = int(round(tick))
        end = max(start + 1, int(round(tick + length)))
        # note-offs sort before note-ons on the same tick so repeated notes re-strike
        self.add(start, (0x90 | channel, pitch, velocity), order=6)
        self.add(end, (0x80 | channel, pitch, 0), order=2)

    def program(self, tick, channel, program):
        self.add(tick, (0xC0 | channel, program & 0x7F), order=1)

    def control(self, tick, channel, controller, value):
        self.add(tick, (0xB0 | channel, controller & 0x7F, max(0, min(127, int(value)))), order=1)

    def bend(self, tick, channel, value):
        """value in -8192 .. 8191"""
        v = max(0, min(16383, int(value) + 8192))
        self.add(tick, (0xE0 | channel, v & 0x7F, v >> 7), order=3)

    def tempo(self, tick, bpm):
        micro = int(round(60_000_000 / bpm))
        self.add(tick, b"\xff\x51\x03" + micro.to_bytes(3, "big"), order=0)

    def meter(self, tick, beats, unit=4):
        power = {2: 1, 4: 2, 8: 3}[unit]
        self.add(tick, bytes((0xFF, 0x58, 0x04, beats, power, 24, 8)), order=0)

    def encode(self):
        body = bytearray()
        last = 0
        for tick, _, data in sorted(self.events, key=lambda e: (e[0], e[1])):
            body += _varlen(tick - last) + data
            last = tick
        body += b"\x00\xff\x2f\x00"
        return b"MTrk" + struct.pack(">I", len(body)) + bytes(body)


def write(path, tracks):
    header = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), PPQ)
    with open(path, "wb") as f:
        f.write(header)
        for t in tracks:
            f.write(t.encode())
