#!/usr/bin/env python3
"""Writes the seed inputs of the fuzz targets into CORPUS/<target>/ (usually
fuzz/corpus): the printer-settings stream and the test form laid out as the
components store them, copies of the shipped form resources and printer
files, and hostile inputs that once hung, exhausted memory or read out of
bounds. Streams are built once as values and written in their binary form
("TPF0") or their text form.

    fuzz/make_seeds.py fuzz/corpus
"""
import json
import os
import shutil
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def short(text):
    data = text.encode()
    return bytes([len(data)]) + data


class Int:
    def __init__(self, value):
        self.value = value

    def binary(self):
        if -128 <= self.value <= 127:
            return b"\x02" + struct.pack("<b", self.value)
        if -32768 <= self.value <= 32767:
            return b"\x03" + struct.pack("<h", self.value)
        return b"\x04" + struct.pack("<i", self.value)

    def text(self):
        return str(self.value)


class Str:
    """A byte string, UTF-8 when it holds anything outside ASCII."""
    def __init__(self, value):
        self.value = value

    def binary(self):
        data = self.value.encode()
        if any(b > 127 for b in data):
            return b"\x14" + struct.pack("<I", len(data)) + data
        return b"\x06" + short(self.value)

    def text(self):
        return "'" + self.value.replace("'", "''") + "'"


