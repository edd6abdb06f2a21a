"""Shared sound helpers: reading and writing WAV, loudness via ffmpeg, a limiter,
encoding to Ogg Vorbis."""
import json
import os
import re
import subprocess
import tempfile
import wave
import zlib

import numpy as np

RATE = 44100


def read_wav(path):
    """Returns float32 samples shaped (frames, channels). Reads 16-bit PCM and 32-bit float."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:4] != b"RIFF" or data[8:12] != b"WAVE":
        raise ValueError(f"{path}: not a WAV file")
    pos = 12
    fmt = None
    while pos + 8 <= len(data):
        cid = data[pos:pos + 4]
        size = int.from_bytes(data[pos + 4:pos + 8], "little")
        body = data[pos + 8:pos + 8 + size]
        if cid == b"fmt ":
            tag, ch, rate = int.from_bytes(body[0:2], "little"), int.from_bytes(body[2:4], "little"), \
                int.from_bytes(body[4:8], "little")
            bits = int.from_bytes(body[14:16], "little")
            if tag == 0xFFFE:
                tag = int.from_bytes(body[24:26], "little")
            fmt = (tag, ch, rate, bits)
        elif cid == b"data":
            if fmt is None:
                raise ValueError(f"{path}: data before fmt")
            tag, ch, rate, bits = fmt
            if tag == 3 and bits == 32:
                x = np.frombuffer(body, dtype="<f4")
            elif tag == 1 and bits == 16:
                x = np.frombuffer(body, dtype="<i2").astype(np.float32) / 32768.0
            else:
                raise ValueError(f"{path}: unsupported format {fmt}")
            n = len(x) // ch
            return x[: n * ch].reshape(n, ch).astype(np.float32), rate
        pos += 8 + size + (size & 1)
    raise ValueError(f"{path}: no data")


def write_wav16(path, x, rate=RATE):
    if x.ndim == 1:
        x = x[:, None]
    pcm = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as w:
        w.setnchannels(x.shape[1])
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(pcm.tobytes())


def write_wav_float(path, x, rate=RATE):
    if x.ndim == 1:
        x = x[:, None]
    ch = x.shape[1]
    body = x.astype("<f4").tobytes()
    fmt = (3).to_bytes(2, "little") + ch.to_bytes(2, "little") + rate.to_bytes(4, "little") + \
        (rate * ch * 4).to_bytes(4, "little") + (ch * 4).to_bytes(2, "little") + (32).to_bytes(2, "little")
    with open(path, "wb") as f:
        f.write(b"RIFF" + (4 + 8 + len(fmt) + 8 + len(body)).to_bytes(4, "little") + b"WAVE")
        f.write(b"fmt " + len(fmt).to_bytes(4, "little") + fmt)
        f.write(b"data" + len(body).to_bytes(4, "little") + body)


def loudness_file(path):
    """Integrated loudness (LUFS) and true peak (dBTP) as ffmpeg's ebur128 filter measures them."""
    out = subprocess.run(["ffmpeg", "-hide_banner", "-nostats", "-i", path, "-af", "ebur128=peak=true",
                          "-f", "null", "-"], capture_output=True, text=True, check=True).stderr
    summary = out[out.rfind("Summary:"):]
    i = float(re.search(r"I:\s+(-?[\d.]+|-inf) LUFS", summary).group(1))
    tp = re.search(r"Peak:\s+(-?[\d.]+|-inf) dBFS", summary).group(1)
    return i, float(tp)


def loudness(x, rate=RATE):
    with tempfile.TemporaryDirectory() as d:
        p = os.path.join(d, "m.wav")
        write_wav_float(p, x, rate)
        return loudness_file(p)


def limiter(x, ceiling_db=-2.0, block=128, release_s=0.12):
    """A look-ahead peak limiter working on blocks: the gain never lets a sample pass
    the ceiling and recovers smoothly, so loud drum hits do not clip."""
    ceiling = 10 ** (ceiling_db / 20.0)
    n = len(x)
    nb = (n + block - 1) // block
    pad = np.zeros((nb * block, x.shape[1]), dtype=np.float32)
    pad[:n] = x
    peaks = np.abs(pad).reshape(nb, block * x.shape[1]).max(axis=1)
    want = np.minimum(1.0, ceiling / np.maximum(peaks, 1e-9))
    # look one block ahead and behind so the gain is already down when a peak comes
    want = np.minimum(want, np.minimum(np.roll(want, 1), np.roll(want, -1)))
    rel = np.exp(-block / (release_s * RATE))
    g = np.empty(nb)
    cur = 1.0
    for i in range(nb):
        cur = min(want[i], 1.0 - (1.0 - cur) * rel)
        g[i] = cur
    centers = np.arange(nb) * block + block / 2
    gain = np.interp(np.arange(n), centers, g).astype(np.float32)
    # interpolation can let the edge of a block through; hard stop there
    y = x * gain[:, None]
    return np.clip(y, -ceiling, ceiling)


def ogg_serial(ogg_path):
    """The stream serial number for a file: the one it already has, so that encoding the
    same sound again gives the same bytes (and no change to commit); else one from its name."""
    try:
        with open(ogg_path, "rb") as f:
            head = f.read(18)
        if head[:4] == b"OggS" and len(head) == 18:
            return int.from_bytes(head[14:18], "little")
    except OSError:
        pass
    return zlib.crc32(os.path.basename(ogg_path).encode()) & 0x7FFFFFFF


def encode_ogg(wav_path, ogg_path, quality):
    serial = ogg_serial(ogg_path)
    subprocess.run(["oggenc", "-Q", "-q", str(quality), "-s", str(serial), "-o", ogg_path, wav_path], check=True)


def probe(path):
    out = subprocess.run(["ffprobe", "-v", "error", "-show_entries", "stream=sample_rate,channels,codec_name,duration",
                          "-of", "json", path], capture_output=True, text=True, check=True).stdout
    s = json.loads(out)["streams"][0]
    return {"rate": int(s["sample_rate"]), "channels": int(s["channels"]), "codec": s["codec_name"],
            "duration": float(s.get("duration", 0))}
