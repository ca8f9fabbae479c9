"""The board pieces of the sample set drawn as a frame: the corners, edges and title bar pieces
that the interface's boards are laid out of keep their size and get a border with a bevel on the
sides that face outwards (light above and to the left, dark below and to the right), so that a
board shows as one framed surface. Each entry maps a pack file name to its bytes and replaces the
plain piece of the same name."""
import os
import re

from drawing import Canvas, shade

SIDES = ("left", "top", "right", "bottom")
# Corner pieces: "board_corner_lefttop", "corner_left_top", "girisboard_LeftTop", "lb_corner".
_CORNER = re.compile(r"(?:corner_?|board_)(left|right)_?(top|bottom)$")
_SHORT_CORNER = re.compile(r"(?:^|_)(l|r)(t|b)_corner$")
# Edge pieces: "board_line_left", "ThinBoard_Line_Top", "girisboard_Bottom".
_EDGE = re.compile(r"(?:line|board)_(left|right|top|bottom)$")
_TITLE_BAR = re.compile(r"titlebar_(left|center|middle|right)(?:_\d+)?$")
# Pieces smaller than this stay plain: there is no room for a bevel.
_SMALLEST = 6


def outer_sides(name):
    """The sides of the board that a piece of this file name lies on, or None when the name is
    not a board frame piece. Title bars face out above and below, and at their own end."""
    folder, base = os.path.split(name.lower())
    stem, folder = os.path.splitext(base)[0], os.path.basename(folder)
    # The pieces of a board folder of their own: "board/left.tga", "board/titlebar/right.png".
    if folder == "board" and stem in SIDES:
        return {stem}
    if folder == "titlebar" and stem in ("left", "center", "middle", "right"):
        stem = "titlebar_" + stem
    match = _CORNER.search(stem)
    if match:
        return {match.group(1), match.group(2)}
    match = _SHORT_CORNER.search(stem)
    if match:
        return {"left" if match.group(1) == "l" else "right", "top" if match.group(2) == "t" else "bottom"}
    match = _EDGE.search(stem)
    if match:
        return {match.group(1)}
    match = _TITLE_BAR.search(stem)
    if match:
        ends = {"left": {"left"}, "right": {"right"}}.get(match.group(1), set())
        return {"top", "bottom"} | ends
    return None


def base_fill(files, name):
    """The colour of the board's middle: the "base" piece beside this one ("board_base" for the
    "board_" pieces, "base" or "center" in a board folder) when there is one, else None (the
    piece keeps the colour at its own middle)."""
    folder, base = os.path.split(name)
    prefix = base.lower().split("_", 1)[0]
    middles = (prefix + "_base",)
    if os.path.basename(folder).lower() == "board":
        middles += ("base", "center")
    for other, data in files.items():
        other_folder, other_base = os.path.split(other)
        if other_folder.lower() == folder.lower() and os.path.splitext(other_base)[0].lower() in middles:
            c = Canvas.read(data)
            return c.pixels[(c.height // 2) * c.width + c.width // 2]
    return None


def framed_piece(data, sides, fill=None):
    """The piece redrawn in its fill with the frame on its outward sides."""
    c = Canvas.read(data)
    middle = c.pixels[(c.height // 2) * c.width + c.width // 2]
    fill = middle if fill is None else fill
    c.pixels = [fill] * (c.width * c.height)
    band = max(1, min(c.width, c.height) // 8)
    lit, shadowed = shade(fill, 45), shade(fill, -30)
    edge = shade(fill, 100)
    for side in SIDES:
        if side not in sides:
            continue
        bevel = lit if side in ("left", "top") else shadowed
        for depth in range(band):
            colour = edge if depth == 0 else bevel
            _side_line(c, side, depth, colour)
    return c.encode_like(data)


def _side_line(c, side, depth, colour):
    # Set, not blended: a see-through board keeps its own opacity along the frame.
    if side in ("left", "right"):
        x = depth if side == "left" else c.width - depth - 1
        points = ((x, y) for y in range(c.height))
    else:
        y = depth if side == "top" else c.height - depth - 1
        points = ((x, y) for x in range(c.width))
    for x, y in points:
        c.pixels[y * c.width + x] = colour


def frames(files):
    """The framed pieces of every board frame piece among the pack's pictures."""
    framed = {}
    for name, data in files.items():
        if not name.lower().endswith((".tga", ".png")):
            continue
        sides = outer_sides(name)
        if sides is None:
            continue
        c = Canvas.read(data)
        if min(c.width, c.height) < _SMALLEST:
            continue
        framed[name] = framed_piece(data, sides, base_fill(files, name))
    return framed
