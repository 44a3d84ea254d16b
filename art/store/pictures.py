"""Small picture toolkit for the store's and the leaderboard's PNGs: RGBA canvases with
anti-aliased polygons and discs (supersampled), a flat-shaded orthographic renderer for
models made of the engine's built-in shapes, and a PNG writer. Standard library only."""
import math
import struct
import zlib


class Canvas:
    """An RGBA float picture drawn at `ss` times its size and shrunk when saved."""

    def __init__(self, w, h, ss=3):
        self.w, self.h, self.ss = w, h, ss
        self.W, self.H = w * ss, h * ss
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(self.W * self.H)]

    def blend(self, i, c):
        p = self.px[i]
        a = c[3]
        inv = 1 - a
        out_a = a + p[3] * inv
        if out_a <= 0:
            return
        for k in range(3):
            p[k] = (c[k] * a + p[k] * p[3] * inv) / out_a
        p[3] = out_a

    def polygon(self, pts, color):
        """Fills a polygon given in picture units (y down)."""
        self.polygons([pts], color)

    def polygons(self, outlines, color):
        """Fills closed outlines together, even-odd: an outline inside another cuts a hole."""
        s = self.ss
        outlines = [[(x * s, y * s) for x, y in pts] for pts in outlines]
        corners = [p for pts in outlines for p in pts]
        y0 = max(0, int(math.floor(min(p[1] for p in corners))))
        y1 = min(self.H - 1, int(math.ceil(max(p[1] for p in corners))))
        for y in range(y0, y1 + 1):
            yc = y + 0.5
            xs = []
            for pts in outlines:
                n = len(pts)
                for i in range(n):
                    ax, ay = pts[i]
                    bx, by = pts[(i + 1) % n]
                    if (ay <= yc < by) or (by <= yc < ay):
                        xs.append(ax + (yc - ay) * (bx - ax) / (by - ay))
            xs.sort()
            for j in range(0, len(xs) - 1, 2):
                xa = max(0, int(math.ceil(xs[j] - 0.5)))
                xb = min(self.W - 1, int(math.floor(xs[j + 1] - 0.5)))
                row = y * self.W
                for x in range(xa, xb + 1):
                    self.blend(row + x, color)

    def disc(self, cx, cy, r, color, shade=None):
        """A filled circle; shade(dx, dy) in -1..1 may return a colour per point."""
        s = self.ss
        cx, cy, r = cx * s, cy * s, r * s
        for y in range(max(0, int(cy - r)), min(self.H, int(cy + r) + 1)):
            for x in range(max(0, int(cx - r)), min(self.W, int(cx + r) + 1)):
                dx, dy = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
                if dx * dx + dy * dy <= 1:
                    self.blend(y * self.W + x, shade(dx, dy) if shade else color)

    def rounded_rect(self, x0, y0, x1, y1, r, color):
        self.polygon(rounded_rect_points(x0, y0, x1, y1, r), color)

    def save(self, path):
        s = self.ss
        rows = []
        for y in range(self.h):
            row = bytearray([0])
            for x in range(self.w):
                acc = [0.0, 0.0, 0.0, 0.0]
                for yy in range(s):
                    base = (y * s + yy) * self.W + x * s
                    for xx in range(s):
                        p = self.px[base + xx]
                        acc[0] += p[0] * p[3]
                        acc[1] += p[1] * p[3]
                        acc[2] += p[2] * p[3]
                        acc[3] += p[3]
                a = acc[3] / (s * s)
                if acc[3] > 0:
                    rgb = [acc[k] / acc[3] for k in range(3)]
                else:
                    rgb = [0, 0, 0]
                row += bytes(int(max(0, min(1, v)) * 255 + 0.5) for v in rgb + [a])
            rows.append(bytes(row))
        write_png(path, self.w, self.h, b"".join(rows))


def rounded_rect_points(x0, y0, x1, y1, r, steps=8):
    pts = []
    for cx, cy, a0 in ((x1 - r, y0 + r, -90), (x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180)):
        for i in range(steps + 1):
            a = math.radians(a0 + 90 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    pts = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / n)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def write_png(path, w, h, raw):
    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


# --- a tiny renderer for models of built-in shapes -------------------------------------

def mat_mul(a, b):
    return [[sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)] for i in range(3)]


def mat_vec(m, v):
    return [m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2]]


def rot_axis(axis, deg):
    a = math.radians(deg)
    c, s = math.cos(a), math.sin(a)
    if axis == "x":
        return [[1, 0, 0], [0, c, -s], [0, s, c]]
    if axis == "y":
        return [[c, 0, s], [0, 1, 0], [-s, 0, c]]
    return [[c, -s, 0], [s, c, 0], [0, 0, 1]]


def euler(e):
    """The engine's order: Y * X * Z."""
    return mat_mul(rot_axis("y", e[1]), mat_mul(rot_axis("x", e[0]), rot_axis("z", e[2])))


