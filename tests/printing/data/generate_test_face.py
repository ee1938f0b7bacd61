#!/usr/bin/python3
"""Writes test_face.ttf: a few letters of DejaVu Sans under a family name no computer has
("Orlenda Test Face"), for the tests that add a font to the running program. Run once with
Debian's python3-fonttools; the tests read the committed file.
    /usr/bin/python3 tests/printing/data/generate_test_face.py
"""
import os

from fontTools import subset
from fontTools.ttLib import TTFont

SOURCE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
FAMILY = "Orlenda Test Face"
HERE = os.path.dirname(os.path.abspath(__file__))

font = TTFont(SOURCE, recalcTimestamp=False)  # the same bytes at every run
options = subset.Options()
# The copyright (0) and licence (13, 14) notices go with the letters.
options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
subsetter = subset.Subsetter(options)
subsetter.populate(text="Example Font!")
subsetter.subset(font)
for record in font["name"].names:
    if record.nameID == 1:
        record.string = FAMILY
    elif record.nameID in (3, 4):
        record.string = FAMILY + " Book"
    elif record.nameID == 6:
        record.string = FAMILY.replace(" ", "") + "-Book"
font.save(os.path.join(HERE, "test_face.ttf"))
