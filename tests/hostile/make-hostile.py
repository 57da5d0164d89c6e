#!/usr/bin/env python3
"""Writes the small hostile files of this folder, each carrying the fault it is
named after (python3 make-hostile.py, in this folder). The big ones (10,000
entries, 100,000 levels of nesting, a 50 MB description, a zlib bomb) are made
by tests/hardening/hostile_test.cpp at test time instead of being committed.
The JPEG is ImageMagick's gradient fixture with its frame header patched."""
import struct
import zlib

GOOD_XML = (b'<?xml version="1.0"?>\r\n<Sony_Ericsson_theme version="4.6">\r\n'
            b'  <Media_icon Color="0xff0000"/>\r\n</Sony_Ericsson_theme>')


def header(name, size, *, mode=b"0000644\0", uid=b"0000000\0", mtime=b"14000000000\0",
           size_field=None, uname=b"W910", fix_checksum=True, checksum=None):
    h = bytearray(512)
    h[0:len(name)] = name
    h[100:108] = mode
    h[108:116] = uid
    h[116:124] = b"0000000\0"
    h[124:136] = size_field if size_field is not None else b"%011o\0" % size
    h[136:148] = mtime
    h[156:157] = b"0"
    h[257:265] = b"ustar   "
    h[265:265 + len(uname)] = uname
    h[297:304] = b"nogroup"
    h[148:156] = b"        "
    if checksum is not None:
        h[148:156] = checksum
    elif fix_checksum:
        h[148:156] = b"%07o\0" % sum(h[:345])
    return bytes(h)


def entry(name, payload, **kw):
    return header(name, len(payload), **kw) + payload + b"\0" * ((-len(payload)) % 512)


END = b"\0" * 512


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))


def png(width, height, idat):
    ihdr = struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", idat) + chunk(b"IEND", b"")


def gif(screen, frame, left_top):
    """A one-colour frame of frame=(w, h) at left_top on a screen of screen=(w, h).
    LZW data: clear code, then the same index for every pixel, each code 3 bits
    wide with a clear code often enough that the code size never grows."""
    w, h = frame
    codes = []
    left = w * h
    while left > 0:
        n = min(left, 3)  # 3 literal codes keep the table below 8 entries
        codes += [4] + [1] * n
        left -= n
    codes.append(5)  # end of information
    bits = 0
    nbits = 0
    out = bytearray()
    for c in codes:
        bits |= c << nbits
        nbits += 3
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8
    if nbits:
        out.append(bits & 0xFF)
    blocks = b"".join(bytes([len(out[i:i + 255])]) + out[i:i + 255] for i in range(0, len(out), 255))
    return (b"GIF89a" + struct.pack("<HHBBB", screen[0], screen[1], 0x80, 0, 0)
            + b"\x00\x00\x00\xff\x00\x00"
            + b"," + struct.pack("<HHHHB", left_top[0], left_top[1], w, h, 0)
            + b"\x02" + blocks + b"\x00;")


def jpeg_with_size(source, width, height):
    data = bytearray(open(source, "rb").read())
    i = 2
    while i < len(data):
        marker = data[i + 1]
        length = struct.unpack(">H", data[i + 2:i + 4])[0]
        if marker in (0xC0, 0xC1, 0xC2):
            data[i + 5:i + 9] = struct.pack(">HH", height, width)
            return bytes(data)
        i += 2 + length
    raise SystemExit("no frame header in " + source)


BOMB_XML = (b'<?xml version="1.0"?>\r\n<!DOCTYPE lolz [\r\n <!ENTITY lol "lol">\r\n'
            + b"".join(b' <!ENTITY lol%d "%s">\r\n' % (i, (b"&lol%d;" % (i - 1) if i > 1 else b"&lol;") * 10)
                       for i in range(1, 10))
            + b']>\r\n<Sony_Ericsson_theme version="4.6">\r\n  <Title>&lol9;</Title>\r\n'
            b'  <Media_icon Color="0x00ff00"/>\r\n</Sony_Ericsson_theme>')

