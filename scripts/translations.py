#!/usr/bin/env python3
"""Export and import the messages of one interface language.

The catalogues are translations/<catalogue>_<language>.ts, one per program and
library (quorvex, quorvex_browser, lib, forensics_lib). "make translations"
refreshes them from the code and keeps their translations; this tool moves the
messages of one language to an easy file and back.

  scripts/translations.py status                       what is left in each language
  scripts/translations.py export de [-o de.jsonl] [--all]
  scripts/translations.py import de.jsonl [--language de]

The exchange file holds one JSON object a line (UTF-8):

  {"catalogue": "quorvex", "context": "CaseManager", "source": "New Case",
   "comment": "", "numerus": false, "forms": 2, "translation": ""}

Fill in "translation" and change nothing else. A message with "numerus": true
(its source holds %n) takes a list of "forms" translations, one per plural form
of the language, in the order Qt uses for it (ar 6, lt 3, ro 3, de/es/fr/hi/
it/pt 2, zh 1), for example ["%n Datei", "%n Dateien"]. The export lists the
messages still to translate (--all: every message). The import writes the
translations into the catalogues, marked finished, and refuses (names, leaves
unchanged) a translation whose placeholders or markup differ from its source
or whose number of forms is wrong; it exits with 1 when it refused one. A line
with an empty translation changes nothing.

What must not be translated
  - placeholders: %1 ... %99, %L1, %n, %Ln: keep each one, in the place your
    language needs (the order may change: "%2 of %1" is fine);
  - markup: tags such as <b>, </b>, <br/> and entities such as &amp;: keep them;
  - line breaks (\\n in the file): keep the lines a text has (a button may show
    "Taking\\nScreenshot" on two lines);
  - names and technical words (Quorvex, HAR, SHA-256, URL, JSON, TLS, ...): they
    may stay as they are; translations/untranslated-words.txt lists those the
    catalogue test accepts unchanged;
  - texts the code never translates (the chain of custody, file names, JSON
    keys, SQL) are not in the catalogues at all: nothing to do for them.

How to test a language
  1. scripts/translations.py import <file> (it refreshes the catalogues it
     wrote as "make translations" does; without a configured build run that);
  2. /usr/lib/qt6/bin/lrelease translations/*_<language>.ts -qm /tmp/x.qm
     reports the finished and unfinished messages of each file (or
     "scripts/translations.py status");
  3. "make check-translations" runs the catalogue test (every language; the
     rows of your language are named after its files);
  4. set "language" in the "general" object of config.json in the offline
     profile (build/offline-profile/home/<domain>/config/config.json, or pick it
     in the settings window and start again), run "make run" under Xvfb and take
     a screenshot (import -window root shot.png): every text translated, no box
     or question mark instead of a letter, nothing cut.
"""

import argparse
import json
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDER = os.path.join(ROOT, "translations")
CATALOGUES = ("quorvex", "quorvex_browser", "lib", "forensics_lib")
SOURCE_LANGUAGE = "en"

PLACEHOLDER = re.compile(r"%L?(?:[1-9][0-9]?|n)")
# The tags of Qt's rich text and the entities; a text in angle brackets such as
# "<empty>" is no markup and is translated.
RICH_TEXT_TAGS = ("a|address|b|big|blockquote|body|br|center|cite|code|dd|dfn|div|dl|dt|em|font|h[1-6]|head|"
                  "hr|html|i|img|kbd|li|meta|nobr|ol|p|pre|qt|s|samp|small|span|strong|sub|sup|table|tbody|"
                  "td|tfoot|th|thead|title|tr|tt|u|ul|var")
MARKUP = re.compile(r"</?(?:%s)\b[^<>]*>|&(?:[A-Za-z]+|#[0-9]+|#x[0-9A-Fa-f]+);" % RICH_TEXT_TAGS, re.IGNORECASE)


def languages():
    """Code -> number of plural forms, from translations/languages.txt."""
    forms = {}
    with open(os.path.join(FOLDER, "languages.txt"), encoding="utf-8") as listing:
        for line in listing:
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            fields = line.split()
            forms[fields[0]] = int(fields[1])
    return forms


def catalogue_path(catalogue, language):
    return os.path.join(FOLDER, "%s_%s.ts" % (catalogue, language))


def text(element):
    return (element.text or "") if element is not None else ""


