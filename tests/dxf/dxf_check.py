#!/usr/bin/python3
"""Reads an exported DXF file with ezdxf (not with Renvola's own code) and checks it.

    dxf_check.py OUT.dxf [--info INFO.json [--paper]] [--dump]

Fails (exit 1, one line per fault on stderr) when ezdxf cannot read the file,
when its auditor reports an error, when a text (of model space or a block)
holds a raw "^" code of the drawing program, or when model space reaches
beyond the header's $EXTMIN/$EXTMAX (texts by their insertion point, as
the drawing's own box takes texts by their base line). With --info (the
JSON of `renvola-cli info` for the drawing exported) the entities of model
space must agree with the drawing's counts per kind and per layer, the
texts without a place in the drawing left out; with --paper too (an export
in paper millimetres) the header's extents must be the drawing's. A
dimension is written as its parts in one group and counts once, on the
layer of its parts. With --dump one JSON object describes the file on stdout:
its version and encoding, its layers, and every entity of model space
(kind, layer, group number or -1, colour index, true colour, line type, and
for lines their length, for texts their plain text and height, for inserts
their block name and scales), the names blocks have in the drawing where
they differ, the header's extents, and the dash lengths of every line type.
"""
import json
import math
import re
import sys

import ezdxf
from ezdxf import bbox

# A "^" code of the drawing program: superscript, subscript, the other
# one-character modes, colours, styles, faces and the layout markers.
RAW_CODE = re.compile(r"\^[udonbBcw$!/_\-#&%*\\1-9]")

ARC_KINDS = {"ARC", "CIRCLE", "ELLIPSE"}
TEXT_KINDS = {"TEXT", "MTEXT", "IMAGE", "LWPOLYLINE"}  # a picture is an IMAGE, or its outline


def layer_key(name):
    """'0-3 壁' -> (0, 3)."""
    head = name.split(" ", 1)[0]
    if len(head) != 3 or head[1] != "-":
        return None
    return int(head[0], 16), int(head[2], 16)


def describe(e, group):
    d = {"kind": e.dxftype(), "layer": e.dxf.layer, "group": group, "aci": e.dxf.color,
         "rgb": e.dxf.get("true_color"), "linetype": e.dxf.get("linetype")}
    kind = d["kind"]
    if kind == "LINE":
        d["length"] = math.dist(e.dxf.start.vec2, e.dxf.end.vec2)
    elif kind in ("TEXT", "MTEXT"):
        d["text"] = e.plain_text()
        d["height"] = e.dxf.char_height if kind == "MTEXT" else e.dxf.height
    elif kind == "INSERT":
        d["block"] = e.dxf.name
        d["scale"] = [e.dxf.xscale, e.dxf.yscale]
    return d


def extent_faults(doc, msp, info):
    """Model space inside the header's box; with info (a paper export) that box is the drawing's."""
    lo, hi = doc.header.get("$EXTMIN"), doc.header.get("$EXTMAX")
    if lo is None or hi is None:
        return ["no $EXTMIN/$EXTMAX"]
    faults = []
    size = max(hi[0] - lo[0], hi[1] - lo[1], 1.0)
    tolerance = 0.005 * size  # the drawing's box samples arcs at 73 points
    for e in msp:
        if e.dxftype() in ("TEXT", "MTEXT"):
            points = [e.dxf.insert]
        else:
            box = bbox.extents([e])
            if not box.has_data:
                continue
            points = [box.extmin, box.extmax]
        for p in points:
            if not (lo[0] - tolerance <= p[0] <= hi[0] + tolerance and lo[1] - tolerance <= p[1] <= hi[1] + tolerance):
                faults.append(f"{e.dxftype()} {e.dxf.handle} at ({p[0]:.3f}, {p[1]:.3f}) outside the header's box")
                break
    if info is not None and info.get("extents"):
        x = info["extents"]
        want = (x["min_x"], x["min_y"], x["max_x"], x["max_y"])
        got = (lo[0], lo[1], hi[0], hi[1])
        if any(abs(a - b) > 1e-6 * size for a, b in zip(got, want)):
            faults.append(f"header extents {got}, the drawing's {want}")
    return faults


