"""The sound effects, each built from a small model of the thing that makes it."""
import math
from random import Random

import catalog
from sounds import studio
from sounds.studio import band, curve, dying, faded, glide, mixed, noise, place, shaped, struck

KITCHEN = "reverb 25 60 35 0 4 -5"
SHIMMER = "reverb 55 40 70 0 8 -3"


def _from_quiet_point(loop):
    """The loop, begun where its first 20 ms are closest to silence: MP3 smears a sudden edge into a tick."""
    start = min(range(4, studio.count(0.02)), key=lambda i: studio.peak(loop[i - 4:i + 4]))
    return loop[start:] + loop[:start]


def effect(name, peak, room="", loop=None):
    """Enters the sound that `model(random)` returns, with its peak at that level; `loop` is a loop's length."""
    def enter(model):
        def make(_, path):
            sound = studio.at_peak(model(Random(name)), -12)
            sound = studio.sox(sound, f"pad 0 1 highpass 60 lowpass 11000 {room}")
            if loop:
                sound = _from_quiet_point(studio.looped(sound, studio.count(loop)))
            else:
                sound = faded(studio.trimmed(sound, 50), 0.0005, 0.02)
            studio.encode(studio.at_peak(sound, peak), path)

        catalog.add(f"{name}.mp3", lambda: f"{name} {studio.digest(__file__)}", make)
        return model
    return enter


# Things that sound

WOOD = [(1, 1, 0.09), (2.31, 0.5, 0.05), (3.9, 0.3, 0.03), (6.2, 0.12, 0.015)]
BAR = [(1, 1, 0.7), (2.76, 0.16, 0.25), (5.4, 0.03, 0.08)]
BOWL = [(1, 1, 0.22), (2.62, 0.7, 0.16), (4.81, 0.4, 0.09), (7.4, 0.2, 0.05)]
LATCH = [(1, 1, 0.03), (1.62, 0.8, 0.025), (2.47, 0.5, 0.018), (3.3, 0.3, 0.01)]


def spread(random, low, high):
    """A random pitch, with every octave equally likely."""
    return low * (high / low) ** random.random()


def bell(pitch, ring):
    """A dome bell. Its modes come in close pairs, which beat."""
    return struck([(1, 1, ring), (1.003, 0.45, ring), (2.71, 0.3, ring * 0.5), (2.719, 0.2, ring * 0.5),
                   (4.95, 0.1, ring * 0.2)], pitch)


def bubble(pitch, rise=0.35, cycles=36):
    """Air caught in water rings like a damped spring, and rises in pitch as it nears the surface."""
    return faded(dying(glide(cycles / pitch, lambda t: pitch * (1 + rise * t))), 0.5 / pitch, 1 / pitch)


def burst(random, seconds, pitch, q=1):
    """A click or a puff of noise."""
    return studio.at_peak(dying(band(noise(random, seconds), pitch, q)), 0)


def swish(random, seconds, pitch, q, crest=0.4):
    """Noise that swells until `crest` and falls away, while its pitch follows `pitch(t)`."""
    sound = band(band(noise(random, seconds), pitch, q), pitch, q / 2)
    return studio.at_peak(shaped(sound, curve((0, 0), (crest, 1), (1, 0))), 0)


def crackle(random, seconds, cracks, low, high):
    """Something brittle giving way: many small fractures, thickest and loudest at first."""
    track = []
    for _ in range(cracks):
        t = random.random() ** 1.7
        fracture = burst(random, random.uniform(0.003, 0.012), spread(random, low, high), 2.5)
        place(track, fracture, t * seconds, (1 - 0.85 * t) * random.random() ** 2)
    return studio.at_peak(track, 0)


def steady(random, seconds, pitch, q):
    """Even noise for a loop: it runs on a little, so that its end fades out under its beginning."""
    overlap = 0.05 / (seconds + 0.05)
    sound = band(band(noise(random, seconds + 0.05), pitch, q), pitch, q)
    return studio.at_rms(shaped(sound, lambda t: math.sqrt(min(t / overlap, 1, (1 - t) / overlap))), 0)


