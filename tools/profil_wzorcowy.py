#!/usr/bin/env python3
"""Reference levels along the ground and tilts for rings, worked out without the program's code.

The same model as the program's, computed another way: straight from the distance along
the ground (the program works in the angle below the horizontal and uses the shape of the
curve); the strongest point, the margins' ends and each tilt's weakest point in a ring are
found on a dense grid of distances and then refined (golden section for extremes,
bisection for crossings). Nothing here knows where the curve's pieces meet.

    level(d) = -min(12 * ((theta - P) / S)**2, 30) - 20 * log10(sqrt(d**2 + (H - HR)**2))
    theta    = atan((H - HR) / d) in degrees

relative to the highest level over d >= 0. Only the standard library is used.

    python3 tools/profil_wzorcowy.py FILE      # the cases and their answers, tab-separated

Lines of FILE:
    profil H P S HR  then 'blad NAME' or: best, 3 dB from, to, 10 dB from, to, then
                     'przy' and the near-mast stretch within 3 dB and 10 dB ('-' for none),
                     then 'poziomy' and pairs distance=level
    pierscien H S HR R1 R2  then 'blad NAME' or: P, level at R1, at R2, the weakest
"""
import functools
import math
import sys

PROFILE_CASES = [
    # H, P, S, HR
    (30, 10, 6, 0),     # the window's own example
    (30, 10, 7, 0),     # a half degree in the edges
    (30, 0, 6, 0),      # P = 0: the outer edge above the horizontal
    (30, 90, 6, 0),     # P = 90: straight down
    (30, 90, 180, 0),
    (30, 10, 6, 29),    # HR = H - 1
    (30, 10, 6, 2),
    (30, 0, 2, 0),      # the mast's foot stronger than the beam
    (30, 3, 2, 0),
    (999, 3, 2, 0),
    (999, 45, 90, 10),
    (1, 0, 1, 0),
    (1, 1, 1, 0),
    (100, 0, 180, 0),
    (5, 89, 1, 0),
    (30, 2, 60, 0),
    (60, 20, 10, 0),
    (999, 0, 180, 998),
    (30, 10, 0, 0),     # S = 0: the pattern divides by S
    (30, 10, 6, 30),    # HR = H
    (0, 10, 6, 0),      # H = 0 = HR
    (30, 10, 6, 31),
]

RING_CASES = [
    # H, S, HR, R1, R2
    (30, 6, 0, 200, 400),
    (30, 6, 0, 300, 300),    # R1 = R2
    (30, 6, 0, 0, 0),        # the mast's foot alone
    (30, 6, 0, 0, 1000),
    (30, 2, 0, 0, 0),        # every tilt that puts its best at the mast's foot ties: the smallest
    (30, 2, 0, 0, 20),
    (30, 6, 0, 2999, 5000),  # just inside the last ray's reach
    (30, 6, 0, 3000, 4000),  # beyond every ray
    (30, 6, 29, 3000, 4000), # beyond them for a receiver a metre below the antenna
    (30, 6, 29, 5, 50),
    (30, 6, 0, 400, 200),    # R1 > R2
    (30, 0, 0, 100, 200),    # S = 0
    (30, 6, 30, 100, 200),   # HR = H
    (999, 90, 0, 10, 50000),
    (10, 180, 0, 0, 999),
    (50, 10, 2, 100, 1000),
    (1, 1, 0, 0, 99),
    (120, 15, 5, 150, 1200),
    (40, 8, 0, 50, 60),
]


def geometry(d, h):
    """What the level at distance d takes from where the point is and not from the beam:
    the angle below the horizontal in degrees, and the loss to the distance."""
    return math.degrees(math.atan2(h, d)), 20.0 * math.log10(math.sqrt(d * d + h * h))


def pattern_level(theta, loss, p, s):
    return -min(12.0 * ((theta - p) / s) ** 2, 30.0) - loss


def level(d, h, p, s):
    return pattern_level(*geometry(d, h), p, s)


def levels(points, p, s):
    """level() at each of the points, given as their geometry(): the same sums, with
    min(x, 30.0) spelt out (it is x unless 30.0 < x), which is most of the time here."""
    out = []
    for theta, loss in points:
        x = 12.0 * ((theta - p) / s) ** 2
        out.append(-(30.0 if 30.0 < x else x) - loss)
    return out


@functools.lru_cache(maxsize=None)
def grid(h, ratio):
    """0, then distances growing by `ratio` from h/10000 to 2000 h: beyond that the level is
    more than 30 dB below the mast's foot, which is never more than 30 dB below the best.
    With each distance's geometry(), which every tilt and beam width on the grid shares."""
    d = [0.0]
    x = h * 1e-4
    while x < 2000.0 * h:
        d.append(x)
        x *= ratio
    d.append(2000.0 * h)
    return tuple(d), tuple(geometry(x, h) for x in d)


def golden(f, a, b, biggest):
    """The extreme of f on [a, b] by golden section, and its value."""
    g = (math.sqrt(5.0) - 1.0) / 2.0
    sign = 1.0 if biggest else -1.0
    c, e = b - g * (b - a), a + g * (b - a)
    fc, fe = sign * f(c), sign * f(e)
    for _ in range(200):
        if b - a <= 1e-13 * max(1.0, abs(b)):
            break
        if fc > fe:
            b, e, fe = e, c, fc
            c = b - g * (b - a)
            fc = sign * f(c)
        else:
            a, c, fc = c, e, fe
            e = a + g * (b - a)
            fe = sign * f(e)
    x = (a + b) / 2.0
    cands = [(f(x), x), (f(a), a), (f(b), b)]
    return (max if biggest else min)(cands)