def messages(tree):
    """(context name, message element) of a catalogue, in file order."""
    for context in tree.getroot().iter("context"):
        name = text(context.find("name"))
        for message in context.findall("message"):
            yield name, message


def key(context, message):
    return (context, text(message.find("source")), text(message.find("comment")))


def current(message):
    translation = message.find("translation")
    if message.get("numerus") == "yes":
        return [text(form) for form in translation.findall("numerusform")]
    return text(translation)


def finished(message):
    translation = message.find("translation")
    if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
        return False
    value = current(message)
    return all(value) if isinstance(value, list) else bool(value)


def sorted_matches(pattern, value):
    return sorted(pattern.findall(value))


def problem(source, translation, plural_form):
    """Why a translation does not keep the placeholders and markup of its source
    (the rule of the catalogue test); None when it does. A plural form may leave
    out %n, never another placeholder."""
    wanted = sorted_matches(PLACEHOLDER, source)
    given = sorted_matches(PLACEHOLDER, translation)
    if plural_form and not any(token.endswith("n") for token in given):
        wanted = [token for token in wanted if not token.endswith("n")]
    if wanted != given:
        return "placeholders %s, source %s" % (" ".join(given) or "none", " ".join(wanted) or "none")
    markup = sorted_matches(MARKUP, source)
    translated = sorted_matches(MARKUP, translation)
    if markup != translated:
        return "markup %s, source %s" % (" ".join(translated) or "none", " ".join(markup) or "none")
    return None


def lconvert():
    for candidate in (shutil.which("lconvert"), "/usr/lib/qt6/bin/lconvert"):
        if candidate and os.access(candidate, os.X_OK):
            return candidate
    sys.exit("translations: lconvert (Debian package qt6-l10n-tools) is needed to write the catalogues")