class Wide(Str):
    def binary(self):
        data = self.value.encode("utf-16-le")
        return b"\x12" + struct.pack("<I", len(data) // 2) + data

    def text(self):
        """Printable ASCII quoted, every other UTF-16 unit as #n."""
        data = self.value.encode("utf-16-le")
        units = [struct.unpack_from("<H", data, i)[0] for i in range(0, len(data), 2)]
        parts = []
        for unit in units:
            if 32 <= unit < 127:
                quoted = chr(unit).replace("'", "''")
                if parts and parts[-1].startswith("'"):
                    parts[-1] = parts[-1][:-1] + quoted + "'"
                else:
                    parts.append("'" + quoted + "'")
            else:
                parts.append("#%d" % unit)
        return "".join(parts)


class Ident:
    def __init__(self, value):
        self.value = value

    def binary(self):
        return {"False": b"\x08", "True": b"\x09"}.get(self.value) or b"\x07" + short(self.value)

    def text(self):
        return self.value


class Set:
    def __init__(self, *names):
        self.names = names

    def binary(self):
        return b"\x0B" + b"".join(short(n) for n in self.names) + b"\x00"

    def text(self):
        return "[" + ", ".join(self.names) + "]"


class List:
    def __init__(self, *values):
        self.values = values

    def binary(self):
        return b"\x01" + b"".join(v.binary() for v in self.values) + b"\x00"

    def text(self, indent=""):
        inner = "".join("\n" + indent + "  " + v.text() for v in self.values)
        return "(" + inner + ")"


class Binary:
    def __init__(self, data):
        self.data = data

    def binary(self):
        return b"\x0A" + struct.pack("<I", len(self.data)) + self.data

    def text(self, indent=""):
        hexed = self.data.hex().upper()
        lines = [hexed[i:i + 64] for i in range(0, len(hexed), 64)]
        return "{" + "".join("\n" + indent + "  " + line for line in lines) + "}"


class Component:
    def __init__(self, class_name, name, properties=(), children=()):
        self.class_name = class_name
        self.name = name
        self.properties = list(properties)
        self.children = list(children)

    def entry(self):
        body = short(self.class_name) + short(self.name)
        body += b"".join(short(n) + v.binary() for n, v in self.properties) + b"\x00"
        return body + b"".join(c.entry() for c in self.children) + b"\x00"

    def binary(self):
        return b"TPF0" + self.entry()

    def text(self, indent=""):
        lines = [indent + "object " + self.name + ": " + self.class_name + "\n"]
        for name, value in self.properties:
            nested = value.text(indent + "  ") if isinstance(value, (List, Binary)) else value.text()
            lines.append(indent + "  " + name + " = " + nested + "\n")
        lines += [c.text(indent + "  ") for c in self.children]
        return "".join(lines) + indent + "end\n"


def devmode(size=3120):
    public = bytearray(156)
    public[0:14] = b"Canon MF4570dn"
    struct.pack_into("<HHHHI", public, 32, 0x401, 0x600, 156, size, 0x00015703)
    struct.pack_into("<hhhhhhhh", public, 44, 1, 9, 0, 0, 100, 1, 7, 600)
    public[102:104] = b"A4"
    return bytes(public) + bytes((i * 7) & 0xFF for i in range(size))


DESIGN_VALUE = ("DesignValue", List(Str("Canon MF4570dn"), Int(0), Str(""), Int(9), Int(7),
                                    Int(0)))


def printer_settings(name="Default", children=()):
    return Component("TqvSetPrinter", name, [
        ("PrinterName", Str("Canon MF4570dn")), ("DevDataSize", Int(3276)),
        ("ADevData", Binary(devmode())), DESIGN_VALUE], children)


def late_dev_data_size():
    """A second "DevDataSize" after a 2-byte "ADevData"."""
    return Component("TqvSetPrinter", "Default", [
        ("PrinterName", Str("Canon MF4570dn")), ("DevDataSize", Int(2)),
        ("ADevData", Binary(b"AB")), ("DevDataSize", Int(3276))])


PAPER_VALUE = ("DesignPaperValue", List(
    Str("Canon MF4570dn"), Str("A4"), Wide("自動"),
    *[Int(v) for v in [2099, 2969, 600, 600, 0, 51, 2049, 51, 2919, 9]]))


def engine(name, printer_data):
    return Component("TqvPrev", name, [
        ("qvSetPrinter", Ident(name + ".Default")), ("LeftMargin", Int(51)),
        ("TopMargin", Int(51)), ("RightMargin", Int(921)), ("BottomMargin", Int(139)),
        ("PageCount", Int(1)),
        ("BtnOptions", Set("boPrintBtn", "boZoomDownBtn", "boZoomUpBtn", "boPageWholeBtn",
                           "boPageWidthBtn", "boCloseBtn")),
        ("Title", Wide("印刷プレビュー")), ("Cursor", Ident("crHourGlass")),
        ("FormIconBar", Ident("True")), ("PaperColor", Ident("clWhite")),
        ("ZoomType", Ident("ztWholePage")), ("Left", Int(16)), ("Top", Int(6)),
        PAPER_VALUE, ("PrinterData", Binary(printer_data.binary()))])


def test_form():
    button = Component("TSpeedButton", "SpeedButton1", [
        ("Left", Int(72)), ("Top", Int(30)), ("Width", Int(190)), ("Height", Int(50)),
        ("Caption", Wide("印刷の試験")), ("OnClick", Ident("SpeedButton1Click"))])
    return Component("TForm1", "Form1", [
        ("Left", Int(321)), ("Top", Int(108)), ("HorzScrollBar.Visible", Ident("False")),
        ("VertScrollBar.Visible", Ident("False")), ("BorderIcons", Set("biSystemMenu")),
        ("Caption", Str("Form1")), ("ClientHeight", Int(105)), ("ClientWidth", Int(326)),
        ("Color", Ident("clBtnFace")), ("Font.Charset", Ident("SHIFTJIS_CHARSET")),
        ("Font.Color", Ident("clWindowText")), ("Font.Height", Int(-12)),
        ("Font.Name", Wide("ＭＳ Ｐゴシック")), ("Font.Style", Set()),
        ("Position", Ident("poMainFormCenter")), ("Scaled", Ident("False")),
        ("PixelsPerInch", Int(96)), ("TextHeight", Int(12))],
        [button, engine("qvPrev1", printer_settings())])


def form(*children):
    return Component("TForm", "F", [], children)


def nested(class_name, names):
    """Components each holding the next: names[0] holds names[1] ..."""
    inner = Component(class_name, names[-1])
    for name in reversed(names[:-1]):
        inner = Component(class_name, name, [], [inner])
    return inner


def nested_printer_data(depth):
    """Printer settings owning an engine whose printer data holds printer
    settings owning an engine ..., depth engines deep."""
    settings = Component("TqvSetPrinter", "Default")
    for level in range(depth):
        inner = Component("TqvPrev", "qvPrev%d" % level, [("PrinterData", Binary(settings.binary()))])
        settings = Component("TqvSetPrinter", "Default", [], [inner])
    return settings


def keyword_named(keyword):
    """An engine linked to external printer settings named like a keyword."""
    return form(Component("TqvPrev", "qvPrev1", [("qvSetPrinter", Ident(keyword))]),
                printer_settings(keyword))


def broken_printer_data():
    """Printer settings that own a child and then break off mid-value."""
    data = printer_settings(children=[Component("TPanel", "Junk")]).binary()[:-40]
    return form(Component("TqvPrev", "qvPrev1", [("PrinterData", Binary(data))]))


BOM = "\ufeff"


def form_seeds():
    seeds = {
        "test_form.bin": test_form().binary(),
        "self_parent.txt": form(nested("TPanel", ["P1", "P1"])).text(),
        "self_parent.bin": form(nested("TPanel", ["P1", "P1"])).binary(),
        "parent_cycle.txt": form(nested("TPanel", ["P1", "P2", "P1"])).text(),
        "menu_self_parent.txt": form(Component("TPopupMenu", "PopupMenu1", [], [
            nested("TMenuItem", ["M1", "M1"])])).text(),
        "nested_printer_data.bin": form(Component("TqvPrev", "qvPrev1", [
            ("PrinterData", Binary(nested_printer_data(40).binary()))])).binary(),
        "broken_printer_data.bin": broken_printer_data().binary(),
        "late_dev_data_size.bin": form(engine("qvPrev1", late_dev_data_size())).binary(),
        "bom.txt": BOM + form().text(),
    }
    for keyword in ["Item", "End", "Object"]:
        seeds["keyword_%s.bin" % keyword.lower()] = keyword_named(keyword).binary()
    return seeds


def settings_text_seeds():
    seeds = {
        "snapshot.txt": printer_settings().text(),
        "late_dev_data_size.txt": late_dev_data_size().text(),
        "self_parent.txt": printer_settings(children=[nested("TPanel", ["P1", "P1"])]).text(),
        "nested_printer_data.txt": nested_printer_data(40).text(),
        "bom.txt": BOM + printer_settings().text(),
    }
    for keyword in ["Item", "End", "Object"]:
        seeds["keyword_%s.txt" % keyword.lower()] = printer_settings(keyword).text()
    return seeds


def printer(**members):
    entry = {"name": "Office Laser", "resolution": {"x": 600, "y": 600}, "fields": "0x00015703",
             "papers": [{"code": 9, "name": "A4", "width": 4960, "height": 7014,
                         "margins": [120, 120, 120, 120]}]}
    entry.update(members)
    return entry


def printer_file_seeds():
    def printers(*entries):
        return json.dumps({"printers": list(entries)}, ensure_ascii=False)
    paper = {"code": 9, "name": "A4", "width": 1e300, "height": 7014}
    return {
        "huge_resolution.json": printers(printer(resolution={"x": 1e300, "y": -1e300})),
        "huge_paper.json": printers(printer(papers=[paper])),
        "huge_margins.json": printers(printer(papers=[dict(paper, width=4960,
                                                           margins=[1e300, 0, 0, 1e300])])),
        "huge_fields.json": printers(printer(fields=1e300, driverExtra=1e300)),
        "nul_in_name.json": printers(printer(name="Office\u0000Laser")),
        "bom.json": BOM + printers(printer()),
    }


def png_chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png_header(width, height):
    """The signature and header of a truecolour PNG."""
    return b"\x89PNG\r\n\x1a\n" + png_chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))