def main(argv):
    path = argv[0]
    info = None
    if "--info" in argv:
        with open(argv[argv.index("--info") + 1], encoding="utf-8") as f:
            info = json.load(f)
    faults = []
    doc = ezdxf.readfile(path)
    auditor = doc.audit()
    for error in auditor.errors:
        faults.append(f"auditor error {error.code}: {error.message}")

    group_of = {}
    for number, (_, group) in enumerate(doc.groups):
        for member in group:
            group_of[member.dxf.handle] = number
    msp = doc.modelspace()
    entities = [describe(e, group_of.get(e.dxf.handle, -1)) for e in msp]

    for layout in [msp] + [b for b in doc.blocks if not b.name.startswith("*")]:
        for e in layout.query("TEXT MTEXT"):
            text = e.plain_text()
            if RAW_CODE.search(text):
                faults.append(f"raw code in {e.dxftype()} {text!r} ({layout.name})")

    faults += extent_faults(doc, msp, info if "--paper" in argv else None)

    if info is not None:
        c = info["counts"]
        alone = [d for d in entities if d["group"] < 0]
        kinds = {}
        for d in alone:
            kinds[d["kind"]] = kinds.get(d["kind"], 0) + 1
        groups = {}
        for d in entities:
            if d["group"] >= 0:
                groups.setdefault(d["group"], set()).add(d["layer"])
        expected = {
            "lines": (kinds.get("LINE", 0), c["lines"]),
            "arcs and solids": (sum(kinds.get(k, 0) for k in ARC_KINDS | {"SOLID", "HATCH"}), c["arcs"] + c["solids"]),
            "points": (kinds.get("POINT", 0), c["points"] + c["temporary_points"] + c["virtual_points"]),
            "texts": (sum(kinds.get(k, 0) for k in TEXT_KINDS), c["texts"] - c.get("unplaced_texts", 0)),
            "dimensions": (len(groups), c["dimensions"]),
            "block inserts": (kinds.get("INSERT", 0), c["block_inserts"]),
        }
        for name, (got, want) in expected.items():
            if got != want:
                faults.append(f"{name}: {got} in the DXF, {want} in the drawing")
        per_layer = {}
        for d in alone:
            key = layer_key(d["layer"])
            per_layer[key] = per_layer.get(key, 0) + 1
        for number, layers in groups.items():
            if len(layers) != 1:
                faults.append(f"dimension group {number} spans layers {sorted(layers)}")
            key = layer_key(next(iter(layers)))
            per_layer[key] = per_layer.get(key, 0) + 1
        # The texts without a place in the drawing are left out, from whichever layers.
        left_out = 0
        for g in info["groups"]:
            for l in g["layers"]:
                got = per_layer.pop((g["index"], l["index"]), 0)
                missing = l["elements"] - got
                if 0 < missing <= c.get("unplaced_texts", 0) - left_out:
                    left_out += missing
                elif got != l["elements"]:
                    faults.append(f"layer {g['index']:X}-{l['index']:X}: {got} in the DXF, {l['elements']} in the drawing")
        for key, got in per_layer.items():
            faults.append(f"{got} entities on layer {key}, which the drawing does not have")

    if "--dump" in argv:
        layers = [{"name": l.dxf.name, "frozen": l.is_frozen(), "locked": l.is_locked()} for l in doc.layers]
        json.dump({"version": doc.dxfversion, "encoding": doc.encoding, "insunits": doc.header.get("$INSUNITS"),
                   "layers": layers, "blocks": [b.name for b in doc.blocks if not b.name.startswith("*")],
                   "stored_names": {b.name: b.block.get_xdata("RENVOLA")[0].value for b in doc.blocks
                                    if b.block.has_xdata("RENVOLA")},
                   "extents": [list(doc.header["$EXTMIN"])[:2], list(doc.header["$EXTMAX"])[:2]],
                   "linetypes": {lt.dxf.name: [round(t.value, 9) for t in lt.pattern_tags.tags if t.code == 49]
                                 for lt in doc.linetypes},
                   "entities": entities}, sys.stdout, ensure_ascii=False)
        sys.stdout.write("\n")
    for fault in faults:
        print(f"{path}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
