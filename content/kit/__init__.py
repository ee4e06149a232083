"""Painters that the pictures share. Each returns SVG in points, y down, around its own origin."""
