#!/usr/bin/python3
"""Reads an exported DXF file with ezdxf (not with Renvola's own code) and checks it.

    dxf_check.py OUT.dxf [--info INFO.json] [--dump]

Fails (exit 1, one line per fault on stderr) when ezdxf cannot read the file,
when its auditor reports an error, or, with --info (the JSON of
`renvola-cli info` for the drawing exported), when the entities of model
space do not agree with the drawing's counts per kind and per layer. A
dimension is written as its parts in one group and counts once, on the layer
of its parts. With --dump one JSON object describes the file on stdout:
its version and encoding, its layers, and every entity of model space
(kind, layer, group number or -1, colour index, true colour, line type, and
for lines their length, for texts their plain text and height, for inserts
their block name and scales), and the dash lengths of every line type.
"""
import json
import math
import sys

import ezdxf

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
            "texts": (sum(kinds.get(k, 0) for k in TEXT_KINDS), c["texts"]),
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
        for g in info["groups"]:
            for l in g["layers"]:
                got = per_layer.pop((g["index"], l["index"]), 0)
                if got != l["elements"]:
                    faults.append(f"layer {g['index']:X}-{l['index']:X}: {got} in the DXF, {l['elements']} in the drawing")
        for key, got in per_layer.items():
            faults.append(f"{got} entities on layer {key}, which the drawing does not have")

    if "--dump" in argv:
        layers = [{"name": l.dxf.name, "frozen": l.is_frozen(), "locked": l.is_locked()} for l in doc.layers]
        json.dump({"version": doc.dxfversion, "encoding": doc.encoding, "insunits": doc.header.get("$INSUNITS"),
                   "layers": layers, "blocks": [b.name for b in doc.blocks if not b.name.startswith("*")],
                   "linetypes": {lt.dxf.name: [round(t.value, 9) for t in lt.pattern_tags.tags if t.code == 49]
                                 for lt in doc.linetypes},
                   "entities": entities}, sys.stdout, ensure_ascii=False)
        sys.stdout.write("\n")
    for fault in faults:
        print(f"{path}: {fault}", file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
