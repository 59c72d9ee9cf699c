"""Where each sheet's drawing must turn pixels black: the sheets' records rasterised
the way a one-pixel line is drawn, for comparison with a screenshot."""

import functools
import json
import os
import subprocess

from session import SHEET_DUMP, SOURCE_DIR

TWIPS_PER_PIXEL = 15
GROUP_BUTTONS = {"Object": "VIEW OBJECT", "Front": "FRONT VIEW",
                 "Top": "TOP VIEW", "Side": "SIDE VIEW"}
CAPTION_TEXTS = {"Top": "TOP VIEW", "Front": "FRONT VIEW", "Side": "SIDE VIEW"}


@functools.lru_cache(maxsize=None)
def _sheet_records():
    return json.loads(subprocess.run([SHEET_DUMP], check=True, capture_output=True,
                                     text=True).stdout)


def _load_pbm(file_name):
    with open(os.path.join(SOURCE_DIR, "assets", file_name)) as f:
        tokens = [t for line in f for t in line.split("#")[0].split()]
    assert tokens[0] == "P1", f"{file_name} is not a plain PBM"
    width, height = int(tokens[1]), int(tokens[2])
    bits = "".join(tokens[3:])
    return width, height, [(i % width, i // width) for i, b in enumerate(bits) if b == "1"]


PICTURE_FILES = {"Circle": "circle.pbm", "Ellipse": "ellipse.pbm",
                 "HalfEllipse": "halfellipse.pbm"}


def _line(x0, y0, x1, y1):
    """The pixels a one-pixel line covers, give or take one for slanted lines."""
    points = []
    dx, dy = abs(x1 - x0), -abs(y1 - y0)
    sx, sy = (1 if x0 < x1 else -1), (1 if y0 < y1 else -1)
    err = dx + dy
    while True:
        points.append((x0, y0))
        if (x0, y0) == (x1, y1):
            return points
        e2 = 2 * err
        if e2 >= dy:
            err += dy
            x0 += sx
        if e2 <= dx:
            err += dx
            y0 += sy


def _dilate(points, margin):
    return {(x + dx, y + dy) for x, y in points
            for dx in range(-margin, margin + 1) for dy in range(-margin, margin + 1)}


class SheetModel:
    """Where each reveal group of one sheet must turn black, in pixels of the sheet's
    client area, keeping clear of everything else that may be dark or covering nearby."""

    WIDTH, HEIGHT = 993, 665  # everything a sheet draws lies in here
    DIVIDER_X, DIVIDER_BOTTOM, BUTTON_TOP = 424, 616, 616
    CAPTION_SIZE = (121, 33)
    MARGIN = 2  # pixels of clearance: a slanted line may land one pixel off
    # Qt's dash pattern is 4 on, 2 off; a dashed line must show both.
    DASH_INK = (0.4, 0.9)

    def __init__(self, record, pictures):
        def px(twips):
            return twips // TWIPS_PER_PIXEL

        self.record = record
        ink = {g: set() for g in GROUP_BUTTONS}        # every pixel a group may blacken
        solid_ink = {g: set() for g in GROUP_BUTTONS}  # ... of its solid lines and pictures
        lines = []
        for _index, x1, y1, x2, y2, style, group in record["segments"]:
            points = _line(px(x1), px(y1), px(x2), px(y2))
            ink[group].update(points)
            if style != "Dashed":
                solid_ink[group].update(points)
            kind = "dashed" if style == "Dashed" else (
                "exact" if x1 == x2 or y1 == y2 else "near")
            lines.append((group, kind, points[2:-2]))  # the very ends may or may not show
        boxes, drawn = [], []
        for _index, kind, left, top, group in record["pictures"]:
            width, height, black = pictures[kind]
            box = (px(left), px(top), width, height)
            points = [(box[0] + x, box[1] + y) for x, y in black]
            ink[group].update(points)
            solid_ink[group].update(points)
            boxes.append(box)
            drawn.append((group, box, points))

        # Opaque or always dark: the instruction panel, the captions (boxes that cover
        # the drawing once shown), the button row and the divider.
        self.rects = [tuple(px(v) for v in record["panel"]),
                      (0, self.BUTTON_TOP, self.WIDTH, self.HEIGHT - self.BUTTON_TOP)]
        self.rects += [(px(cx), px(cy), *self.CAPTION_SIZE) for cx, cy, _ in record["captions"]]
        divider = {(self.DIVIDER_X, y) for y in range(self.DIVIDER_BOTTOM + 1)}
        near_ink = {g: _dilate(points, self.MARGIN) for g, points in ink.items()}
        near_divider = _dilate(divider, self.MARGIN)

        def clear(group, point):
            x, y = point
            if point in near_divider or any(
                    rx - self.MARGIN <= x < rx + rw + self.MARGIN
                    and ry - self.MARGIN <= y < ry + rh + self.MARGIN
                    for rx, ry, rw, rh in self.rects):
                return False
            return not any(point in near_ink[g] for g in GROUP_BUTTONS if g != group)

        # Per group: (kind, point); kind says how strictly the pixel is read.
        self.samples = {g: [] for g in GROUP_BUTTONS}
        near_solid = {g: _dilate(points, 1) for g, points in solid_ink.items()}
        for group, kind, points in lines:
            for p in points:
                if clear(group, p) and not (kind == "dashed" and p in near_solid[group]):
                    self.samples[group].append((kind, p))
        for group, box, points in drawn:
            # Pictures are opaque: where two overlap, either may cover the other's outline.
            for p in points:
                covered = any(b != box and b[0] <= p[0] < b[0] + b[2]
                              and b[1] <= p[1] < b[1] + b[3] for b in boxes)
                if not covered and clear(group, p):
                    self.samples[group].append(("exact", p))

    def mismatches(self, shot, revealed):
        """How the shot differs from this sheet showing exactly the revealed groups."""
        divider = sum(shot.dark(self.DIVIDER_X, y) for y in range(self.DIVIDER_BOTTOM))
        if divider < self.DIVIDER_BOTTOM - 2:
            return [f"divider not found ({divider} dark pixels of {self.DIVIDER_BOTTOM}): "
                    "the sheet is not where accessibility says it is"]
        problems = []
        for group, samples in self.samples.items():
            if group not in revealed:
                shown = [p for _kind, p in samples if shot.dark_near(*p)]
                if shown:
                    problems.append(f"{group}: {len(shown)} pixels dark before its button, "
                                    f"e.g. {shown[:5]}")
                continue
            missing = [p for kind, p in samples
                       if (kind == "exact" and not shot.dark(*p))
                       or (kind in ("near", "dashed") and not shot.dark_near(*p))]
            if missing:
                problems.append(f"{group}: {len(missing)} pixels still white, e.g. {missing[:5]}")
            dashed = [p for kind, p in samples if kind == "dashed"]
            if len(dashed) >= 20:
                share = sum(shot.dark(*p) for p in dashed) / len(dashed)
                low, high = self.DASH_INK
                if not low <= share <= high:
                    problems.append(f"{group}: dashed lines are {share:.0%} ink, not dashed")
        return problems


@functools.lru_cache(maxsize=None)
def sheet_model(sheet):
    records = _sheet_records()
    pictures = {kind: _load_pbm(f) for kind, f in PICTURE_FILES.items()}
    return SheetModel(records[sheet], pictures)
