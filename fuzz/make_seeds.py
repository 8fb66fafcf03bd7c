#!/usr/bin/env python3
"""Writes the seed streams of the fuzz targets: the printer-settings stream
and a test form resource, laid out as the components store them."""
import os
import struct
import sys


def short(text):
    data = text.encode()
    return bytes([len(data)]) + data


def integer(value):
    if -128 <= value <= 127:
        return b"\x02" + struct.pack("<b", value)
    if -32768 <= value <= 32767:
        return b"\x03" + struct.pack("<h", value)
    return b"\x04" + struct.pack("<i", value)


def string(text):
    data = text.encode()
    if any(b > 127 for b in data):
        return b"\x14" + struct.pack("<I", len(data)) + data
    return b"\x06" + short(text)


def wide(text):
    data = text.encode("utf-16-le")
    return b"\x12" + struct.pack("<I", len(data) // 2) + data


def ident(text):
    return b"\x07" + short(text)


def binary(data):
    return b"\x0A" + struct.pack("<I", len(data)) + data


def prop(name, value):
    return short(name) + value


def set_of(*names):
    return b"\x0B" + b"".join(short(n) for n in names) + b"\x00"


def devmode():
    public = bytearray(156)
    public[0:14] = b"Canon MF4570dn"
    struct.pack_into("<HHHHI", public, 32, 0x401, 0x600, 156, 3120, 0x00015703)
    struct.pack_into("<hhhhhhhh", public, 44, 1, 9, 0, 0, 100, 1, 7, 600)
    public[102:104] = b"A4"
    return bytes(public) + bytes((i * 7) & 0xFF for i in range(3120))


def printer_settings():
    body = b"TPF0" + short("TqvSetPrinter") + short("Default")
    body += prop("PrinterName", string("Canon MF4570dn"))
    body += prop("DevDataSize", integer(3276))
    body += prop("ADevData", binary(devmode()))
    body += prop("DesignValue", b"\x01" + string("Canon MF4570dn") + integer(0) + string("")
                 + integer(9) + integer(7) + integer(0) + b"\x00")
    return body + b"\x00\x00"


def test_form():
    body = b"TPF0" + short("TForm1") + short("Form1")
    for name, value in [("Left", integer(321)), ("Top", integer(108)),
                        ("HorzScrollBar.Visible", b"\x08"), ("VertScrollBar.Visible", b"\x08"),
                        ("BorderIcons", set_of("biSystemMenu")), ("Caption", string("Form1")),
                        ("ClientHeight", integer(105)), ("ClientWidth", integer(326)),
                        ("Color", ident("clBtnFace")), ("Font.Charset", ident("SHIFTJIS_CHARSET")),
                        ("Font.Color", ident("clWindowText")), ("Font.Height", integer(-12)),
                        ("Font.Name", wide("ＭＳ Ｐゴシック")), ("Font.Style", set_of()),
                        ("Position", ident("poMainFormCenter")), ("Scaled", b"\x08"),
                        ("PixelsPerInch", integer(96)), ("TextHeight", integer(12))]:
        body += prop(name, value)
    body += b"\x00"
    body += short("TSpeedButton") + short("SpeedButton1")
    for name, value in [("Left", integer(72)), ("Top", integer(30)), ("Width", integer(190)),
                        ("Height", integer(50)), ("Caption", wide("印刷の試験")),
                        ("OnClick", ident("SpeedButton1Click"))]:
        body += prop(name, value)
    body += b"\x00\x00"
    body += short("TqvPrev") + short("qvPrev1")
    for name, value in [("qvSetPrinter", ident("qvPrev1.Default")), ("LeftMargin", integer(51)),
                        ("TopMargin", integer(51)), ("RightMargin", integer(921)),
                        ("BottomMargin", integer(139)), ("PageCount", integer(1)),
                        ("BtnOptions", set_of("boPrintBtn", "boZoomDownBtn", "boZoomUpBtn",
                                              "boPageWholeBtn", "boPageWidthBtn", "boCloseBtn")),
                        ("Title", wide("印刷プレビュー")), ("Cursor", ident("crHourGlass")),
                        ("FormIconBar", b"\x09"), ("PaperColor", ident("clWhite")),
                        ("ZoomType", ident("ztWholePage")), ("Left", integer(16)),
                        ("Top", integer(6))]:
        body += prop(name, value)
    paper = b"\x01" + string("Canon MF4570dn") + string("A4") + wide("自動")
    for value in [2099, 2969, 600, 600, 0, 51, 2049, 51, 2919, 9]:
        paper += integer(value)
    body += prop("DesignPaperValue", paper + b"\x00")
    body += prop("PrinterData", binary(printer_settings()))
    return body + b"\x00\x00\x00"


def main():
    folder = sys.argv[1]
    for name, data in [("printer_settings.bin", printer_settings()), ("test_form.bin", test_form())]:
        with open(os.path.join(folder, name), "wb") as out:
            out.write(data)


main()
