#!/usr/bin/python3
"""Converts Debian's public map data into the compact text sources of the map layers.

Run once by hand; the outputs (land.txt, borders.txt, cities.txt beside this script) are
committed, and the build only reads them. Nothing here runs at build or test time.

Inputs, unpacked from three Debian 12 packages (apt-get download <name>; dpkg -x <deb> DIR):
  python-cartopy-data   usr/share/cartopy/data/shapefiles/gshhs/c/GSHHS_c_L1.shp
                        GSHHS crude land polygons (LGPL-3+)
  gmt-gshhg-low         usr/share/gmt-gshhg/binned_border_c.nc
                        WDBII political boundaries, GMT binned netCDF-4 (LGPL-3+)
  libtimezonemap-data   usr/share/libtimezonemap/ui/cities15000.txt
                        GeoNames places with 15,000 or more people (CC-BY-4.0)

Needs python3-h5py (Debian) for the netCDF-4 file.

Usage: /usr/bin/python3 convert_map_data.py DIR
"""
import os
import struct
import sys

import h5py

HERE = os.path.dirname(os.path.abspath(__file__))


def write_lines(name, header, lines):
    with open(os.path.join(HERE, name), "w", encoding="utf-8", newline="\n") as out:
        for h in header:
            out.write("# " + h + "\n")
        for line in lines:
            out.write(line + "\n")


def fmt(lat, lon):
    return "%.2f %.2f" % (lat, lon)


def wrap_lon(lon):
    while lon > 180.0:
        lon -= 360.0
    while lon < -180.0:
        lon += 360.0
    return lon


def polyline_lines(points, per_line=6):
    out = []
    for i in range(0, len(points), per_line):
        out.append(" ".join(fmt(*p) for p in points[i:i + per_line]))
    return out


def thin(points):
    """Drops points that round to the same 0.01 degree as the one before."""
    kept = []
    for lat, lon in points:
        p = (round(lat, 2), round(lon, 2))
        if not kept or kept[-1] != p:
            kept.append(p)
    return kept


def read_land(root):
    path = os.path.join(root, "usr/share/cartopy/data/shapefiles/gshhs/c/GSHHS_c_L1.shp")
    data = open(path, "rb").read()
    pos = 100
    polygons = []
    while pos < len(data):
        _, length = struct.unpack(">ii", data[pos:pos + 8])
        rec = data[pos + 8:pos + 8 + 2 * length]
        pos += 8 + 2 * length
        (shape,) = struct.unpack("<i", rec[:4])
        if shape != 5:
            continue
        nparts, npoints = struct.unpack("<ii", rec[36:44])
        parts = list(struct.unpack("<%di" % nparts, rec[44:44 + 4 * nparts])) + [npoints]
        base = 44 + 4 * nparts
        for k in range(nparts):
            pts = []
            for i in range(parts[k], parts[k + 1]):
                x, y = struct.unpack("<dd", rec[base + 16 * i:base + 16 * i + 16])
                pts.append((y, wrap_lon(x)))
            pts = thin(pts)
            if len(pts) >= 4:
                polygons.append(pts)
    polygons.sort(key=len, reverse=True)
    return polygons


