"""Voices, effects and music."""
