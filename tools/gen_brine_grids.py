#!/usr/bin/env python3
"""Generates the property grids of the six built-in brines.

Writes quendal/data/{Tyfocor,TyfocorL,Tyfoxit,AntifrogenN,AntifrogenL,
AntifrogenKF}Grids.inc from the Melinder (2010) reference correlations in the
coolant reference folder (default: tools/data/coolants in the repository).
Plain python3, standard library only. The build never runs this script; its
output is committed, and tools/check_coolant_grids.sh compares a rerun with it.

Construction, per grid column c with its fixed 20 degC value v20(c):
  1. x* = the reference mass fraction whose density at 20 degC equals the
     brine's fixed 20 degC density at c (bisection on [xmin, xmax], clamped).
     A column that is not on the density axis takes its 20 degC density from
     the fixed density row, interpolated with the library's 1-D rule.
  2. v(T, c) = v20(c) * ref(T, x*) / ref(20 degC, x*), each property from its
     own correlation; kinematic viscosity of the reference is eta / rho.
  3. Above the reference's Tmax the ratio continues through the two in-range
     grid temperatures nearest Tmax: linear in T for density, heat capacity
     and conductivity, ln(nu) linear in 1/T (kelvin) for viscosity.
  4. Listed cells (20 degC rows, TyfocorL's 25 % density column, 0 degC
     density and heat capacity of the Antifrogen 0 % columns) are written
     exactly as listed.

The script aborts instead of writing a non-finite or non-positive cell, and
prints every generated cell with 7 significant digits so that a rerun
reproduces the committed files byte for byte.

Usage: gen_brine_grids.py [--data DIR] [--out DIR]
"""

import argparse
import json
import math
import os
import sys

REPO = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_OUT = os.path.join(REPO, "quendal", "data")


def default_data():
    """The reference folder kept in the repository."""
    return os.path.join(REPO, "tools", "data", "coolants")


K0 = 273.15
PROPS = ("Rho", "Cp", "Lambda", "Nue")
REF_KEY = {"Rho": "density", "Cp": "specific_heat", "Lambda": "conductivity"}
UNITS = {
    "Rho": "density, kg/m3",
    "Cp": "specific heat capacity, J/(kg K)",
    "Lambda": "thermal conductivity, W/(m K)",
    "Nue": "kinematic viscosity, m2/s",
}


def fail(msg):
    sys.stderr.write("gen_brine_grids: " + msg + "\n")
    sys.exit(1)


def steps(first, last, step):
    return list(range(first, last + (1 if step > 0 else -1), step))


def split(text):
    return text.split()


# --- Data sets: axes and listed values, typed as they are listed. -----------
# Listed values are kept as text and written unchanged.

T_TYFOCOR = steps(-50, 120, 10)
T_N = steps(-60, 150, 10)
T_L = steps(-50, 150, 10)
T_KF_5 = [-53] + steps(-50, 30, 5)
T_KF_10 = [-53] + steps(-50, 30, 10)

X_N_RHO = [100, 65, 60, 52, 44, 39, 34, 27, 20, 0]
X_N_CP = [100, 80, 60, 52, 44, 34, 20, 0]
X_N_NUE = [100, 65, 60, 52, 44, 39, 34, 20, 0]
X_L_RHO = [100, 57, 47, 38, 25, 16, 0]
X_L_CP = [100, 80, 57, 47, 38, 25, 16, 0]
X_KF_RHO = [100, 95, 85, 69, 51, 32, 0]
X_KF_CP = [100, 85, 69, 51, 32, 0]


def grids(t_rho, x_rho, t_cp, x_cp, t_nue, x_nue, rho, cp, lam, nue):
    return {
        "Rho": (t_rho, x_rho, split(rho)),
        "Cp": (t_cp, x_cp, split(cp)),
        "Lambda": (t_cp, x_cp, split(lam)),
        "Nue": (t_nue, x_nue, split(nue)),
    }


X_TYFOCOR = [58, 55, 50, 45, 40, 35, 30, 25, 20]
X_TYFOCORL = steps(60, 25, -5)
X_TYFOXIT = steps(96, 40, -4)
T_TYFOXIT = steps(-60, 40, 10)

