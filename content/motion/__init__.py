"""Particle files and the clock skeleton (docs/formats.md)."""