def png(width, height, rgb):
    """A truecolour PNG of one colour."""
    rows = b"".join(b"\x00" + bytes(rgb) * width for _ in range(height))
    return png_header(width, height) + png_chunk(b"IDAT", zlib.compress(rows)) + png_chunk(b"IEND", b"")


def document(*pages, version=1, count=None):
    """A document file (platform/graphics/document_file.h) of pages."""
    return (b"ZLKVDOC\x1a" + struct.pack("<II", version, len(pages) if count is None else count) +
            b"".join(pages))


def page(mm_width, mm_height, dpi, *items):
    return struct.pack("<iiii", mm_width, mm_height, dpi, dpi) + records(*items)


def records(*items):
    return struct.pack("<I", len(items)) + b"".join(items)


def record(tag, layout="", *values, tail=b""):
    return bytes([tag]) + struct.pack("<" + layout, *values) + tail


def rect_record(tag, left, top, right, bottom):
    return record(tag, "iiii", left, top, right, bottom)


def font(face, height, escapement=0):
    return record(12, "iiiii8B", height, 0, escapement, escapement, 400, 0, 0, 0, 1, 0, 0, 0, 0,
                  tail=face.encode().ljust(32, b"\0"))


def text(x, y, value, options=0):
    data = value.encode()
    return record(18, "iiIiiiiI", x, y, options, 0, 0, 0, 0, len(data), tail=data)


