#!/usr/bin/env python3
"""Checks Qt Linguist .ts files: every entry translated and current, and each
translation keeps what the program needs of its source text.

  ts_check.py FILE.ts ...       prints one line per fault, exits 1 if any
  ts_check.py --self-test FILE  FILE's messages name their expected fault in
                                an <extracomment> ("fault: KIND" or "fault:
                                none"); exits 1 unless each gives just that
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%[1-9]")
# "&X" marks X as the accelerator; "&&" is a plain "&".
ACCELERATOR = re.compile(r"&(?!&)(?=\S)")


def text_of(element):
    # lupdate writes a carriage return as <byte value="xd"/>.
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def accelerators(text):
    return len(ACCELERATOR.findall(text.replace("&&", "")))


def faults_of(source, translation, kind):
    """The kinds of fault of one message."""
    if kind == "unfinished":
        return ["unfinished"]
    if kind in ("obsolete", "vanished"):
        return ["obsolete"]
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        found.append("placeholder")
    if accelerators(source) and accelerators(translation) != 1:
        found.append("accelerator")
    # A file dialog filter: "Name (*.x)|*.x|...": the patterns stay as they are.
    if "|" in source and source.split("|")[1::2] != translation.split("|")[1::2]:
        found.append("filter")
    return found


def check(path):
    """(message source, fault kind, expected kind or None) for every message."""
    results = []
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            element = message.find("translation")
            kind = element.get("type", "") if element is not None else "unfinished"
            forms = element.findall("numerusform") if element is not None else []
            translations = [text_of(f) for f in forms] if forms else [text_of(element)]
            faults = sorted({f for t in translations for f in faults_of(source, t, kind)})
            expected = (message.findtext("extracomment") or "").removeprefix("fault: ") or None
            results.append((f"{name}: {source!r}", faults, expected))
    return results


def main(argv):
    if len(argv) == 3 and argv[1] == "--self-test":
        bad = 0
        for where, faults, expected in check(argv[2]):
            want = [] if expected in (None, "none") else [expected]
            if faults != want:
                print(f"{argv[2]}: {where}: found {faults or 'no fault'}, expected {want or 'none'}")
                bad += 1
        return 1 if bad else 0
    bad = 0
    for path in argv[1:]:
        for where, faults, _ in check(path):
            for fault in faults:
                print(f"{path}: {fault}: {where}")
                bad += 1
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