# Buttons and rewards. Their notes are in C major, like the music.

@effect("playSound", peak=-11)
def click(random):
    pop = dying(glide(0.1, curve((0, 520), (0.3, 784))))
    return mixed((pop, 0, 1), (struck(WOOD, 1047), 0, 0.3), (burst(random, 0.006, 3000), 0, 0.15))


@effect("popup_open", peak=-12, room=KITCHEN)
def popup(random):
    slide = glide(0.3, lambda t: 330 * 2 ** (1.25 * t) * (1 + 0.03 * math.sin(t * 30)))
    return mixed((shaped(slide, curve((0, 0), (0.08, 0.5), (0.7, 0.7), (1, 0))), 0, 0.7),
                 (swish(random, 0.32, curve((0, 700), (1, 2600)), 2), 0, 0.2),
                 (struck(BAR, 784), 0.27, 0.7), (struck(BAR, 1047), 0.38, 0.9))


@effect("particle", peak=-17, room=SHIMMER)
def sparkle(random):
    """A run of tiny bells. A praise starts with it, so it stays quiet and soon climbs above the voice."""
    track = []
    for i, pitch in enumerate((1568, 2093, 2637, 3136, 4186)):
        place(track, struck([(1, 1, 0.3 + 0.08 * i), (2, 0.1, 0.15)], pitch), 0.045 * i, 1 - 0.1 * i)
    for i in range(9):
        twinkle = struck([(1, 1, 0.25)], random.choice((4186, 4699, 5274, 6272)))
        place(track, twinkle, 0.24 + 0.055 * i + random.uniform(0, 0.02), 0.35 * 0.82 ** i)
    return track


@effect("camera", peak=-6, room=KITCHEN)
def camera(random):
    """The mirror flips up, the shutter falls, and a motor winds on."""
    def clack(pitch):
        return mixed((burst(random, 0.035, pitch * 2), 0, 1), (struck(LATCH, pitch), 0, 0.35),
                     (struck(WOOD, pitch / 5), 0, 0.3), (burst(random, 0.02, pitch * 3), 0.014, 0.6))
    gears = [sample ** 61 for sample in glide(0.24, curve((0, 120), (0.3, 190), (1, 170)))]
    return mixed((clack(1700), 0, 0.8), (swish(random, 0.08, 3800, 1), 0.02, 0.18), (clack(1250), 0.105, 1),
                 (faded(band(gears, 1500, 2), 0.04, 0.06), 0.2, 0.9), (struck(LATCH, 2100), 0.43, 0.12))


# Ingredients and tools

@effect("whoo_came", peak=-12)
def whoosh(random):
    return mixed((swish(random, 0.42, curve((0, 700), (0.25, 1700), (1, 420)), 2.5, crest=0.22), 0, 1),
                 (swish(random, 0.3, curve((0, 2500), (0.3, 4200), (1, 1800)), 1.5, crest=0.25), 0, 0.2))


@effect("Water_drop", peak=-10, room=KITCHEN)
def drip(random):
    return mixed((burst(random, 0.005, 2800), 0, 0.2), (bubble(760, rise=1.9, cycles=120), 0.012, 1),
                 (bubble(1500, rise=0.8, cycles=80), 0.13, 0.16))


@effect("pour_milk", peak=-10, room=KITCHEN, loop=3)
def pour(random):
    """A stream drives in bubbles of every size, in gulps; the smallest merge into a hiss."""
    track = mixed((steady(random, 3, 2200, 0.6), 0, 0.045))
    for _ in range(900):
        pitch = spread(random, 650, 4200)
        place(track, bubble(pitch, random.uniform(0.1, 0.5)), random.uniform(0, 3),
              (650 / pitch) ** 0.7 * random.random() ** 2 * 0.8)
    for gulp in range(24):
        for i in range(3):
            place(track, bubble(spread(random, 300, 680), random.uniform(0.4, 1), cycles=44),
                  gulp / 8 + random.uniform(0, 0.05) + 0.025 * i, random.uniform(0.4, 0.9) / (1 + i))
    return track


