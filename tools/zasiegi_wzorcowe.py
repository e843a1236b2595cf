#!/usr/bin/env python3
"""Reference ground distances and result texts, computed without the program's code.

Every step is done exactly (Decimal at 120 digits) and then rounded where the
calculator rounds: to the 64-bit-significand extended format or to double, to
nearest with ties to even. Only the standard library is used. Prints one C++
table row per case, the expected distances as hexadecimal floating-point literals.

    python3 tools/zasiegi_wzorcowe.py                   # distance table rows
    python3 tools/zasiegi_wzorcowe.py --teksty N [FILE] # N random settings and their six
                                                        # texts, tab-separated; the build
                                                        # writes them for test_wyniki
"""
from decimal import Decimal, getcontext
from fractions import Fraction
import functools
import math

getcontext().prec = 120


def pi():
    # Machin's formula; plenty for 120 digits.
    def arctan_inv(x):
        x = Decimal(x)
        term = 1 / x
        total, n, sign = term, 1, 1
        x2 = x * x
        while True:
            term /= x2
            n += 2
            sign = -sign
            t = term / n
            if t == 0 or abs(t) < Decimal(10) ** -118:
                break
            total += sign * t
        return total
    return 4 * (4 * arctan_inv(5) - arctan_inv(239))


PI = pi()


def round_bits(x, bits):
    """Round a Fraction to the nearest binary float with `bits` significand bits (ties to even)."""
    if x == 0:
        return Fraction(0)
    sign = -1 if x < 0 else 1
    n, d = abs(x.numerator), x.denominator
    # e such that 2^e <= n/d < 2^(e+1), in whole numbers
    e = n.bit_length() - d.bit_length()
    if (n << -e if e < 0 else n) < (d << e if e > 0 else d):
        e -= 1
    # n/d scaled to `bits` bits before the point: q and the remainder r/den
    k = bits - 1 - e
    num, den = (n << k, d) if k >= 0 else (n, d << -k)
    q, r = divmod(num, den)
    if 2 * r > den or (2 * r == den and q % 2 == 1):
        q += 1
    return sign * (Fraction(q, 1 << k) if k >= 0 else Fraction(q << -k))


def ext(x):
    return round_bits(x, 64)


def dbl(x):
    return round_bits(x, 53)


def tan_exact(x):
    d = Decimal(x.numerator) / Decimal(x.denominator)
    # reduce by pi
    k = (d / PI).to_integral_value()
    r = d - k * PI
    # tan via sin/cos series on the reduced argument
    def sin_cos(v):
        s, c = Decimal(0), Decimal(0)
        term = v
        n = 1
        while abs(term) > Decimal(10) ** -115:
            s += term
            term = -term * v * v / ((n + 1) * (n + 2))
            n += 2
        term = Decimal(1)
        n = 0
        while abs(term) > Decimal(10) ** -115:
            c += term
            term = -term * v * v / ((n + 1) * (n + 2))
            n += 2
        return s, c
    s, c = sin_cos(r)
    t = s / c
    return Fraction(t)


C = ext(Fraction(PI) / 180)


@functools.lru_cache(maxsize=None)
def tangent(a):
    """The calculator's tangent of a direction of `a` degrees, rounded to double."""
    t = dbl(tan_exact(ext(Fraction(a) * C)))
    return Fraction(0.01) if t == 0 else t


def distance(h, a):
    return dbl(abs(ext(Fraction(h) / tangent(a))))


def hexf(x):
    return float(x).hex()


def case(h, p, s):
    p = min(max(p, 0), 90)
    s = min(s, 180)
    inner = Fraction(0) - (p + Fraction(s, 2))
    central = -p
    outer = Fraction(0) - (p - Fraction(s, 2))
    return [distance(h, a) for a in (inner, central, outer)]


CASES = [
    (30, 10, 6), (30, 10, 7), (30, 0, 6), (30, 3, 6), (30, 87, 6), (30, 45, 0),
    (30, 90, 180), (0, 37, 11), (30, 2, 6), (30, 90, 6), (12, 7, 15), (999, 1, 0),
    (999, 0, 1), (999, 90, 180), (30, 10, -20), (1, 0, 0), (999, 89, 1), (2.5, 45, 0),
]

def reaches_ground(a):
    # strictly below the horizontal, modulo 360 degrees
    m = Fraction(a) % 360
    return 180 < m < 360


def round_half_even(x):
    q = math.floor(x)
    r = x - q
    if r > Fraction(1, 2) or (r == Fraction(1, 2) and q % 2 == 1):
        q += 1
    return q


def texts(h, p_in, s_in):
    """The six result texts for what the settings dialog can write (whole H, P, S)."""
    p = min(max(p_in, 0), 90)
    s = min(s_in, 180)
    dirs = [Fraction(0) - (p + Fraction(s, 2)), Fraction(-p), Fraction(0) - (p - Fraction(s, 2))]
    dist = [distance(h, a) for a in dirs]
    limit = 2 ** 63
    rounded = [round_half_even(d) if d < limit else None for d in dist]
    inf = float("inf")
    dw, dc, dz = [inf if r is None else r for r in rounded]
    hh = 100 * Fraction(h)
    def m(v):
        return f"{v} m"
    inner = "bez zasięgu" if (not reaches_ground(dirs[0]) or dw == inf or dw >= dc) else m(dw)
    central = "bez zasięgu" if (not reaches_ground(dirs[1]) or dc == inf or hh <= dc) else m(dc)
    outer = "brak zasiegu" if (not reaches_ground(dirs[2]) or dz == inf or dz <= dc or hh <= dz) else m(dz)
    return [f"{h} m", f"{p} stopni", f"{s} stopni", inner, central, outer]


if __name__ == "__main__":
    import sys
    if len(sys.argv) in (3, 4) and sys.argv[1] == "--teksty":
        import os
        import random
        rnd = random.Random(2026)
        n = int(sys.argv[2])
        lines = ["# H\tP\tS\tthe six texts; written by tools/zasiegi_wzorcowe.py --teksty " + str(n)]
        seen = set()
        i = 0
        while len(seen) < n:
            i += 1
            # whole settings as the dialog admits them: half as mounted in the field,
            # half anywhere, weighted towards the edges
            if i % 2 == 0:
                h, p, s = rnd.randint(1, 120), rnd.randint(0, 30), rnd.randint(0, 40)
            else:
                h = rnd.choice([0, 1, 2, 999, rnd.randint(0, 999), rnd.randint(0, 60)])
                p = rnd.choice([0, 90, rnd.randint(0, 99), rnd.randint(0, 999)])
                s = rnd.choice([0, 180, 2 * p, rnd.randint(0, 200), rnd.randint(0, 999)])
            if (h, p, s) in seen:
                continue
            seen.add((h, p, s))
            lines.append("\t".join([str(h), str(p), str(s)] + texts(h, p, s)))
        text = "\n".join(lines) + "\n"
        if len(sys.argv) == 3:
            sys.stdout.write(text)
        else:
            # whole or not at all: an interrupted run must not leave a short table
            # that a build would take as up to date
            target = sys.argv[3]
            with open(target + ".tmp", "w", encoding="utf-8", newline="\n") as f:
                f.write(text)
            os.replace(target + ".tmp", target)
        sys.exit(0)
    for h, p, s in CASES:
        d = case(Fraction(h), p, s)
        print(f'row "H={h} P={p} S={s}": {h}, {p}, {s}, {hexf(d[0])}, {hexf(d[1])}, {hexf(d[2])}'
              f'   // {float(d[0]):.9g} {float(d[1]):.9g} {float(d[2]):.9g}')