def shape_faces(shape, segments=20):
    """Faces (lists of points) of a built-in shape in its own space."""
    if shape == "Cube":
        h = 0.5
        c = [(x, y, z) for x in (-h, h) for y in (-h, h) for z in (-h, h)]
        idx = [(0, 1, 3, 2), (4, 6, 7, 5), (0, 4, 5, 1), (2, 3, 7, 6), (0, 2, 6, 4), (1, 5, 7, 3)]
        return [[c[i] for i in f] for f in idx]
    if shape in ("Cylinder", "Capsule"):
        faces = []
        top = [(0.5 * math.cos(2 * math.pi * i / segments), 1, 0.5 * math.sin(2 * math.pi * i / segments))
               for i in range(segments)]
        if shape == "Capsule":
            top = [(x, 0.5, z) for x, _, z in top]
        bot = [(x, -y, z) for x, y, z in top]
        for i in range(segments):
            j = (i + 1) % segments
            faces.append([bot[i], bot[j], top[j], top[i]])
        faces.append(list(reversed(top)))
        faces.append(bot)
        return faces
    raise ValueError(shape)


def render_model(parts, size=128, yaw=-35, pitch=18, margin=0.1, light=(-0.4, 0.7, -0.6), root_rotation=(0, 0, 0)):
    """Draws parts ({shape, position, rotation, scale, color}) under a root rotation,
    orthographically, fitted into the picture. Flat shading from one light."""
    view = mat_mul(mat_mul(rot_axis("x", -pitch), rot_axis("y", yaw)), euler(root_rotation))
    ln = math.sqrt(sum(v * v for v in light))
    L = [v / ln for v in light]
    polys = []   # (depth, points2d, color)
    spheres = []
    for p in parts:
        R = euler(p.get("rotation", (0, 0, 0)))
        S = p.get("scale", (1, 1, 1))
        T = p["position"]

        def world(v, R=R, S=S, T=T):
            w = mat_vec(R, [v[0] * S[0], v[1] * S[1], v[2] * S[2]])
            return mat_vec(view, [w[0] + T[0], w[1] + T[1], w[2] + T[2]])

        if p["shape"] == "Sphere" or p["shape"] == "Capsule":
            # Spheres (and capsule ends) as shaded ellipses of their largest extent.
            ends = [(0, 0, 0)] if p["shape"] == "Sphere" else [(0, 0.5, 0), (0, -0.5, 0)]
            rad = 0.5 * (max(S) if p["shape"] == "Sphere" else max(S[0], S[2]))
            for e in ends:
                c = world(e)
                spheres.append((c[2], c, rad, p["color"]))
            if p["shape"] == "Sphere":
                continue
        for f in shape_faces(p["shape"]):
            pts = [world(v) for v in f]
            # Convex shapes about their origin: the face's centre lies along its normal.
            centre = world((0, 0, 0))
            mid = [sum(q[i] for q in pts) / len(pts) for i in range(3)]
            n = [mid[i] - centre[i] for i in range(3)]
            nl = math.sqrt(sum(x * x for x in n)) or 1
            n = [x / nl for x in n]
            if n[2] > 0.02:  # facing away (the camera looks along +z)
                continue
            depth = sum(q[2] for q in pts) / len(pts)
            lit = 0.45 + 0.55 * max(0.0, -(n[0] * L[0] + n[1] * L[1] + n[2] * L[2]))
            col = p["color"]
            polys.append((depth, [(q[0], q[1]) for q in pts], (col[0] * lit, col[1] * lit, col[2] * lit, col[3])))
    xs = [q[0] for _, pts, _ in polys for q in pts] + [c[0] + s * r for _, c, r, _ in spheres for s in (-1, 1)]
    ys = [q[1] for _, pts, _ in polys for q in pts] + [c[1] + s * r for _, c, r, _ in spheres for s in (-1, 1)]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    span = max(x1 - x0, y1 - y0)
    scale = size * (1 - 2 * margin) / span
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2

    def to_px(x, y):
        return size / 2 + (x - cx) * scale, size / 2 - (y - cy) * scale

    canvas = Canvas(size, size)
    items = [(d, "poly", pts, col) for d, pts, col in polys] + [(d, "sphere", c, (r, col)) for d, c, r, col in spheres]
    items.sort(key=lambda it: -it[0])  # far first
    for _, kind, geo, col in items:
        if kind == "poly":
            canvas.polygon([to_px(x, y) for x, y in geo], col)
        else:
            r, color = col
            px, py = to_px(geo[0], geo[1])

            def shade(dx, dy, color=color):
                dz = math.sqrt(max(0.0, 1 - dx * dx - dy * dy))
                lit = 0.45 + 0.55 * max(0.0, dx * L[0] - dy * L[1] - dz * L[2])
                return (color[0] * lit, color[1] * lit, color[2] * lit, color[3])

            canvas.disc(px, py, r * scale, color, shade)
    return canvas