@effect("add_powder", peak=-9, loop=2)
def powder(random):
    """Thousands of grains landing, in four shakes a second. Shakers play only the first 0.2 s: one shake."""
    shake = curve((0, 0.55), (0.1, 1), (0.8, 0.4), (1, 0.55))
    track = mixed((steady(random, 2, 3600, 0.7), 0, 0.07), (steady(random, 2, 900, 0.7), 0, 0.025))
    for _ in range(4500):
        grain = struck([(1, 1, random.uniform(0.001, 0.004))], spread(random, 2200, 8500))
        place(track, grain, random.uniform(0, 2), 0.5 * random.random() ** 3)
    return [sample * shake(i / studio.count(0.25) % 1) for i, sample in enumerate(track)]


@effect("stir_1", peak=-13, loop=1)
def stir(random):
    """Two turns of a spoon through batter. Each takes 0.5 s and ends quietly, so it can also be played on that beat."""
    track = []
    for start, pitch in ((0, 1), (0.5, 0.88)):
        slosh = swish(random, 0.49, curve((0, 380 * pitch), (0.4, 950 * pitch), (1, 420)), 3, crest=0.3)
        scrape = swish(random, 0.36, curve((0, 1900), (1, 2900 * pitch)), 4)
        place(track, slosh, start, 0.7)
        place(track, scrape, start + 0.03, 0.16)
        place(track, struck(BOWL, 640), start + 0.012, 0.22 * pitch ** 4)
        for _ in range(26):
            t = random.triangular(0.02, 0.4, 0.15)
            squelch = bubble(spread(random, 320, 2200), rise=0.7, cycles=16)
            place(track, squelch, start + t, random.uniform(0.1, 0.55))
    return track


@effect("crack_egg", peak=-6, room=KITCHEN)
def egg(random):
    """A knock on the rim, the shell splitting and tearing, and the egg slipping out."""
    return mixed((struck(WOOD, 520), 0, 0.4), (struck(BOWL, 880), 0, 0.08),
                 (crackle(random, 0.05, 30, 1500, 6000), 0, 1), (crackle(random, 0.15, 26, 1800, 7000), 0.1, 0.65),
                 (swish(random, 0.2, curve((0, 1500), (1, 600)), 3), 0.27, 0.14), (bubble(300, 0.9, 28), 0.42, 0.3))


@effect("knife_cut", peak=-10, room=KITCHEN)
def knife(random):
    """The blade breaks the crust, saws back and forth, and meets the board."""
    track = mixed((crackle(random, 0.1, 30, 1200, 5000), 0, 0.55))
    for start, low, high in ((0, 1500, 2900), (0.24, 2400, 1300), (0.48, 1300, 2400)):
        stroke = swish(random, 0.26, curve((0, low), (1, high)), 1.3, crest=0.3)
        place(track, shaped(stroke, lambda t: 0.7 + 0.3 * math.sin(t * 130)), start, 0.65)
        place(track, crackle(random, 0.2, 18, 900, 4000), start + 0.03, 0.25)
    place(track, mixed((struck(WOOD, 260), 0, 0.6), (burst(random, 0.02, 1800), 0, 0.4)), 0.73)
    return track


@effect("eat_sound_effect", peak=-6)
def bite(random):
    """One crisp bite, then two chews, muffled by the closed mouth."""
    track = []
    for start, gain, top in ((0, 1, 6000), (0.21, 0.5, 2800), (0.39, 0.3, 1900)):
        place(track, crackle(random, 0.13, 110, top / 8, top), start, gain)
        place(track, burst(random, 0.12, curve((0, 420), (1, 190)), 2.5), start, gain * 0.5)
    return track