files = {
    # Archives.
    "tar-size-beyond-file.thm": header(b"Theme.xml", 0, size_field=b"77777777777\0") + GOOD_XML[:10],
    "tar-negative-size.thm": header(b"Theme.xml", 0, size_field=b"-0000001000\0") + GOOD_XML + END,
    "tar-base256-negative-size.thm": header(b"Theme.xml", 0, size_field=b"\xff" * 12) + GOOD_XML + END,
    "tar-garbage-octal-fields.thm": entry(b"Theme.xml", GOOD_XML, mode=b"zz&9\x01\x02q\0", uid=b"-77777\xff\0",
                                          mtime=b"\x80\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff",
                                          checksum=b"9999999\0") + END,
    "tar-checksum-mismatch.thm": entry(b"Theme.xml", GOOD_XML, checksum=b"0000001\0") + END,
    "tar-name-starts-with-nul.thm": entry(b"\0Theme.xml", GOOD_XML) + entry(b"Theme.xml", GOOD_XML) + END,
    "tar-names-only-plus.thm": entry(b"+", b"one") + entry(b"++++", b"four") + entry(b"Theme.xml", GOOD_XML) + END,
    "tar-header-cut-short.thm": entry(b"Theme.xml", GOOD_XML) + header(b"bg.png", 100)[:300],
    "xml-entity-bomb.thm": entry(b"Theme.xml", BOMB_XML) + END,
    # Pictures.
    "png-100000x100000.png": png(100000, 100000, zlib.compress(b"\0" * 1000)),
    "png-bad-idat.png": png(240, 320, b"\x78\x9c\xff\xff\xff\xff not deflate"),
    "gif-frame-outside-screen.gif": gif((240, 320), (10, 10), (60000, 60000)),
    "gif-frame-larger-than-screen.gif": gif((240, 320), (300, 10), (0, 0)),
    "gif-no-frame.gif": gif((240, 320), (1, 1), (0, 0))[:19] + b";",
    "jpeg-65535x65535.jpg": jpeg_with_size("../fixtures/images/gradient.jpg", 65535, 65535),
    "jpeg-30000x30000.jpg": jpeg_with_size("../fixtures/images/gradient.jpg", 30000, 30000),
    "jpeg-cut-short.jpg": open("../fixtures/images/gradient.jpg", "rb").read()[:200],
    # Stored settings: every size around the two real ones, and fields out of range.
    "settings-placement-44-bytes.bin": struct.pack("<IIIiiiiiiii", 44, 0, 1, 0, 0, 0, 0, 10, 10, 800, 600),
    "settings-placement-46-bytes.bin": struct.pack("<IIIiiiiiiiiBB", 44, 0, 1, 0, 0, 0, 0, 10, 10, 800, 600, 2, 0),
    "settings-placement-length-45.bin": struct.pack("<IIIiiiiiiiiB", 45, 0, 1, 0, 0, 0, 0, 10, 10, 800, 600, 2),
    "settings-placement-extreme-edges.bin": struct.pack("<IIIiiiiiiiiB", 44, 0xFFFFFFFF, 0xFFFFFFFF, 0, 0, 0, 0,
                                                        -2**31, -2**31, 2**31 - 1, 2**31 - 1, 255),
    "settings-placement-inside-out.bin": struct.pack("<IIIiiiiiiiiB", 44, 0, 1, 0, 0, 0, 0, 900, 700, 100, 80, 0),
    "settings-options-19-bytes.bin": struct.pack("<IiB3xiI", 20, 1, 1, 80, 0x123456)[:19],
    "settings-options-21-bytes.bin": struct.pack("<IiB3xiI", 20, 1, 1, 80, 0x123456) + b"\0",
    "settings-options-size-21.bin": struct.pack("<IiB3xiI", 21, 1, 1, 80, 0x123456),
    "settings-options-wild-fields.bin": struct.pack("<IiB3xiI", 20, -7, 0xFF, -1, 0xFFFFFFFF),
    "settings-empty.bin": b"",
}
for name, content in files.items():
    with open(name, "wb") as f:
        f.write(content)
