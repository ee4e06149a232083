"""One module for each group of pictures."""