DATA_SETS = [
    {
        "name": "Tyfocor",
        "title": "Tyfocor (ethylene glycol brine)",
        "ref": "MEG",
        "grids": grids(
            T_TYFOCOR, X_TYFOCOR, T_TYFOCOR, X_TYFOCOR, T_TYFOCOR, X_TYFOCOR,
            "1083 1079 1072 1066 1059 1052 1044 1037 1029",
            "3190 3230 3310 3440 3570 3720 3850 3920 3980",
            "0.368 0.376 0.391 0.41 0.429 0.448 0.467 0.489 0.511",
            "5.57e-6 4.96e-6 4.11e-6 3.62e-6 3.19e-6 2.72e-6 2.34e-6 2.07e-6 1.83e-6"),
        "fixed": [],
    },
    {
        "name": "TyfocorL",
        "title": "TyfocorL (propylene glycol brine)",
        "ref": "MPG",
        "grids": grids(
            T_TYFOCOR, X_TYFOCORL, T_TYFOCOR, X_TYFOCORL, T_TYFOCOR, X_TYFOCORL,
            "1053 1050 1047 1043 1039 1034 1029 1024",
            "3280 3380 3480 3580 3680 3770 3850 3930",
            "0.319 0.336 0.353 0.37 0.387 0.406 0.425 0.447",
            "8.47e-6 7.17e-6 6.08e-6 5.12e-6 4.28e-6 3.64e-6 3.09e-6 2.55e-6"),
        # The whole 25 % density column is listed.
        "fixed": [("Rho", t, 25, v) for t, v in zip(T_TYFOCOR, split(
            "1032 1034 1034 1034 1033 1031 1028 1024 1020 1015 1010 1004 997 991 984 977 970 963"))],
        "check_column": ("Rho", 25, -50, 100, 0.004),
    },
    {
        "name": "Tyfoxit",
        "title": "Tyfoxit (potassium acetate brine)",
        "ref": "MKA",
        "grids": grids(
            T_TYFOXIT, X_TYFOXIT, T_TYFOXIT, X_TYFOXIT, T_TYFOXIT, X_TYFOXIT,
            " ".join(str(v) for v in steps(1240, 1100, -10)),
            "2949 2992 3034 3077 3120 3162 3205 3248 3290 3333 3376 3418 3461 3504 3546",
            "0.4422 0.4486 0.4549 0.4613 0.4677 0.474 0.4804 0.4868 0.4932 0.4995 "
            "0.5059 0.5123 0.5187 0.525 0.5314",
            "3.7e-6 3.4e-6 3.2e-6 3.0e-6 2.8e-6 2.7e-6 2.5e-6 2.4e-6 2.2e-6 2.1e-6 "
            "2.0e-6 2.2e-6 1.8e-6 1.8e-6 1.7e-6"),
        "fixed": [],
        "notes": ["The listed viscosity at 52 % and 20 degC (2.2e-6, above its",
                  "neighbours 2.0e-6 and 1.8e-6) is kept as listed; its column",
                  "inherits the bump at every temperature."],
    },
    {
        "name": "AntifrogenN",
        "title": "Antifrogen N (ethylene glycol brine)",
        "ref": "MEG",
        "grids": grids(
            T_N, X_N_RHO, T_N, X_N_CP, T_N, X_N_NUE,
            "1126.0 1084.7 1078.8 1068.5 1057.5 1049.9 1044.1 1036.6 1026.2 998.4",
            "2380.6 2813.4 3139.0 3285.0 3443.0 3650.4 3918.4 4183.6",
            "0.2853 0.34135 0.3919 0.41058 0.43145 0.46221 0.51274 0.59974",
            "1.287034e-5 6.09752e-6 5.12997e-6 4.18516e-6 3.32622e-6 2.85885e-6 "
            "2.4579e-6 1.73192e-6 1.00309e-6"),
        "fixed": [("Rho", 0, 0, "1000.0"), ("Cp", 0, 0, "4217.4")],
    },
    {
        "name": "AntifrogenL",
        "title": "Antifrogen L (propylene glycol brine)",
        "ref": "MPG",
        "grids": grids(
            T_L, X_L_RHO, T_L, X_L_CP, T_L, X_L_RHO,
            "1063.9 1043.8 1039.2 1032.7 1020.8 1012.5 998.4",
            "2475.9 2905.3 3411.3 3604.3 3764.1 3947.3 4047.1 4183.6",
            "0.21417 0.28381 0.35749 0.39231 0.42794 0.48219 0.52591 0.59974",
            "1.68e-5 7.71904e-6 5.61167e-6 4.0478e-6 2.35961e-6 1.57184e-6 1.00309e-6"),
        "fixed": [("Rho", 0, 0, "1000.0"), ("Cp", 0, 0, "4217.4")],
    },
    {
        "name": "AntifrogenKF",
        "title": "Antifrogen KF (potassium formate brine)",
        "ref": "MKF",
        "grids": grids(
            T_KF_5, X_KF_RHO, T_KF_10, X_KF_CP, T_KF_5, X_KF_RHO,
            "1349.6 1334.0 1302.2 1249.2 1187.6 1120.1 998.4",
            "2616.9 2732.3 2899.7 3130.4 3380.0 4183.6",
            "0.47832 0.49868 0.51872 0.54285 0.57197 0.59974",
            "2.08668e-6 1.93881e-6 1.71397e-6 1.46052e-6 1.24785e-6 1.11773e-6 1.00309e-6"),
        "fixed": [("Rho", 0, 0, "1000.0"), ("Cp", 0, 0, "4217.4")],
    },
]


