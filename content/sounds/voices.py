"""Everything that the game says, spoken by Festival and given the sing-song of someone cooking with a child."""
import tempfile
import wave
from array import array
from dataclasses import dataclass
from pathlib import Path

import catalog
from sounds import intonation, studio


@dataclass(frozen=True)
class Manner:
    pace: float  # 1 is the voice's own
    lift: float  # semitones by which the stressed word rises


GUIDING = Manner(pace=0.83, lift=6)
CHEERING = Manner(pace=0.75, lift=8)
GREETING = Manner(pace=0.72, lift=7)
ANNOUNCING = Manner(pace=0.86, lift=7)

# A star marks the word to stress; without one it is the last. Several scenes share most of the instructions.
LINES = {
    GREETING: {
        "welcome_splash": "Welcome to our kitchen!",
        "title": "Whisk and Nibble!",
    },
    ANNOUNCING: {
        "BT_Level_1": "Let's make pancakes!",
        "BT_Level_2": "Let's make *chocolate bread!",
        "BT_Level_3": "Let's make pita pizza!",
        "BT_Level_4": "Let's make *cinnamon rolls!",
        "BT_Level_5": "Let's make a frittata!",
        "BT_Level_6": "Sour cream donuts!",
        "BT_Level_7": "Let's make some pasta!",
    },
    CHEERING: {
        "awesome": "That's awesome!",
        "fantastic": "Fantastic!",
        "have a so much fun": "Cooking is so much fun!",
        "how ameing": "How amazing!",
        "impressive": "Very impressive!",
        "marvelous": "Marvelous!",
        "mind blowing": "That's incredible!",
        "nice going": "Nice going!",
        "nice work": "Nice work!",
        "perfect": "Perfect!",
        "superb": "Superb!",
        "thank you": "*Thank you!",
        "very good": "Very good!",
        "well done": "Well done!",
        "wonderful": "Wonderful!",
    },
    GUIDING: {
        "add batter in mold": "Put the batter in the pan!",
        "add beaten egg": "Now add the beaten eggs!",
        "add blueberries": "Drop in the blueberries!",
        "add boil pasta": "Now add the cooked pasta!",
        "add brown sugar": "Now add the *brown sugar!",
        "add butter": "Let's add the butter!",
        "add buttermilk": "Pour in the buttermilk!",
        "add buttermilk mix": "Pour in the *buttermilk mixture!",
        "add capsicum": "Let's add some sweet peppers!",
        "add chopped potato": "Now add the potatoes!",
        "add coco powder": "Now add some *cocoa powder!",
        "add coffee powder": "Add a little *coffee powder!",
        "add cream cheese": "Now add the cream cheese!",
        "add fermented liquid": "Pour in the *yeast mixture!",
        "add garlic clove": "Let's add the garlic!",
        "add mozzarella cheese": "Now add the mozzarella cheese!",
        "add pasta": "Put the pasta in the pan!",
        "add shredded zucchini": "Let's add some zucchini!",
        "add sour cream": "Now add the sour cream!",
        "add soya sauce": "Let's add the *soy sauce!",
        "add vegetable pieces": "Put the vegetables on the tray!",
        "add vegetable shortening": "Let's add some shortening!",
        "add yeast": "Let's add some yeast!",
        "apply glaze": "Pour the glaze over the rolls!",
        "apply sauce": "Spread the sauce on the pizza!",
        "bake tortilla on frying pan": "Cook the dough in the *frying pan!",
        "c_add baked vegetables_": "Now add the roasted vegetables!",
        "c_add baking powder": "Add the *baking powder!",
        "c_add baking soda": "Now add the *baking soda!",
        "c_add cheese": "Put some *cheese on top!",
        "c_add chocolate chips": "Time for chocolate chips!",
        "c_add chopped onion": "Let's add the chopped onions!",
        "c_add chopped tomato": "Now add the tomatoes!",
        "c_add cinnamon powder": "Sprinkle some cinnamon!",
        "c_add egg": "Time to crack the eggs!",
        "c_add flour": "Let's add the flour!",
        "c_add milk": "Now add some milk!",
        "c_add oil": "Let's add some oil!",
        "c_add paprika": "Sprinkle some paprika!",
        "c_add pepper": "Now add a little pepper!",
        "c_add salt": "Add a pinch of salt!",
        "c_add sugar": "Let's add the sugar!",
        "c_add unsalted butter": "Now add some butter!",
        "c_add vanilla": "Add a few drops of vanilla!",
        "c_add water": "Now add some water!",
        "c_apply butter": "Spread the butter on top!",
        "c_bake it in oven": "Time to bake it in the oven!",
        "c_mix it well": "Now mix it all together!",
        "c_mix it well and cook it for sometimes": "Mix it well, and let it cook!",
        "c_tap to eat": "Tap to take a bite!",
        "deep donut into glaze": "Dip the donut into the glaze!",
        "extract water from pasta": "Drain the water from the pasta!",
        "fry donut": "Let's fry the donuts!",
        "make dough bread": "Let's shape the dough!",
        "make it into roll": "Tap to roll it up!",
        "use knife to cut a roll": "Tap the knife to cut the roll!",
        "use knife to cut bread": "Tap the knife to slice the bread!",
        "use mold to cut donut": "Now cut out the donuts!",
        "wrap plastic and rest it for sometimes": "Cover it up, and let it rest!",
    },
}