# The oven and the clock

def _hinge(random, seconds, low, high):
    """A spring that sticks and slips, heard through the door's steel."""
    slips = [sample ** 201 * random.uniform(0.6, 1) for sample in glide(seconds, curve((0, low), (1, high)))]
    ringing = mixed(*((band(slips, pitch, 14), 0, gain) for pitch, gain in ((620, 0.6), (1130, 1), (1870, 1))))
    return studio.at_peak(faded(ringing, seconds * 0.3, seconds * 0.4), 0)


def _door(random, pitch):
    panel = [(1, 1, 0.22), (1.58, 0.9, 0.2), (2.33, 0.8, 0.18), (3.41, 0.6, 0.2), (5.2, 0.35, 0.25), (7.9, 0.2, 0.2)]
    return studio.at_peak(mixed((struck(panel, pitch), 0, 0.4), (burst(random, 0.12, 500, 0.7), 0, 1)), 0)


@effect("oven_open", peak=-11, room=KITCHEN)
def oven_open(random):
    return mixed((struck(LATCH, 1300), 0, 0.35), (_door(random, 190), 0.01, 0.4),
                 (_hinge(random, 0.42, 45, 120), 0.06, 0.4),
                 (swish(random, 0.45, curve((0, 500), (1, 1100)), 1), 0.03, 0.2), (_door(random, 145), 0.48, 0.7))


@effect("oven_close", peak=-9, room=KITCHEN)
def oven_close(random):
    rack = mixed(*((struck(LATCH, spread(random, 1500, 2600)), 0.035 * i, 0.6 ** i) for i in range(5)))
    return mixed((_hinge(random, 0.14, 110, 60), 0, 0.2), (swish(random, 0.15, 700, 1, crest=0.6), 0, 0.2),
                 (_door(random, 115), 0.12, 1), (struck(LATCH, 1100), 0.15, 0.22), (rack, 0.18, 0.06))


@effect("oven_work", peak=-17, loop=4)
def oven_hum(random):
    """Mains hum with enough overtones for a small speaker, the fan, and the timer running down."""
    track = mixed((steady(random, 4, 480, 0.6), 0, 0.2), (steady(random, 4, 1600, 0.6), 0, 0.04))
    for pitch, gain in ((98, 0.4), (196, 0.42), (196.5, 0.1), (294, 0.22), (392, 0.14), (392.75, 0.05), (588, 0.05)):
        place(track, glide(4, lambda _: pitch), 0, gain)
    for i in range(16):
        place(track, struck(LATCH, 2100 if i % 2 else 1800), (i + 0.5) / 4, 0.45)
    return track


@effect("done", peak=-10, room=KITCHEN)
def oven_bell(random):
    return mixed((bell(1568, 2.4), 0, 1), (burst(random, 0.008, 3500), 0, 0.4))


@effect("clock_run", peak=-8, room=KITCHEN, loop=2)
def ticking(random):
    track = []
    for i in range(8):
        pitch = (880 if i % 2 else 1175) * random.uniform(0.99, 1.01)
        tick = mixed((struck(WOOD, pitch), 0, 1), (burst(random, 0.008, 3500), 0, 0.6),
                     (struck(LATCH, pitch * 2.2), 0.022, 0.12))
        place(track, tick, 0.004 + i / 4, random.uniform(0.88, 1))
    return track


@effect("clock_time_out", peak=-13, room=KITCHEN)
def alarm(random):
    """A hammer rattling between two bells, in two rings."""
    bells = bell(1319, 0.8), bell(1568, 0.8)
    track = []
    for start in (0, 1.15):
        for i in range(16):
            at = start + i / 19 + random.uniform(0, 0.003)
            place(track, bells[i % 2], at, random.uniform(0.75, 1))
            place(track, burst(random, 0.012, 3000), at, 0.9)
    return track
