"""The particle files. docs/formats.md explains the keys, and pictures/specks.py draws the textures."""
import plistlib

from catalog import text_file


def system(name, texture, **settings):
    text_file(name, lambda: plistlib.dumps({"texture": texture, **settings}).decode())


# Bursts, which end by themselves. Drag lets stars leap out, hang in the air and drift down.

system("starSuccess.plist", "speck_star.png", burst=12, rate=30, duration=.1, life=1.2, lifeSpread=.25,
       areaWidth=20, areaHeight=20, angleSpread=180, speed=800, speedSpread=200, drag=3.6, gravityY=-170,
       startSize=96, endSize=34, sizeSpread=22, rotationSpread=180, spinSpread=260, fadeIn=.05, fadeOut=.12)

system("success.plist", "speck_star.png", burst=18, duration=0, life=.9, lifeSpread=.15,
       areaWidth=90, areaHeight=90, angleSpread=180, speed=560, speedSpread=160, drag=3.4, gravityY=-120,
       startSize=96, endSize=24, sizeSpread=20, rotationSpread=180, spinSpread=240, fadeIn=.06, fadeOut=.12)

system("comp_star.plist", "speck_candy_star.png", burst=26, rate=50, duration=.3, life=.8, lifeSpread=.15,
       areaWidth=90, areaHeight=90, angleSpread=180, speed=560, speedSpread=220, drag=3, gravityY=-160,
       startSize=48, endSize=22, sizeSpread=14, rotationSpread=180, spinSpread=300, fadeIn=.06,
       colors=["#ffe14d", "#ff8fb0", "#6fd8ff", "#8df08a", "#c5a3ff", "#ffffff"])

system("biting.plist", "speck_crumb.png", burst=16, duration=0, life=.55, lifeSpread=.15,
       areaWidth=56, areaHeight=44, angleSpread=100, speed=190, speedSpread=100, gravityY=-1000,
       startSize=22, endSize=13, sizeSpread=7, rotationSpread=180, spinSpread=400,
       colors=["#ffffff", "#ffe6bd", "#e8b784"])

# Streams. Each particle dies where it meets the bowl or the pan, 160 to 200 points below the tool's mouth.

# Bags and the jug: the system's rotation cancels the tool's tilt, so these angles are those on screen.
system("pourFlour.plist", "speck_flour.png", rate=120, life=.62, lifeSpread=.07, areaWidth=12, areaHeight=24,
       angle=218, angleSpread=9, speed=135, speedSpread=20, gravityY=-640,
       startSize=27, endSize=46, sizeSpread=6, rotationSpread=180, spinSpread=90, fadeIn=.04, fadeOut=.22)

system("waterjug.plist", "speck_water.png", rate=90, life=.54, lifeSpread=.04, areaWidth=5, areaHeight=5,
       angle=246, angleSpread=3.5, speed=150, speedSpread=10, gravityY=-800, alignToFlight=True,
       startSize=17, endSize=28, sizeSpread=3, opacity=.9, fadeIn=.05, fadeOut=.12)

# Shakers emit for only 0.2 s at a time, hence the opening bursts. Both files also run on a level spoon.
# A tipped shaker turns this one 50 or 60 degrees towards the bowl on its left.
system("pepper.plist", "p_pepper.png", burst=8, rate=110, life=.58, lifeSpread=.08, areaWidth=32, areaHeight=8,
       angle=272, angleSpread=19, speed=240, speedSpread=50, gravityY=-620,
       startSize=24, endSize=36, sizeSpread=5, rotationSpread=180, spinSpread=160, fadeOut=.2)

# A tipped shaker leaves this one upright.
system("pour_sugar.plist", "speck_sugar.png", burst=8, rate=100, life=.58, lifeSpread=.08, areaWidth=26, areaHeight=14,
       angle=255, angleSpread=26, speed=140, speedSpread=50, gravityY=-680,
       startSize=24, endSize=38, sizeSpread=5, rotationSpread=180, spinSpread=160, fadeOut=.2)

# Seven of these run together, each with its own vegetable.
system("butterParticle.plist", "p_potato.png", rate=4, life=.6, lifeSpread=.12, areaWidth=110, areaHeight=60,
       angle=270, angleSpread=45, speed=125, speedSpread=110, gravityY=-620,
       startSize=48, endSize=42, sizeSpread=5, rotationSpread=180, spinSpread=220, fadeIn=.08, fadeOut=.15)

# The pan. Both are shown at 0.2 to 0.6 of the sizes here.

system("fry_oil.plist", "speck_bubble.png", rate=70, life=.55, lifeSpread=.25, areaWidth=450, areaHeight=450,
       angleSpread=180, speed=16, speedSpread=16, startSize=16, endSize=42, sizeSpread=10, fadeIn=.15, fadeOut=.15)

system("smoke1.plist", "speck_steam.png", rate=3.5, life=2.5, lifeSpread=.4, areaWidth=280, areaHeight=70,
       angleSpread=8, speed=175, speedSpread=30, startSize=90, endSize=190, sizeSpread=20,
       rotationSpread=14, spinSpread=10, opacity=.6, fadeIn=.3, fadeOut=.45)
