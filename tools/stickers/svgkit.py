"""A small drawing vocabulary for Peelworks art.

Every helper appends plain SVG elements that the game's rasteriser (nanosvg inside SDL_image)
understands: hex colours, path/rect/circle/ellipse/polygon/line, strokes, opacity, transforms and
linear gradients in user space. Nothing here uses text, clipping, masks, filters or <use>.

The house style: flat fills, a soft outline in a darker shade of the fill, a shade band on the
lower right of a shape and one small white highlight on the upper left.
"""

import math
import re

SW = 6  # outline width in a 256-unit sticker
INK = "#2E2438"  # eyes, mouths and the colour outlines lean towards


def num(v):
    """Numbers with at most one decimal, no trailing zeros: stable output, small files."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def _rgb(col):
    return int(col[1:3], 16), int(col[3:5], 16), int(col[5:7], 16)


def mix(a, b, t):
    """Blend hex colour a towards b by t (0..1)."""
    ra, ga, ba = _rgb(a)
    rb, gb, bb = _rgb(b)
    return "#%02X%02X%02X" % tuple(round(x + (y - x) * t) for x, y in ((ra, rb), (ga, gb), (ba, bb)))


def dark(col, t=0.55):
    return mix(col, INK, t)


def shadecol(col):
    return mix(col, INK, 0.2)


def light(col, t=0.45):
    return mix(col, "#FFFFFF", t)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        out.append(f'{k}="{num(v) if isinstance(v, (int, float)) else v}"')
    return " ".join(out)


_ARITY = {"M": 2, "L": 2, "H": 1, "V": 1, "C": 6, "S": 4, "Q": 4, "T": 2, "A": 7, "Z": 0}


def path_points(d):
    """Absolute-command path -> the points it names (end points and control points), for a bbox."""
    toks = re.findall(r"[A-Za-z]|-?\d*\.?\d+", d)
    pts, cmd, i, cur = [], None, 0, (0.0, 0.0)
    while i < len(toks):
        t = toks[i]
        if t.isalpha():
            cmd = t.upper()
            if t != cmd:
                raise ValueError("relative path commands are not used here: " + d)
            i += 1
            if cmd == "Z":
                continue
        n = _ARITY[cmd]
        vals = [float(x) for x in toks[i:i + n]]
        i += n
        if cmd == "H":
            cur = (vals[0], cur[1])
        elif cmd == "V":
            cur = (cur[0], vals[0])
        elif cmd == "A":
            cur = (vals[5], vals[6])
        else:
            for j in range(0, n, 2):
                pts.append((vals[j], vals[j + 1]))
            cur = (vals[-2], vals[-1])
            continue
        pts.append(cur)
    return pts


def star_points(cx, cy, R, r, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        a = math.radians(rot + i * 180 / n)
        rad = R if i % 2 == 0 else r
        pts.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return pts


def pts_str(pts):
    return " ".join(f"{num(x)},{num(y)}" for x, y in pts)


class Svg:
    def __init__(self, w=256, h=256):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._gid = 0

    # ---- raw output -------------------------------------------------------------------------
    def raw(self, s):
        self.body.append(s)

    def el(self, tag, **kw):
        self.body.append(f"<{tag} {attrs(**kw)}/>")

    def group(self, transform=None, opacity=None):
        self.body.append(f"<g {attrs(transform=transform, opacity=opacity)}>")

    def end(self):
        self.body.append("</g>")

    def gradient(self, x1, y1, x2, y2, stops):
        """A linear gradient in user space; returns the url() to fill with."""
        self._gid += 1
        gid = f"g{self._gid}"
        s = [f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" '
             f'{attrs(x1=x1, y1=y1, x2=x2, y2=y2)}>']
        for off, col in stops:
            s.append(f'<stop offset="{num(off * 100)}%" stop-color="{col}"/>')
        s.append("</linearGradient>")
        self.defs.append("".join(s))
        return f"url(#{gid})"

    def text(self):
        head = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
                f'viewBox="0 0 {self.w} {self.h}">')
        parts = [head]
        if self.defs:
            parts.append("<defs>" + "".join(self.defs) + "</defs>")
        parts.extend(self.body)
        parts.append("</svg>")
        return "\n".join(parts) + "\n"

    # ---- styled shapes ----------------------------------------------------------------------
    def _shape(self, tag, geom, bbox, col, shade=True, line=True, sw=SW, rot=None, hl=None,
               opacity=None, outline=None):
        x0, y0, x1, y1 = bbox
        w, h = max(x1 - x0, 1e-3), max(y1 - y0, 1e-3)
        base = f"rotate({num(rot[0])} {num(rot[1])} {num(rot[2])}) " if rot else ""
        if shade and w > 14 and h > 14:
            band = max(4.0, min(16.0, 0.13 * min(w, h)))
            sx, sy = 1 - band / w, 1 - band / h
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            self.el(tag, **geom, fill=shadecol(col), transform=base.strip() or None, opacity=opacity)
            inner = (f"{base}translate({num(cx - band / 2)} {num(cy - band / 2)}) "
                     f"scale({sx:.4f} {sy:.4f}) translate({num(-cx)} {num(-cy)})")
            self.el(tag, **geom, fill=col, transform=inner, opacity=opacity)
        else:
            self.el(tag, **geom, fill=col, transform=base.strip() or None, opacity=opacity)
        if hl:
            hx, hy, hrx, hry, ha = hl
            self.el("ellipse", cx=hx, cy=hy, rx=hrx, ry=hry, fill="#FFFFFF", opacity=0.5,
                    transform=f"{base}rotate({num(ha)} {num(hx)} {num(hy)})")
        if line:
            self.el(tag, **geom, fill="none", stroke=outline or dark(col), stroke_width=sw,
                    stroke_linejoin="round", transform=base.strip() or None)

    def circle(self, cx, cy, r, col, hl=True, **kw):
        if hl is True:
            h = (cx - 0.42 * r, cy - 0.45 * r, 0.26 * r, 0.15 * r, -40) if r > 12 else None
        else:
            h = hl or None
        self._shape("circle", dict(cx=cx, cy=cy, r=r), (cx - r, cy - r, cx + r, cy + r), col, hl=h, **kw)

    def ellipse(self, cx, cy, rx, ry, col, hl=True, rot=0, **kw):
        h = None
        if hl is True and min(rx, ry) > 12:
            h = (cx - 0.45 * rx, cy - 0.5 * ry, 0.24 * rx, 0.13 * ry, -35)
        elif hl not in (True, False, None):
            h = hl
        r = (rot, cx, cy) if rot else None
        self._shape("ellipse", dict(cx=cx, cy=cy, rx=rx, ry=ry), (cx - rx, cy - ry, cx + rx, cy + ry), col,
                    hl=h, rot=r, **kw)

    def rect(self, x, y, w, h, col, rx=0, hl=False, rot=None, **kw):
        hh = None
        if hl is True:
            hh = (x + 0.3 * w, y + min(10, 0.12 * h), 0.18 * w, min(4, 0.05 * h + 1.5), 0)
        elif hl:
            hh = hl
        self._shape("rect", dict(x=x, y=y, width=w, height=h, rx=rx or None), (x, y, x + w, y + h), col,
                    hl=hh, rot=rot, **kw)

    def poly(self, pts, col, **kw):
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self._shape("polygon", dict(points=pts_str(pts)), (min(xs), min(ys), max(xs), max(ys)), col, **kw)

    def path(self, d, col, **kw):
        pts = path_points(d)
        xs, ys = [p[0] for p in pts], [p[1] for p in pts]
        self._shape("path", dict(d=d), (min(xs), min(ys), max(xs), max(ys)), col, **kw)

    def blob(self, parts, col, shade=None, sw=SW):
        """Several shapes drawn as one: a shared outline around their union, then the fills.
        parts: ('c', cx, cy, r) | ('e', cx, cy, rx, ry[, rot]) | ('r', x, y, w, h, rx) | ('p', pts) | ('d', d)."""
        oc = dark(col)
        for layer in (0, 1):
            for p in parts:
                kw = dict(fill=oc, stroke=oc, stroke_width=2 * sw, stroke_linejoin="round") if layer == 0 \
                    else dict(fill=col)
                self._part(p, **kw)
        if shade:
            for p in shade:
                self._part(p, fill=shadecol(col))

    def _part(self, p, **kw):
        k = p[0]
        if k == "c":
            self.el("circle", cx=p[1], cy=p[2], r=p[3], **kw)
        elif k == "e":
            t = f"rotate({num(p[5])} {num(p[1])} {num(p[2])})" if len(p) > 5 else None
            self.el("ellipse", cx=p[1], cy=p[2], rx=p[3], ry=p[4], transform=t, **kw)
        elif k == "r":
            self.el("rect", x=p[1], y=p[2], width=p[3], height=p[4], rx=p[5] or None, **kw)
        elif k == "p":
            self.el("polygon", points=pts_str(p[1]), **kw)
        elif k == "d":
            self.el("path", d=p[1], **kw)

    def line(self, x1, y1, x2, y2, col, w=10, outline=True):
        """A thick coloured bar with round ends and its own outline."""
        if outline:
            self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=dark(col), stroke_width=w + SW,
                    stroke_linecap="round")
        self.el("line", x1=x1, y1=y1, x2=x2, y2=y2, stroke=col, stroke_width=w, stroke_linecap="round")

    def stroke(self, d, col=INK, w=5, opacity=None):
        """An open line (mouths, seams, whiskers)."""
        self.el("path", d=d, fill="none", stroke=col, stroke_width=w, stroke_linecap="round",
                stroke_linejoin="round", opacity=opacity)

    def thick(self, d, col, w=12):
        """A thick open curve with an outline (handles, stems, strings)."""
        self.el("path", d=d, fill="none", stroke=dark(col), stroke_width=w + SW, stroke_linecap="round",
                stroke_linejoin="round")
        self.el("path", d=d, fill="none", stroke=col, stroke_width=w, stroke_linecap="round",
                stroke_linejoin="round")

    def dot(self, cx, cy, r, col, opacity=None):
        self.el("circle", cx=cx, cy=cy, r=r, fill=col, opacity=opacity)

    def oval(self, cx, cy, rx, ry, col, opacity=None, rot=0):
        t = f"rotate({num(rot)} {num(cx)} {num(cy)})" if rot else None
        self.el("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=col, opacity=opacity, transform=t)

    def flat(self, pts, col, opacity=None):
        self.el("polygon", points=pts_str(pts), fill=col, opacity=opacity)

    def flatpath(self, d, col, opacity=None):
        self.el("path", d=d, fill=col, opacity=opacity)

    # ---- faces ------------------------------------------------------------------------------
    def eye(self, cx, cy, r=8):
        self.dot(cx, cy, r, INK)
        self.dot(cx - r * 0.35, cy - r * 0.4, r * 0.38, "#FFFFFF")

    def face(self, cx, cy, s=1.0, cheeks=True, mouth=True, gap=20):
        self.eye(cx - gap * s, cy, 7.5 * s)
        self.eye(cx + gap * s, cy, 7.5 * s)
        if cheeks:
            self.oval(cx - (gap + 11) * s, cy + 13 * s, 7 * s, 4.5 * s, "#FF7B9C", opacity=0.55)
            self.oval(cx + (gap + 11) * s, cy + 13 * s, 7 * s, 4.5 * s, "#FF7B9C", opacity=0.55)
        if mouth:
            self.stroke(f"M{num(cx - 8 * s)} {num(cy + 12 * s)} Q{num(cx)} {num(cy + 20 * s)} "
                        f"{num(cx + 8 * s)} {num(cy + 12 * s)}", INK, max(3, 4 * s))