# --- Reference correlations --------------------------------------------------

class Reference:
    def __init__(self, path):
        with open(path, encoding="utf-8") as f:
            d = json.load(f)
        self.name = d["name"]
        self.tbase = float(d["Tbase"])
        self.xbase = float(d["xbase"])
        self.tmin = float(d["Tmin"])
        self.tmax = float(d["Tmax"])
        self.xmin = float(d["xmin"])
        self.xmax = float(d["xmax"])
        self.corr = {}
        for key in ("density", "specific_heat", "conductivity", "viscosity"):
            p = d[key]
            if p["type"] not in ("polynomial", "exppolynomial"):
                fail("%s %s: unknown type %r" % (self.name, key, p["type"]))
            self.corr[key] = (p["type"], [[float(v) for v in row] for row in p["coeffs"]])
        rho0 = self.eval("density", K0 + 20.0, 0.0)
        if not 997.0 <= rho0 <= 999.0:
            fail("%s: density of water at 20 degC is %g (coefficients transposed?)"
                 % (self.name, rho0))

    def eval(self, key, t_k, x):
        kind, c = self.corr[key]
        dt = t_k - self.tbase
        dx = x - self.xbase
        s = 0.0
        for i, row in enumerate(c):
            for j, v in enumerate(row):
                s += v * dt ** i * dx ** j
        return math.exp(s) if kind == "exppolynomial" else s

    def prop(self, p, t_c, x):
        t_k = t_c + K0
        if p == "Nue":
            return self.eval("viscosity", t_k, x) / self.eval("density", t_k, x)
        return self.eval(REF_KEY[p], t_k, x)

    def mass_fraction(self, rho20):
        """Mass fraction whose 20 degC density is rho20, clamped to [xmin, xmax]."""
        f = lambda x: self.eval("density", K0 + 20.0, x) - rho20
        lo, hi = self.xmin, self.xmax
        flo, fhi = f(lo), f(hi)
        if flo >= 0.0:
            return lo
        if fhi <= 0.0:
            return hi
        for _ in range(200):
            mid = 0.5 * (lo + hi)
            if mid <= lo or mid >= hi:
                break
            if f(mid) < 0.0:
                lo = mid
            else:
                hi = mid
        return 0.5 * (lo + hi)


# --- The library's 1-D interpolation rule (cubic through a sliding window) ---

