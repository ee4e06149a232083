"""What all sounds share: sources, filters, levels and the MP3 encoder.

A sound is a list of samples between -1 and 1, at RATE. Times are in seconds, pitches in hertz, levels in dBFS.
"""
import hashlib
import math
import subprocess
from array import array
from functools import cache
from operator import add, mul
from pathlib import Path

RATE = 44100
SOUND_FONT = Path("/usr/share/sounds/sf3/FluidR3Mono_GM.sf3")
VOICE = Path("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts")


@cache
def digest(*files):
    """Changes whenever this module or one of the files does."""
    return hashlib.sha256(b"".join(Path(file).read_bytes() for file in (__file__, *files))).hexdigest()


def run(*command, feed=b""):
    """Runs a tool and returns its output."""
    result = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if result.returncode:
        raise RuntimeError(f"{command[0]} failed: {result.stderr.decode(errors='replace').strip()}")
    return result.stdout


def sox(sound, effects, rate=RATE):
    """The sound, given at `rate`, after a chain of SoX effects and at RATE."""
    output = run("sox", "-R", "-t", "f32", "-c", 1, "-r", rate, "-", "-t", "f32", "-r", RATE, "-", *effects.split(),
                 feed=array("f", sound).tobytes())
    return list(array("f", output))


def encode(sound, path, channels=1):
    """Writes an MP3. Its LAME header tells the decoder which samples are padding, which keeps loops gapless."""
    pcm = array("h", (round(sample * 32767) for sample in sound))
    run("lame", "--quiet", "-r", "-s", RATE / 1000, "-m", "m" if channels == 1 else "j", "-b", 64 + 64 * channels,
        "--noreplaygain", "-", path, feed=pcm.tobytes())


# Levels

def amplitude(level):
    return 10 ** (level / 20)


def peak(sound):
    return max(max(sound), -min(sound))


def rms(sound):
    return math.sqrt(sum(map(mul, sound, sound)) / len(sound))


def scaled(sound, gain):
    return [sample * gain for sample in sound]


def at_peak(sound, level):
    return scaled(sound, amplitude(level) / peak(sound))


def at_rms(sound, level):
    return scaled(sound, amplitude(level) / rms(sound))


# Sources

def count(seconds):
    return round(seconds * RATE)


def silence(seconds):
    return [0.0] * count(seconds)


def noise(random, seconds):
    return [random.uniform(-1, 1) for _ in range(count(seconds))]


def glide(seconds, pitch):
    """A sine whose pitch is `pitch(t)`, where t runs from 0 to 1."""
    length, phase, sound = count(seconds), 0.0, []
    for i in range(length):
        sound.append(math.sin(phase))
        phase += math.tau * pitch(i / length) / RATE
    return sound


def struck(modes, pitch=1):
    """A struck object, as the sum of its modes: (multiple of `pitch`, strength, time in which it falls by 60 dB)."""
    sound = silence(max(ring for _, _, ring in modes))
    for multiple, strength, ring in modes:
        step, decay = math.tau * multiple * pitch / RATE, -6.9 / count(ring)
        place(sound, [math.sin(step * i) * math.exp(decay * i) for i in range(count(ring))], 0, strength)
    return sound


# Shaping and mixing

def curve(*points):
    """The function that joins the points (x, y) smoothly and is flat beyond them."""
    def value(x):
        if x <= points[0][0]:
            return points[0][1]
        for (x0, y0), (x1, y1) in zip(points, points[1:]):
            if x < x1:
                return y0 + (y1 - y0) * (1 - math.cos(math.pi * (x - x0) / (x1 - x0))) / 2
        return points[-1][1]
    return value


def shaped(sound, envelope):
    """The sound times `envelope(t)`, where t runs from 0 to 1."""
    return [sample * envelope(i / len(sound)) for i, sample in enumerate(sound)]


def dying(sound):
    """The sound, falling by 50 dB over its length."""
    return shaped(sound, lambda t: math.exp(-5.75 * t))


def faded(sound, rise, fall):
    seconds = len(sound) / RATE
    return shaped(sound, curve((0, 0), (rise / seconds, 1), (1 - fall / seconds, 1), (1, 0)))


def band(sound, pitch, q):
    """A band-pass filter with unit gain at `pitch`: a number, or a function of t from 0 to 1."""
    low = middle = 0.0
    filtered = []
    for i, sample in enumerate(sound):
        if i % 32 == 0:
            g = math.tan(math.pi * (pitch(i / len(sound)) if callable(pitch) else pitch) / RATE)
        output = (middle + g * (sample - low)) / (1 + g * (g + 1 / q))
        middle = 2 * output - middle
        low += 2 * g * output
        filtered.append(output / q)
    return filtered


def place(track, sound, at, gain=1):
    """Mixes the sound into the track at a time, lengthening the track if need be."""
    start = count(at)
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = map(add, track[start:end], scaled(sound, gain))


def mixed(*parts):
    """The mix of the parts: (sound, time, gain)."""
    track = []
    for part in parts:
        place(track, *part)
    return track


def looped(sound, length):
    """A loop of `length` samples: whatever rings on past the end sounds over the beginning."""
    loop = list(sound[:length]) + [0.0] * (length - len(sound))
    for start in range(length, len(sound), length):
        place(loop, sound[start:start + length], 0)
    return loop


def trimmed(sound, floor):
    """The sound without the ends that stay more than `floor` decibels below its peak."""
    threshold = peak(sound) * amplitude(-floor)
    audible = [i for i, sample in enumerate(sound) if abs(sample) > threshold]
    return sound[audible[0]:audible[-1] + 1]
