"""Bowls, pans, the stove and the crockery that a dish is served on."""
from catalog import picture
from kit import vessels
from kit.svg import at, local

picture("bowl.png", 408, 432, lambda: vessels.bowl(195, vessels.SKY))
picture("bowl_orange.png", 222, 232, lambda: vessels.bowl(104, "#ff9226", "#ffc98a"))
picture("bowl_purple.png", 222, 232, lambda: vessels.bowl(104, "#9a6cf0"))
picture("cr4_bowl.png", 240, 240, lambda: vessels.bowl(108, "#2fc4b2"))
picture("deep_pan.png", 432, 376, vessels.deep_pan)
picture("simple_pan.png", 486, 412, lambda: at(*local(486, 412, 312, 239), vessels.frying_pan()))
