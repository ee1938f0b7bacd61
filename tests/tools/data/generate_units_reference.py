#!/usr/bin/env python3
"""Writes units_reference.txt: every cell of the Conversion tab's six converters as Debian's
GNU units (2.22) converts it.

Each output line is
    <converter> <source unit> <target unit> <input> <result>
with the unit keys the tests use. The five linear converters convert an input of 1 (the
cell's factor); the temperature converter, whose cells add offsets, converts 0, 37, 100 and
300, and -40 from Celsius and Fahrenheit (kelvins below 0 do not exist). Run once; the tests read the file and never call units."""
import os
import subprocess

# Key of each unit (as the tests name it) and its GNU units expression.
CONVERTERS = {
    "temperature": [("degC", "tempC"), ("degF", "tempF"), ("K", "tempK")],
    "volume": [("pt", "brpint"), ("gal", "brgallon"), ("L", "liter")],
    "distance": [("mi", "mile"), ("km", "km"), ("in", "inch"), ("ft", "ft"), ("yd", "yard"),
                 ("mm", "mm"), ("m", "m"), ("cm", "cm")],
    "weight": [("oz", "oz"), ("g", "g"), ("lb", "lb"), ("kg", "kg"), ("t", "tonne"), ("st", "stone")],
    "velocity": [("mph", "mph"), ("kph", "km/hr"), ("fps", "ft/s"), ("mps", "m/s"), ("kn", "knot"),
                 ("Ma", "mach")],
    "area": [("mi2", "mile^2"), ("km2", "km^2"), ("ft2", "ft^2"), ("m2", "m^2"), ("in2", "in^2"),
             ("yd2", "yd^2"), ("acr", "acre"), ("Ha", "hectare")],
}
TEMPERATURE_INPUTS = ["-40", "0", "37", "100", "300"]


def units(have, want):
    text = subprocess.run(["units", "--terse", "--digits", "15", have, want],
                          check=True, capture_output=True, text=True,
                          env={"LC_ALL": "C", "PATH": os.environ["PATH"]}).stdout
    return text.strip()


here = os.path.dirname(os.path.abspath(__file__))
version = subprocess.run(["units", "--version"], check=True, capture_output=True, text=True).stdout.splitlines()[0]
with open(os.path.join(here, "units_reference.txt"), "w", newline="\n") as out:
    out.write(f"# {version}: converter source target input result\n")
    for converter, unit_list in CONVERTERS.items():
        for source, have in unit_list:
            for target, want in unit_list:
                if converter == "temperature":
                    for value in TEMPERATURE_INPUTS:
                        if source == "K" and value.startswith("-"):
                            continue
                        out.write(f"{converter} {source} {target} {value} {units(f'{have}({value})', want)}\n")
                else:
                    out.write(f"{converter} {source} {target} 1 {units('1 ' + have, want)}\n")