# Words that Festival gets wrong, or says with a hard "t": their syllables, with 1 after the stressed one.
PRONUNCIATIONS = {
    "butter": "((b ah) 1) ((d er) 0)",
    "buttermilk": "((b ah) 1) ((d er) 0) ((m ih l k) 0)",
    "frittata": "((f r ih) 0) ((t aa) 1) ((t ax) 0)",
    "little": "((l ih) 1) ((d ax l) 0)",
    "superb": "((s uw) 0) ((p er b) 1)",
}

PITCH = 185  # hertz; the melody moves around it
OWN_PITCH = 175
WARMTH = 0.96  # playing the voice at this speed rounds its vowels
LEVEL = -19
POLISH = ("highpass 110 highpass 110 equalizer 3000 1q 4 treble -3 8000 "
          "compand 0.003,0.06 6:-70,-70,-24,-24,0,-13 0 -90 0.004")

SCRIPT = """
(voice_cmu_us_slt_arctic_hts)
{lexicon}
(set! hts_engine_params (cons '("-r" {pace}) hts_engine_params))
(set! line (utt.synth (Utterance Text "{text}")))
(utt.save.wave line "{file}" 'riff)
(mapcar (lambda (sound)
          (if (string-equal "+" (item.feat sound "ph_vc"))
              (format t "%s %s %f %f\\n" (item.feat sound "R:SylStructure.parent.parent.R:Token.parent.name")
                      (item.feat sound "R:SylStructure.parent.stress")
                      (item.feat sound "segment_start") (item.feat sound "end"))))
        (utt.relation.items line 'Segment))
"""
WEAK_WORDS = {"a", "add", "and", "in", "into", "is", "it", "of", "on", "some", "the", "to"}


@dataclass(frozen=True)
class Vowel:
    word: str
    stressed: bool
    start: float
    end: float

    def at(self, fraction):
        return self.start + fraction * (self.end - self.start)


def _synthesise(text, pace):
    """The plain speech, its sample rate and its vowels."""
    lexicon = "".join(f"""(lex.add.entry '("{word}" nil ({sounds})))""" for word, sounds in PRONUNCIATIONS.items())
    with tempfile.TemporaryDirectory() as folder:
        file, script = Path(folder, "line.wav"), Path(folder, "line.scm")
        script.write_text(SCRIPT.format(lexicon=lexicon, pace=pace, text=text, file=file))
        rows = [row.split() for row in studio.run("festival", "--batch", script).decode().splitlines()]
        with wave.open(str(file)) as recording:
            speech = studio.scaled(array("h", recording.readframes(recording.getnframes())), 1 / 32768)
            rate = recording.getframerate()
    return speech, rate, [Vowel(word, stress == "1", float(start), float(end)) for word, stress, start, end in rows]


def _melody(text, vowels, lift):
    """Semitones over time: a small arch on each strong syllable, then a leap and a fall on the stressed word."""
    words = text.split()
    focus = next((word for word in words if word.startswith("*")), words[-1]).strip("*,!")
    top = max((vowel for vowel in vowels if vowel.word == focus), key=lambda vowel: vowel.stressed)
    lead_in = vowels[:vowels.index(top)]
    points, arch = [(0, 1)], lift * 0.65
    for vowel in lead_in:
        if vowel.stressed and (vowel is vowels[0] or vowel.word.lower() not in WEAK_WORDS):
            points.append((vowel.at(0.7), arch))
            arch *= 0.75
        else:
            points.append((vowel.at(0.7), (points[-1][1] + 0.5) / 2))
    if top is vowels[-1]:
        points += [(top.at(0.3), lift)]
    else:
        points += [(top.at(0.65), lift), (vowels[vowels.index(top) + 1].at(0.6), 0.5)]
    return studio.curve(*points, (vowels[-1].end + 0.04, -2.5))


def speak(text, manner):
    speech, rate, vowels = _synthesise(text.replace("*", ""), manner.pace / WARMTH)
    semitones = _melody(text, vowels, manner.lift)
    # A trace of the voice's own pitch keeps the small wobbles that consonants cause.
    speech = intonation.retuned(
        speech, rate, lambda time, own: PITCH / WARMTH * 2 ** (semitones(time) / 12) * (own / OWN_PITCH) ** 0.25)
    speech = studio.sox(studio.at_peak(speech, -6), f"speed {WARMTH} rate {studio.RATE} {POLISH}", rate)
    speech = studio.at_rms(studio.faded(studio.trimmed(speech, 36), 0.004, 0.02), LEVEL)
    return speech if studio.peak(speech) < studio.amplitude(-3) else studio.at_peak(speech, -3)


def _enter(name, text, manner):
    catalog.add(f"{name}.mp3", lambda: f"{text} {manner} {studio.digest(__file__, intonation.__file__)}",
                lambda _, path: studio.encode(speak(text, manner), path))


for _manner, _lines in LINES.items():
    for _name, _text in _lines.items():
        _enter(_name, _text, _manner)
