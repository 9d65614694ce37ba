#!/usr/bin/env python3
"""Generates exact ISO 8601 time stamps with offsets and their UTC form by
Python's datetime: one "input<TAB>expected" line each on standard output."""
import random
import sys
from datetime import datetime, timedelta, timezone

rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 71)
for _ in range(int(sys.argv[1])):
    year = rng.randint(2, 9998)
    moment = datetime(year, 1, 1) + timedelta(seconds=rng.randrange(365 * 86400))
    fraction = "".join(rng.choice("0123456789") for _ in range(rng.randint(0, 9)))
    minutes = rng.choice([0, rng.randint(-12 * 60, 14 * 60)])
    zone = timezone(timedelta(minutes=minutes))
    if minutes == 0 and rng.random() < 0.5:
        written_zone = "Z"
    else:
        sign = "-" if minutes < 0 else "+"
        written_zone = "%s%02d:%02d" % (sign, abs(minutes) // 60, abs(minutes) % 60)
    text = moment.strftime("%Y-%m-%dT%H:%M:%S").rjust(19, "0")
    text = "%04d%s" % (moment.year, text[4:])
    if fraction:
        text += "." + fraction
    text += written_zone
    utc = moment.replace(tzinfo=zone).astimezone(timezone.utc)
    digits = fraction
    while len(digits) > 3 and digits.endswith("0"):
        digits = digits[:-1]
    digits = digits.ljust(3, "0")
    print("%s\t%04d-%s.%sZ" % (text, utc.year, utc.strftime("%m-%dT%H:%M:%S"), digits))