def picture(rect, width, height, *items):
    return record(19, "iiiiii", *rect, width, height) + records(*items)


def bitmap(rect, data, copy_mode=0x00CC0020):
    return record(20, "iiiiII", *rect, copy_mode, len(data), tail=data)


def every_kind_page():
    inner = picture((0, 0, 50, 50), 100, 100, rect_record(16, 0, 0, 100, 100))
    return page(
        10000, 8000, 300,
        record(1, "i", 8), record(2, "ii", 254, 254), record(3, "ii", 300, 300),
        record(4, "ii", -20, -10), record(5, "ii", 5, 7), rect_record(6, 0, 0, 950, 760),
        record(7, "i", 2), record(8, "i", 0xF0CAA6), record(9, "i", 0x800000),
        record(10, "iiBB", 0x0000FF, 6, 0, 12), record(11, "iB", 0x008000, 7),
        font("ＭＳ ゴシック", -60), record(13, "ii", 620, 20), record(14, "ii", 900, 200),
        rect_record(15, 20, 20, 300, 200), rect_record(16, 320, 20, 600, 200),
        record(17, "iiiiiB", 20, 220, 120, 300, 0xFF00FF, 0), text(140, 220, "日本語の文字 &&", 0x10000),
        picture((20, 320, 400, 600), 200, 150, rect_record(16, 0, 0, 150, 100), inner),
        bitmap((420, 520, 720, 720), png(4, 3, (255, 0, 0))))


def document_seeds():
    nested = rect_record(15, 0, 0, 10, 10)
    for _ in range(20):
        nested = picture((0, 0, 10, 10), 10, 10, nested)
    return {
        "every_kind.zdoc": document(every_kind_page()),
        "two_pages.zdoc": document(page(21000, 29700, 600, text(100, 100, "1")),
                                   page(29700, 21000, 96, font("Arial", 20, 900),
                                        text(100, 100, "two"))),
        "no_pages.zdoc": document(),
        "deep_nesting.zdoc": document(page(1000, 1000, 96, nested)),
        "huge_page_count.zdoc": document(page(1000, 1000, 96), count=0xFFFFFFFF),
        "huge_record_count.zdoc": document(page(1000, 1000, 96)[:16] + struct.pack("<I", 0x7FFFFFFF)),
        "huge_bitmap.zdoc": document(page(1000, 1000, 96,
                                          bitmap((0, 0, 10, 10), png_header(100000, 100000) +
                                                 png_chunk(b"IDAT", zlib.compress(b""))))),
    }