def bisect(f, a, b):
    fa = f(a)
    for _ in range(300):
        m = (a + b) / 2.0
        if m <= a or m >= b:
            break
        if (f(m) >= 0.0) == (fa >= 0.0):
            a, fa = m, f(m)
        else:
            b = m
    return (a + b) / 2.0


@functools.lru_cache(maxsize=None)
def strongest(h, p, s, ratio=1.0005):
    f = lambda d: level(d, h, p, s)
    ds, points = grid(h, ratio)
    ls = tuple(levels(points, p, s))
    # the first of equal highest levels
    i = ls.index(max(ls))
    if i == 0:
        best, where = golden(f, 0.0, ds[1], True)
    else:
        best, where = golden(f, ds[i - 1], ds[min(i + 1, len(ds) - 1)], True)
    if f(0.0) >= best:
        best, where = f(0.0), 0.0
    return best, where, ds, ls


def stretches(h, p, s, best, ds, ls, margin):
    """Every stretch of distances within `margin` dB of the best, from the grid's sign changes."""
    thr = best - margin
    g = lambda d: level(d, h, p, s) - thr
    out, start = [], (0.0 if ls[0] >= thr else None)
    for k in range(1, len(ds)):
        inside_before, inside = ls[k - 1] >= thr, ls[k] >= thr
        if inside and not inside_before:
            start = bisect(g, ds[k - 1], ds[k])
        elif inside_before and not inside:
            out.append((start, bisect(g, ds[k - 1], ds[k])))
            start = None
    return out


def profile(h_mast, p, s, hr):
    if not hr < h_mast:
        return ["blad", "odbiornik"]
    if s == 0:
        return ["blad", "zerowa"]
    h = h_mast - hr
    best, where, ds, ls = strongest(h, p, s)
    row = [where]
    near = []
    for margin in (3.0, 10.0):
        st = stretches(h, p, s, best, ds, ls, margin)
        around = [x for x in st if x[0] - 1e-9 * max(1.0, where) <= where <= x[1] + 1e-9 * max(1.0, where)]
        assert len(around) == 1, (h_mast, p, s, hr, margin, st, where)
        row += [around[0][0], around[0][1]]
        others = [x for x in st if x is not around[0]]
        assert len(others) <= 1
        near.append(others[0] if others else None)
    row.append("przy")
    for x in near:
        row += ["-", "-"] if x is None else [x[0], x[1]]
    row.append("poziomy")
    checks = [0.0, 0.5, 1.0, 7.0, 10.0, 50.0, 100.0 * h, where, 2.0 * where + 1.0]
    for ray in (p + s / 2.0, float(p), p - s / 2.0):
        if 0.0 < ray < 90.0:
            checks.append(h / math.tan(math.radians(ray)))
    row += ["%r=%r" % (d, level(d, h, p, s) - best) for d in checks]
    return row


def ring(h_mast, s, hr, r1, r2):
    if not hr < h_mast:
        return ["blad", "odbiornik"]
    if s == 0:
        return ["blad", "zerowa"]
    if r1 > r2:
        return ["blad", "odwrocony"]
    h = h_mast - hr
    # Some ray of some tilt meets the plane in the ring, nearer than 100 (H - HR), where
    # the calculator stops counting coverage: a point of the ring that some tilt's beam,
    # P - S/2 to P + S/2 below the horizontal, points at.
    reach = min(r2, 100.0 * h)
    pts = [r1 + (reach - r1) * k / 1000.0 for k in range(1001)]
    pts = [d for d in pts if d < 100.0 * h]
    thetas = [math.degrees(math.atan2(h, d)) for d in pts]
    if not any(abs(theta - p) <= s / 2.0 for theta in thetas for p in range(91)):
        return ["blad", "poza"]
    n = 400
    xs = [r1 + (r2 - r1) * k / n for k in range(n + 1)]
    xs_points = [geometry(x, h) for x in xs]
    best_p = None
    for p in range(91):
        top = strongest(h, p, s, ratio=1.01)[0]
        f = lambda d: level(d, h, p, s) - top
        lo, hi = f(r1), f(r2)
        weakest = min(lo, hi)
        if r2 > r1:
            vs = [v - top for v in levels(xs_points, p, s)]
            # the first of equal lowest levels
            i = vs.index(min(vs))
            a, b = xs[max(i - 1, 0)], xs[min(i + 1, n)]
            weakest = min(weakest, golden(f, a, b, False)[0])
        if best_p is None or weakest > best_p[3] + 1e-9:
            best_p = (p, lo, hi, weakest)
    return list(best_p)


def text(v):
    return repr(v) if isinstance(v, float) else str(v)


def main():
    lines = []
    for c in PROFILE_CASES:
        lines.append("\t".join(["profil"] + [str(x) for x in c] + [text(v) for v in profile(*c)]))
    for c in RING_CASES:
        lines.append("\t".join(["pierscien"] + [str(x) for x in c] + [text(v) for v in ring(*c)]))
    out = "\n".join(lines) + "\n"
    if len(sys.argv) > 1:
        with open(sys.argv[1], "w") as f:
            f.write(out)
    else:
        sys.stdout.write(out)


if __name__ == "__main__":
    main()
