"""Gives synthetic speech a new melody without changing its timing or its vowels (pitch-synchronous overlap-add).

The synthesiser makes voiced sound by sending single pulses through a filter. Undoing that filter shows the pulses;
the speech is cut into one grain for each, and the grains are laid down again at the spacing of the new pitch.
"""
import math
from bisect import bisect
from operator import mul

LOWEST_PITCH, HIGHEST_PITCH = 110, 320  # of the speech that comes in
ORDER = 24


def _whitening_filter(frame):
    """The linear predictor of the frame (Levinson-Durbin), as the taps that leave only the prediction error."""
    correlation = [sum(map(mul, frame, frame[lag:])) for lag in range(ORDER + 1)]
    taps, error = [1.0], correlation[0] * (1 + 1e-9) + 1e-15
    for order in range(1, ORDER + 1):
        reflection = -sum(map(mul, taps, correlation[order:0:-1])) / error
        taps.append(0.0)
        taps = [tap + reflection * mirrored for tap, mirrored in zip(taps, reversed(taps))]
        error *= 1 - reflection ** 2
    return taps


def _excitation(speech, rate):
    hop = rate // 100
    window = [math.sin(math.pi * i / (3 * hop)) ** 2 for i in range(3 * hop)]
    padded = [0.0] * hop + speech + [0.0] * 2 * hop
    excitation = []
    for start in range(hop, hop + len(speech), hop):
        taps = _whitening_filter(list(map(mul, window, padded[start - hop:start + 2 * hop])))[::-1]
        excitation += [sum(map(mul, taps, padded[i - ORDER:i + 1])) for i in range(start, start + hop)]
    return excitation[:len(speech)]


def voiced_runs(speech, rate):
    """The positions of the pulses, in one list for each stretch of voiced sound."""
    excitation = _excitation(speech, rate)
    reach = rate // HIGHEST_PITCH
    runs = []
    for i in range(reach, len(speech) - reach):
        height = excitation[i]
        if height <= max(excitation[i - 1], excitation[i + 1], 0):
            continue
        around = excitation[i - reach:i + reach]
        if height < max(around) or height ** 2 < 0.1 * sum(map(mul, around, around)):
            continue
        if not runs or i - runs[-1][-1] > rate / LOWEST_PITCH:
            runs.append([])
        runs[-1].append(i)
    return [pulses for pulses in runs if len(pulses) > 3]


def _ramp(length):
    return [math.sin(math.pi / 2 * i / length) ** 2 for i in range(length)]


def retuned(speech, rate, melody):
    """The speech at the pitch `melody(time, present pitch)`."""
    result = list(speech)
    for pulses in voiced_runs(speech, rate):
        first, last = pulses[0], pulses[-1]
        positions = [float(first)]
        while positions[-1] < last:
            k = bisect(pulses, positions[-1])
            positions.append(positions[-1] + rate / melody(positions[-1] / rate, rate / (pulses[k] - pulses[k - 1])))
        if positions[-1] - last > last - positions[-2]:
            positions.pop()
        # The run keeps its first and last pulse, so that it still joins the sound on either side.
        marks = [first + round((p - first) * (last - first) / (positions[-1] - first)) for p in positions]
        sources = [min(pulses, key=lambda pulse: abs(pulse - mark)) for mark in marks]
        for mark, following, source, next_source in zip(marks, marks[1:], sources, sources[1:]):
            gap = following - mark
            result[mark:following] = [speech[source + i] * (1 - rise) + speech[next_source - gap + i] * rise
                                      for i, rise in enumerate(_ramp(gap))]
    return result