def bmp(width, height, rgb):
    """A 24-bit bitmap file of one colour."""
    row = (bytes(reversed(rgb)) * width).ljust((3 * width + 3) // 4 * 4, b"\0")
    pixels = row * height
    info = struct.pack("<IiiHHIIiiII", 40, width, height, 1, 24, 0, len(pixels), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(info) + len(pixels), 0, 0, 14 + len(info)) + info + pixels


def ico(*images):
    """An icon file of PNG images, each given as (width, height, png)."""
    entries, offset = b"", 6 + 16 * len(images)
    for width, height, data in images:
        entries += struct.pack("<BBBBHHII", width % 256, height % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return struct.pack("<HHH", 0, 1, len(images)) + entries + b"".join(data for _, _, data in images)


def gif(width, height, frames):
    """An animated picture of one-pixel frames, black then white."""
    frame = (b"\x2c" + struct.pack("<HHHHB", 0, 0, 1, 1, 0x80) + b"\0\0\0\xff\xff\xff" +
             b"\x02\x02\x44\x01\x00")
    return b"GIF89a" + struct.pack("<HHBBB", width, height, 0, 0, 0) + frame * frames + b"\x3b"


def image_seeds():
    return {
        "red.png": png(4, 3, (255, 0, 0)),
        "green.bmp": bmp(3, 2, (0, 255, 0)),
        "two_sizes.ico": ico((16, 16, png(16, 16, (0, 0, 255))), (32, 32, png(32, 32, (9, 9, 9)))),
        "grey.ppm": b"P6 2 2 255\n" + bytes([128] * 12),
        "cross.xpm": b'/* XPM */\nstatic char *c[] = {"3 3 2 1", ". c #FFFFFF", "# c #000000",'
                     b' ".#.", "###", ".#."};\n',
        "square.svg": b'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">'
                      b'<rect width="4" height="4" fill="red"/></svg>',
        "three_frames.gif": gif(4, 4, 3),
        "huge_png.png": png_header(100000, 100000) + png_chunk(b"IDAT", zlib.compress(b"")),
    }


def export_seeds():
    # A 4 x 3 bitmap stretched over a page of 1181 x 205744 reference pixels.
    tall = struct.pack("<iiii", 10000, 8000, 300, 65324)
    return {"magnified_bitmap.zdoc": document(tall + records(bitmap((0, 0, 1181, 205744),
                                                                    png(4, 3, (255, 0, 0)))))}


def write(folder, seeds):
    os.makedirs(folder, exist_ok=True)
    for name, data in seeds.items():
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data if isinstance(data, bytes) else data.encode())


def copy(folder, *paths):
    for path in paths:
        shutil.copy(os.path.join(ROOT, path), folder)


def main():
    corpus = sys.argv[1]
    write(os.path.join(corpus, "fuzz_binary_reader"),
          {"printer_settings.bin": printer_settings().binary(), "test_form.bin": test_form().binary()})
    write(os.path.join(corpus, "fuzz_text_parser"),
          {"printer_settings.txt": printer_settings().text(), "test_form.txt": test_form().text()})
    write(os.path.join(corpus, "fuzz_form_reader"), form_seeds())
    copy(os.path.join(corpus, "fuzz_form_reader"), "app/ZelkovaUnit.dfm", "components/QVPREVFRM.dfm")
    write(os.path.join(corpus, "fuzz_printer_settings_text"), settings_text_seeds())
    write(os.path.join(corpus, "fuzz_printer_file"), printer_file_seeds())
    write(os.path.join(corpus, "fuzz_document_file"), document_seeds())
    write(os.path.join(corpus, "fuzz_page_export"), dict(document_seeds(), **export_seeds()))
    write(os.path.join(corpus, "fuzz_image_file"), image_seeds())
    printers = os.path.join(ROOT, "printers")
    copy(os.path.join(corpus, "fuzz_printer_file"),
         *["printers/" + name for name in sorted(os.listdir(printers)) if name.endswith(".json")])


main()