def interpolate(axis, values, q):
    n = len(axis)
    e = -1.0 if axis[-1] < axis[0] else 1.0
    if e * (axis[0] - q) > 0 or e * (q - axis[-1]) > 0 or n < 2:
        return values[-1] if e * (q - axis[-1]) >= 0 else values[0]
    if n == 2:
        idx = [0, 1]
    elif n == 3:
        idx = [0, 1, 2]
    else:
        a = next((k for k in range(2, n - 1) if e * (q - axis[k]) <= 0), n - 2)
        idx = [a - 2, a - 1, a, a + 1]
    p = [float(axis[k]) for k in idx] + [0.0] * (4 - len(idx))
    f = [float(values[k]) for k in idx] + [0.0] * (4 - len(idx))
    order = len(idx)

    def d(i, j):  # factor (p_i - p_j), 1 when it involves a point beyond the order
        return 1.0 if i >= order or j >= order else p[i] - p[j]

    def w(j):  # factor (q - p_j), 1 beyond the order
        return 1.0 if j >= order else q - p[j]

    t0 = f[0] * w(1) * w(2) * w(3) / (d(0, 1) * d(0, 2) * d(0, 3))
    t1 = f[1] * w(0) * w(2) * w(3) / (d(0, 1) * d(1, 2) * d(1, 3))
    t2 = f[2] * w(0) * w(1) * w(3) / (d(0, 2) * d(1, 2) * d(2, 3))
    t3 = f[3] * w(0) * w(1) * w(2) / (d(0, 3) * d(1, 3) * d(2, 3))
    return t0 - t1 + t2 - t3


# --- Construction ------------------------------------------------------------

def ratio_column(ref, p, temps, x):
    """ref(T, x) / ref(20 degC, x) on the grid temperatures, continued above Tmax."""
    base = ref.prop(p, 20.0, x)
    tmax_c = ref.tmax - K0
    inside = [t for t in temps if t <= tmax_c + 1e-9]
    if len(inside) < 2:
        fail("%s: fewer than two grid temperatures inside the reference range" % ref.name)
    t1, t2 = inside[-2], inside[-1]
    r1 = ref.prop(p, t1, x) / base
    r2 = ref.prop(p, t2, x) / base
    out = []
    for t in temps:
        if t < ref.tmin - K0 - 1e-9:
            fail("%s: grid temperature %g below the reference range" % (ref.name, t))
        if t <= tmax_c + 1e-9:
            out.append(ref.prop(p, t, x) / base)
        elif p == "Nue":
            a1, a2 = 1.0 / (t1 + K0), 1.0 / (t2 + K0)
            slope = (math.log(r2) - math.log(r1)) / (a2 - a1)
            out.append(math.exp(math.log(r2) + slope * (1.0 / (t + K0) - a2)))
        else:
            out.append(r2 + (r2 - r1) / (t2 - t1) * (t - t2))
    return out


def fmt_cell(p, v):
    """7 significant digits; viscosities always in exponent form."""
    return ("%.6e" if p == "Nue" else "%.7g") % v


def rho20_at(ds, c):
    _, x_rho, rho20 = ds["grids"]["Rho"]
    if c in x_rho:
        return float(rho20[x_rho.index(c)])
    return interpolate(x_rho, [float(v) for v in rho20], float(c))


def build(ds, ref):
    """Returns {prop: (temps, concs, rows of cell texts)} and the x* per column."""
    out = {}
    xstar = {}
    for p in PROPS:
        temps, concs, v20 = ds["grids"][p]
        if len(concs) != len(v20):
            fail("%s %s: %d listed values for %d concentrations"
                 % (ds["name"], p, len(v20), len(concs)))
        if 20 not in temps:
            fail("%s %s: no 20 degC row" % (ds["name"], p))
        cells = [[None] * len(concs) for _ in temps]
        values = [[None] * len(concs) for _ in temps]
        for j, c in enumerate(concs):
            x = ref.mass_fraction(rho20_at(ds, c))
            xstar[(p, c)] = x
            for i, r in enumerate(ratio_column(ref, p, temps, x)):
                values[i][j] = float(v20[j]) * r
                cells[i][j] = fmt_cell(p, values[i][j])
        for j, c in enumerate(concs):
            cells[temps.index(20)][j] = v20[j]
        for (fp, t, c, text) in ds["fixed"]:
            if fp == p:
                cells[temps.index(t)][concs.index(c)] = text
        check = ds.get("check_column")
        if check and check[0] == p:
            _, c, tlo, thi, tol = check
            j = concs.index(c)
            fixed = {t: float(v) for (fp, t, fc, v) in ds["fixed"] if fp == p and fc == c}
            for i, t in enumerate(temps):
                if tlo <= t <= thi and abs(values[i][j] / fixed[t] - 1.0) > tol:
                    fail("%s %s %g %%: generated %g at %g degC is more than %g %% from %g"
                         % (ds["name"], p, c, values[i][j], t, tol * 100, fixed[t]))
        for i, t in enumerate(temps):
            for j, c in enumerate(concs):
                v = float(cells[i][j])
                if not math.isfinite(v) or v <= 0.0:
                    fail("%s %s at %g degC, %g %%: cell %r is not a positive number"
                         % (ds["name"], p, t, c, cells[i][j]))
        out[p] = (temps, concs, cells)
    return out, xstar