def read_borders(root):
    path = os.path.join(root, "usr/share/gmt-gshhg/binned_border_c.nc")
    f = h5py.File(path, "r")
    bin_deg = int(f["Bin_size_in_minutes"][0]) / 60.0
    nx = int(f["N_bins_in_360_longitude_range"][0])
    first_seg = f["Id_of_first_segment_in_a_bin"][:]
    nseg = f["N_segments_in_a_bin"][:]
    first_pt = f["Id_of_first_point_in_a_segment"][:]
    npts = f["N_points_for_a_segment"][:]
    level = f["Hierarchial_level_of_a_segment"][:]
    dx = f["Relative_longitude_from_SW_corner_of_bin"][:]
    dy = f["Relative_latitude_from_SW_corner_of_bin"][:]
    scale = bin_deg / 65535.0
    lines = []
    for b in range(len(first_seg)):
        lon_sw = (b % nx) * bin_deg
        lat_sw = 90.0 - (b // nx + 1) * bin_deg
        for s in range(int(first_seg[b]), int(first_seg[b]) + int(nseg[b])):
            lv = int(level[s])
            if lv not in (1, 2):  # 3 = maritime lines, not drawn
                continue
            pts = []
            for i in range(int(first_pt[s]), int(first_pt[s]) + int(npts[s])):
                lon = lon_sw + (int(dx[i]) & 0xFFFF) * scale
                lat = lat_sw + (int(dy[i]) & 0xFFFF) * scale
                pts.append((lat, wrap_lon(lon)))
            pts = thin(pts)
            if len(pts) >= 2:
                lines.append((lv, pts))
    return lines


# Which layer each place goes to. Capitals first; big cities fill the two city layers.
CITY_LAYERS = [
    ("Other_Capitals76", lambda c: c["code"] == "PPLC"),
    ("Statecap_Black_72", lambda c: c["code"] == "PPLA" and c["cc"] == "US"),
    ("Can_Caps3", lambda c: c["code"] == "PPLA" and c["cc"] == "CA"),
    ("Mx_Caps4", lambda c: c["code"] == "PPLA" and c["cc"] == "MX"),
    ("Australasia5", lambda c: c["code"] == "PPLA" and c["cc"] in ("AU", "NZ")),
    ("TGCities_80G", lambda c: c["pop"] >= 2000000),
    ("Other_Cities64", lambda c: c["pop"] >= 750000),
]


def read_cities(root):
    path = os.path.join(root, "usr/share/libtimezonemap/ui/cities15000.txt")
    places = []
    for line in open(path, encoding="utf-8"):
        f = line.rstrip("\n").split("\t")
        if len(f) < 15:
            continue
        places.append({"name": f[1], "lat": float(f[4]), "lon": float(f[5]), "code": f[7],
                       "cc": f[8], "pop": int(f[14] or 0)})
    rows = []
    for p in places:
        for layer, test in CITY_LAYERS:
            if test(p):
                rows.append((layer, p))
                break
    rows.sort(key=lambda r: ([l for l, _ in CITY_LAYERS].index(r[0]), -r[1]["pop"], r[1]["name"]))
    return ["%s|%s|%s|%.3f|%.3f|%d" % (l, p["name"].replace("|", " "), p["cc"], p["lat"], p["lon"],
                                       p["pop"]) for l, p in rows]


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    root = sys.argv[1]

    land = read_land(root)
    out = []
    for pts in land:
        out.append("P %d" % len(pts))
        out.extend(polyline_lines(pts))
    write_lines("land.txt", [
        "Land polygons: GSHHS crude resolution, level 1 (land), version 2.2.0 as shipped in",
        "Debian's python-cartopy-data 0.21.1. (c) Paul Wessel and Walter H. F. Smith, the GMT team;",
        "GNU Lesser General Public License 3 or later. Converted by convert_map_data.py.",
        "Per polygon: 'P <points>', then the points as 'latitude longitude' pairs",
        "(degrees, north and east positive), up to six pairs a line.",
    ], out)

    borders = read_borders(root)
    out = []
    for lv, pts in borders:
        out.append("L %d %d" % (lv, len(pts)))
        out.extend(polyline_lines(pts))
    write_lines("borders.txt", [
        "Political boundaries: CIA World Data Bank II lineaments as kept in GSHHG 2.3.7, crude",
        "resolution, from Debian's gmt-gshhg-low 2.3.7. (c) the GMT team (Paul Wessel, Walter H. F.",
        "Smith); GNU Lesser General Public License 3 or later. Converted by convert_map_data.py.",
        "Per line: 'L <level> <points>' (level 1 national, 2 internal), then the points as",
        "'latitude longitude' pairs (degrees, north and east positive), up to six pairs a line.",
    ], out)

    write_lines("cities.txt", [
        "Places for the city layers: GeoNames (geonames.org) cities15000 as shipped in Debian's",
        "libtimezonemap-data 0.4.6; Creative Commons Attribution 4.0. Converted by convert_map_data.py.",
        "layer|name|country code|latitude|longitude (degrees, north and east positive)|population",
    ], read_cities(root))
    print("land polygons %d, border lines %d" % (len(land), len(borders)))


if __name__ == "__main__":
    main()