def save(tree, path):
    """Writes the catalogue, then lets lconvert lay it out as lupdate does, so that
    the catalogue test finds it current."""
    tree.write(path, encoding="utf-8", xml_declaration=True)
    result = subprocess.run([lconvert(), "-i", path, "-o", path], capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit("translations: lconvert failed on %s: %s" % (path, result.stderr.strip()))


def refresh(catalogues, language, build):
    """Runs lupdate on the written catalogues as "make translations" does (its
    options and sources come from the build's manifest): lupdate offers each new
    translation to the other messages of the same text, and leaves the files
    as the catalogue test expects them."""
    manifest_path = os.path.join(build, "translations", "catalogues.json")
    if not os.path.exists(manifest_path):
        print("translations: no configured build in %s; run \"make translations\" now" % build, file=sys.stderr)
        return
    with open(manifest_path, encoding="utf-8") as listing:
        manifest = json.load(listing)
    for entry in manifest["catalogues"]:
        catalogue = entry["catalogue"].rstrip("_")
        if catalogue not in catalogues:
            continue
        command = [manifest["lupdate"], "-project", entry["project"]] + manifest["options"] + [
            "-ts", catalogue_path(catalogue, language)]
        result = subprocess.run(command, capture_output=True, text=True)
        if result.returncode != 0:
            sys.exit("translations: lupdate failed: %s" % result.stdout + result.stderr)


def command_status(arguments):
    forms = languages()
    for language in sorted(forms):
        if language == SOURCE_LANGUAGE:
            continue
        total = done = 0
        for catalogue in CATALOGUES:
            path = catalogue_path(catalogue, language)
            if not os.path.exists(path):
                continue
            for _, message in messages(ET.parse(path)):
                total += 1
                done += finished(message)
        print("%s  %4d of %4d translated  (%d left)" % (language, done, total, total - done))
    return 0


def command_export(arguments):
    forms = languages()
    language = arguments.language
    if language not in forms or language == SOURCE_LANGUAGE:
        sys.exit("translations: no catalogue language %r (translations/languages.txt)" % language)
    out = open(arguments.output, "w", encoding="utf-8") if arguments.output else sys.stdout
    count = 0
    for catalogue in CATALOGUES:
        path = catalogue_path(catalogue, language)
        for context, message in messages(ET.parse(path)):
            if finished(message) and not arguments.all:
                continue
            numerus = message.get("numerus") == "yes"
            comment = text(message.find("comment"))
            extra = text(message.find("extracomment"))
            record = {
                "catalogue": catalogue,
                "context": context,
                "source": text(message.find("source")),
                "comment": comment,
                "numerus": numerus,
                "forms": forms[language] if numerus else 1,
                "translation": current(message),
            }
            if extra:
                record["note"] = extra
            out.write(json.dumps(record, ensure_ascii=False) + "\n")
            count += 1
    if out is not sys.stdout:
        out.close()
    print("translations: %d messages of %s exported" % (count, language), file=sys.stderr)
    return 0


def guess_language(path):
    match = re.search(r"(?:^|[^a-z])([a-z]{2})(?:[^a-z][^/]*)?\.jsonl?$", os.path.basename(path))
    return match.group(1) if match else None


def command_import(arguments):
    forms = languages()
    language = arguments.language or guess_language(arguments.file)
    if language not in forms or language == SOURCE_LANGUAGE:
        sys.exit("translations: name the language with --language (translations/languages.txt)")
    records = []
    with open(arguments.file, encoding="utf-8") as exchange:
        for number, line in enumerate(exchange, 1):
            if not line.strip():
                continue
            try:
                records.append((number, json.loads(line)))
            except json.JSONDecodeError as error:
                sys.exit("translations: line %d is not JSON: %s" % (number, error))
    trees = {}
    refused = []
    written = 0
    for number, record in records:
        catalogue = record.get("catalogue")
        if catalogue not in CATALOGUES:
            refused.append((number, "no catalogue %r" % catalogue))
            continue
        translation = record.get("translation")
        if translation in ("", None, []):
            continue
        if catalogue not in trees:
            trees[catalogue] = ET.parse(catalogue_path(catalogue, language))
        found = None
        wanted = (record.get("context", ""), record.get("source", ""), record.get("comment", ""))
        for context, message in messages(trees[catalogue]):
            if key(context, message) == wanted:
                found = message
                break
        if found is None:
            refused.append((number, "the catalogue %s_%s has no such message (is it current? run "
                            "\"make translations\")" % (catalogue, language)))
            continue
        source = wanted[1]
        numerus = found.get("numerus") == "yes"
        if numerus:
            if not isinstance(translation, list) or len(translation) != forms[language]:
                refused.append((number, "%d plural forms needed" % forms[language]))
                continue
            if not all(isinstance(form, str) and form for form in translation):
                refused.append((number, "an empty plural form"))
                continue
            problems = [problem(source, form, True) for form in translation]
        else:
            if not isinstance(translation, str):
                refused.append((number, "one text needed"))
                continue
            problems = [problem(source, translation, False)]
        problems = [p for p in problems if p]
        if problems:
            refused.append((number, "%s: %s" % (source[:60], problems[0])))
            continue
        element = found.find("translation")
        if element is None:
            element = ET.SubElement(found, "translation")
        element.attrib.pop("type", None)
        if numerus:
            for form in list(element):
                element.remove(form)
            element.text = None
            for form in translation:
                ET.SubElement(element, "numerusform").text = form
        else:
            element.text = translation
        written += 1
    for catalogue, tree in trees.items():
        save(tree, catalogue_path(catalogue, language))
    if trees:
        refresh(sorted(trees), language, arguments.build)
    for number, reason in refused:
        print("translations: line %d refused: %s" % (number, reason), file=sys.stderr)
    print("translations: %d translations of %s written, %d refused" % (written, language, len(refused)),
          file=sys.stderr)
    return 1 if refused else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    commands = parser.add_subparsers(dest="command", required=True)
    commands.add_parser("status", help="translated and left messages of each language")
    export = commands.add_parser("export", help="the messages of a language to translate, as JSON lines")
    export.add_argument("language")
    export.add_argument("-o", "--output", help="file to write (default: standard output)")
    export.add_argument("--all", action="store_true", help="every message, translated ones included")
    importing = commands.add_parser("import", help="write the translations of a JSON lines file")
    importing.add_argument("file")
    importing.add_argument("--language", help="the language (default: guessed from the file name, e.g. de.jsonl)")
    importing.add_argument("--build", default=os.path.join(ROOT, "build"),
                           help="the configured build whose lupdate settings refresh the catalogues (default: build)")
    arguments = parser.parse_args()
    return {"status": command_status, "export": command_export, "import": command_import}[arguments.command](
        arguments)


if __name__ == "__main__":
    sys.exit(main())