# --- Output --------------------------------------------------------------------

def fmt_axis(vals):
    return ", ".join(str(v) for v in vals)


def render(ds, ref, data):
    lines = []
    add = lines.append
    add("// %sGrids.inc: property grids of %s." % (ds["name"], ds["title"]))
    add("// Generated by tools/gen_brine_grids.py from the reference correlations")
    add("// in tools/data/coolants (%s.json). Generated, do not edit." % ref.name)
    add("//")
    add("// Source: the aqueous-solution correlations of Melinder (2010), as published")
    add("// in CoolProp's incompressible-liquid data (MIT licence); not the maker's")
    add("// own data sheet. Each column is the listed 20 degC value scaled by the")
    add("// reference's temperature dependence at the mass fraction whose 20 degC")
    add("// density matches the column's; above the reference's upper temperature")
    add("// the ratio continues linearly in T (ln nu linearly in 1/T). The 20 degC")
    add("// rows and the other listed cells are stored exactly as listed; every")
    add("// other cell is approximate. Cells below the freezing curve only feed the")
    add("// interpolation near the limit.")
    for note in ds.get("notes", []):
        add("// " + note)
    for p in PROPS:
        temps, concs, cells = data[p]
        add("")
        add("// %s" % UNITS[p])
        add("constexpr int k%sRows = %d;" % (p, len(temps)))
        add("constexpr int k%sCols = %d;" % (p, len(concs)))
        add("constexpr double k%sT[k%sRows] = {%s};" % (p, p, fmt_axis(temps)))
        add("constexpr double k%sX[k%sCols] = {%s};" % (p, p, fmt_axis(concs)))
        add("constexpr double k%sZ[k%sRows][k%sCols] = {" % (p, p, p))
        width = max(len(s) for row in cells for s in row)
        for t, row in zip(temps, cells):
            body = ", ".join(s.rjust(width) for s in row)
            add("    {%s},  // %d degC" % (body, t))
        add("};")
    return "\n".join(lines) + "\n"


def main(argv):
    ap = argparse.ArgumentParser(description="Generate the brine property grids.")
    ap.add_argument("--data", default=default_data(), help="coolant reference folder")
    ap.add_argument("--out", default=DEFAULT_OUT, help="output folder")
    ap.add_argument("-v", "--verbose", action="store_true", help="print x* per column")
    args = ap.parse_args(argv)

    refs = {}
    texts = {}
    for ds in DATA_SETS:
        name = ds["ref"]
        if name not in refs:
            refs[name] = Reference(os.path.join(args.data, name + ".json"))
        data, xstar = build(ds, refs[name])
        if args.verbose:
            seen = sorted({c: x for (p, c), x in xstar.items()}.items(), reverse=True)
            print("%-13s %s" % (ds["name"], "  ".join("%g%%:%.4f" % cx for cx in seen)))
        texts[ds["name"]] = render(ds, refs[name], data)

    os.makedirs(args.out, exist_ok=True)
    for name, text in texts.items():
        with open(os.path.join(args.out, name + "Grids.inc"), "w", encoding="ascii", newline="\n") as f:
            f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
