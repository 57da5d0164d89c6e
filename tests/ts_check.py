#!/usr/bin/env python3
"""Checks Qt Linguist .ts files: every entry translated and current, and each
translation keeps what the program needs of its source text.

  ts_check.py FILE.ts ...       prints one line per fault, exits 1 if any
  ts_check.py --self-test FILE  FILE's messages name their expected fault in
                                an <extracomment> ("fault: KIND" or "fault:
                                none"); exits 1 unless each gives just that

A message whose <extracomment> says "menu: NAME" (a "//: menu: NAME" comment
in the source) is an item of the menu NAME: no two items of one menu may share
an access key in a translation.
"""
import re
import sys
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%[1-9]")
# "&X" marks X as the accelerator; "&&" is a plain "&".
ACCELERATOR = re.compile(r"&(?!&)(?=\S)")
ACCESS_KEY = re.compile(r"&(\S)")
MENU = re.compile(r"menu: ([^;]+?)\s*(?:;|$)")
FAULT = re.compile(r"fault: (\S+)")
# The plural forms Qt asks for in each language.
PLURAL_FORMS = {"de": 2, "en": 2, "es": 2, "fr": 2, "it": 2, "pt": 2, "ru": 3, "uk": 3, "pl": 3, "cs": 3}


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


def access_key(text):
    """The access key letter of a text, lower-cased, or None."""
    found = ACCESS_KEY.findall(text.replace("&&", ""))
    return found[0].lower() if found else None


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
    root = ET.parse(path).getroot()
    language = (root.get("language") or "").split("_")[0]
    plural_forms = PLURAL_FORMS.get(language)
    results = []
    menus = {}  # menu name -> [(access key, index into results)]
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            element = message.find("translation")
            kind = element.get("type", "") if element is not None else "unfinished"
            forms = element.findall("numerusform") if element is not None else []
            translations = [text_of(f) for f in forms] if forms else [text_of(element)]
            faults = {f for t in translations for f in faults_of(source, t, kind)}
            if message.get("numerus") == "yes" and kind == "":
                if plural_forms is not None and len(forms) != plural_forms:
                    faults.add("plural-count")
                if "%n" in source and any("%n" not in t for t in translations):
                    faults.add("plural-n")
            comment = message.findtext("extracomment") or ""
            expected = FAULT.search(comment)
            results.append([f"{name}: {source!r}", faults, expected.group(1) if expected else None])
            menu = MENU.search(comment)
            key = access_key(translations[0]) if kind == "" else None
            if menu and key:
                menus.setdefault(menu.group(1), []).append((key, len(results) - 1))
    for items in menus.values():
        for key, index in items:
            if sum(1 for other, _ in items if other == key) > 1:
                results[index][1].add("access-key")
    return [(where, sorted(faults), expected) for where, faults, expected in results]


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
