# A bundle of banknotes: a green brick of notes with paper edges, a printed top and a
# paper band with a gold seal. The pickup on the track and the bundles of the carried stack.
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import lowpoly as lp

lp.reset()
notes = lp.material("Notes", "#43b649")
paper = lp.material("NoteEdge", "#d9f2c9")
print_ = lp.material("NotePrint", "#2e8a3c")
band = lp.material("Band", "#fbf0c2")
seal = lp.material("Seal", "#f2b632")

parts = [
    lp.box("Notes", (0.70, 0.36, 0.20), (0, 0, 0), notes, bevel=0.015),
    # Paper edges: a pale slab a little inside the green, showing on the long sides.
    lp.box("Edges", (0.66, 0.372, 0.12), (0, 0, 0), paper),
    lp.box("PrintLeft", (0.20, 0.26, 0.01), (-0.21, 0, 0.103), print_),
    lp.box("PrintRight", (0.20, 0.26, 0.01), (0.21, 0, 0.103), print_),
    lp.box("Band", (0.15, 0.38, 0.215), (0, 0, 0), band, bevel=0.01),
    lp.cylinder("Seal", 0.055, 0.012, (0, 0, 0.112), seal, sides=10),
]
lp.join("MoneyBundle", parts)
lp.export("MoneyBundle")
