#!/usr/bin/python3
"""Checks that every text the interface shows is translated.

1. lupdate scans the sources into a temporary .ts; every (context, id) it
   finds needs a finished translation in each language's files.  Calls
   lupdate cannot place (a file's own tr() helper over
   QCoreApplication::translate) are read here with the helper's context.
2. Every entry of the .ts files is finished: not "unfinished", not empty.
3. A literal that looks like a text id (upper case with underscores) handed
   to a widget or a notification without tr() is an error.

Usage: check_translations.py --lupdate PATH --sources DIR --ts-dir DIR
"""

import argparse
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LANGUAGES = ("ru", "en")
TS_PREFIXES = ("orvzu", "zuui_hotel")

ID_RE = r"[A-Z][A-Z0-9]*(?:_[A-Z0-9%.()]+)+"
ID_SHAPE = re.compile(ID_RE)
# Any upper-case literal: a deferred call takes single-word ids ("VERSION") too.
LITERAL_RE = re.compile(r'"([A-Z][A-Z0-9_%.()]+)"')
# Wrappers a literal may sit in before it reaches the call that uses it.
WRAPPERS = {"QStringLiteral", "QLatin1String", "QLatin1StringView", "QString", "QStringView", "u"}
# Calls that translate or mark a literal for translation.
TRANSLATING = re.compile(r"(^|::)(tr|trPlural|translate|qtTrId|QT_TR_NOOP|QT_TRANSLATE_NOOP|QT_TR_N_NOOP"
                         r"|QT_TRANSLATE_N_NOOP|QT_TRID_NOOP|[a-z]\w*Translated|tr[A-Z]\w*)$")
# Calls whose text is translated later, in the context given (files, call, context): the settings
# menu's items hold ids that the settings model translates as it shows them, and so do the standard
# item model's rows; the settings module's confirmations translate theirs.
DEFERRED = ((re.compile(r""), re.compile(r"(^|::)(\w*MenuItem\w*|settingsTreeSimple|deviceItemsInfoRow|setSwitchNames)$"),
             "OrvSettingsModel"),
            (re.compile(r"settings/menu/orvsettingsmodule"), re.compile(r"^addConfirmNotification$"), "OrvSettingsModule"),
            (re.compile(r""), re.compile(r"^OrvStandardItem$"), "OrvStandardItemModel"))
# Calls that put text in front of the viewer.
VISIBLE = re.compile(r"(^|::)(set\w*(Text|Title|Header|Caption|Label|Message|Description|Hint|ToolTip|Name)"
                     r"|Q(Label|PushButton|CheckBox|RadioButton|GroupBox|Action|ToolButton|StandardItem|ListWidgetItem)"
                     r"|Orv\w*(Label|Button)|OrvNotification|\w*InfoRow|add\w*(Notification|Notice|Action)|addItem"
                     r"|show\w*(Notification|Message|Notice|Dialog|String)|\w*MenuItem)$")


def read_ts(path):
    """{(context, source): finished?} of one .ts file, and a fault for each unfinished entry."""
    entries, faults = {}, []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            forms = []
            kind = translation.get("type") if translation is not None else "unfinished"
            if translation is not None:
                numerus = translation.findall("numerusform")
                forms = [form.text or "" for form in numerus] if numerus else [translation.text or ""]
            done = kind not in ("unfinished", "vanished", "obsolete") and forms and all(f.strip() for f in forms)
            entries[(name, source)] = done
            if not done:
                faults.append(f"{path}: [{name}] {source}: translation unfinished or empty")
    return entries, faults


def scan_sources(lupdate, sources):
    """Runs lupdate; returns {(context, source): [file:line, ...]} and lupdate's warnings."""
    with tempfile.TemporaryDirectory() as tmp:
        ts = os.path.join(tmp, "scan.ts")
        done = subprocess.run([lupdate, "-no-obsolete", "-locations", "absolute", sources, "-ts", ts],
                              capture_output=True, text=True, timeout=120)
        if done.returncode != 0 or not os.path.exists(ts):
            sys.exit(f"lupdate failed:\n{done.stdout}{done.stderr}")
        found = {}
        root = ET.parse(ts).getroot()
        for context in root.iter("context"):
            name = context.findtext("name", "")
            for message in context.iter("message"):
                where = [os.path.normpath(os.path.join(tmp, loc.get("filename"))) + ":" + loc.get("line", "?")
                         for loc in message.iter("location")]
                found.setdefault((name, message.findtext("source", "")), []).extend(where)
    return found, done.stdout + done.stderr


HELPER_RE = re.compile(r"QString\s+tr\s*\(\s*const\s+char\s*\*[^)]*\)\s*(?:const\s*)?\{\s*return\s+"
                       r"(?:QCoreApplication::translate\s*\(\s*(\"[^\"]*\"|\w+)|([\w:]+)::tr\s*\()")

OUT_OF_LINE_RE = re.compile(r"QString\s+(\w+)::tr\s*\(\s*const\s+char\s*\*[^)]*\)\s*(?:const\s*)?\{\s*return\s+"
                            r"QCoreApplication::translate\s*\(\s*\"([^\"]*)\"")


# Named helpers over translate(): "QString name(const char *id) { return QCoreApplication::translate("Context", id"
# or "... { return Class::tr(id".
NAMED_HELPER_RE = re.compile(r"QString\s+(?:[\w:]+::)?(\w+)\s*\(\s*const\s+char\s*\*\s*(\w+)[^)]*\)\s*(?:const\s*)?\{\s*"
                             r"return\s+(?:QCoreApplication::translate\s*\(\s*(\"[^\"]*\"|[\w:]+)\s*,\s*\2\b"
                             r"|([\w:]+)::tr\s*\(\s*\2\b)")


def named_helper_ids(path, text):
    """(context, id, file:line) of literals handed to a file's own named translating helpers."""
    ids = []
    for name, _, constant, klass in NAMED_HELPER_RE.findall(text):
        if name == "tr":
            continue
        if klass:
            context = klass
        elif constant.startswith('"'):
            context = constant.strip('"')
        else:
            value = re.search(r"\b" + re.escape(constant.split("::")[-1]) + r"\s*(?:\[\])?\s*=\s*(?:QStringLiteral\()?\"([^\"]*)\"", text)
            if not value:
                continue
            context = value.group(1)
        for call in re.finditer(r"\b" + name + r"\s*\(\s*\"((?:[^\"\\]|\\.)*)\"", text):
            ids.append((context, call.group(1), f"{path}:{text.count(chr(10), 0, call.start()) + 1}"))
    return ids


DEFINITION_RE = re.compile(r"\b(?:(\w+)::)?(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:override\s*)?\{")
PARAMETER_RE = re.compile(r"(?:const\s+)?(?:char\s*\*|QString\s*&?|QByteArray\s*&?)\s*(\w+)\s*(?:=[^,]*)?$")


def body_at(text, start):
    """The text of the braces opening at start (without them)."""
    depth = 0
    for index in range(start, len(text)):
        if text[index] == "{":
            depth += 1
        elif text[index] == "}":
            depth -= 1
            if not depth:
                return text[start + 1:index]
    return text[start + 1:]


def split_arguments(text, start):
    """The top-level arguments of the call whose "(" is at start."""
    depth, current, arguments = 0, [], []
    for index in range(start, len(text)):
        char = text[index]
        if char in "([{":
            depth += 1
            if depth == 1:
                continue
        elif char in ")]}":
            depth -= 1
            if not depth:
                arguments.append("".join(current).strip())
                return arguments
        elif char == "," and depth == 1:
            arguments.append("".join(current).strip())
            current = []
            continue
        elif char == ";" and depth <= 1:
            return None
        current.append(char)
    return None


def forwarding_helpers(sources, texts):
    """{function name: {argument position: context}} of functions that hand a parameter to tr(),
    translate() or a deferred sink: literals passed there are text ids too."""
    helpers = {}
    for path, text in texts.items():
        for match in DEFINITION_RE.finditer(text):
            klass, name, parameters = match.groups()
            if name in ("if", "for", "while", "switch", "return", "tr", "translate") or not parameters.strip():
                continue
            body = body_at(text, match.end() - 1)
            for position, parameter in enumerate(parameters.split(",")):
                found = PARAMETER_RE.search(parameter.strip())
                if not found:
                    continue
                argument = re.escape(found.group(1))
                context = None
                call = re.search(r"QCoreApplication::translate\s*\(\s*(\"[^\"]*\"|[\w:]+)\s*,\s*" + argument + r"\b", body)
                if call:
                    context = call.group(1).strip('"') if call.group(1).startswith('"') else None
                    if context is None:
                        constant = re.search(r"\b" + re.escape(call.group(1).split("::")[-1])
                                             + r"\s*(?:\[\])?\s*=\s*(?:QStringLiteral\()?\"([^\"]*)\"", text)
                        context = constant.group(1) if constant else None
                else:
                    # A bare tr() is left out: its context depends on the class it ends up in.
                    call = re.search(r"\b([\w:]+)::tr\s*\(\s*" + argument + r"\b", body)
                    if call:
                        context = call.group(1)
                    else:
                        for files, sink, deferred in DEFERRED:
                            if not files.search(path):
                                continue
                            for sink_call in re.finditer(r"([\w:]+)\s*\(\s*" + argument + r"\b", body):
                                if sink.search(sink_call.group(1)):
                                    context = deferred
                                    break
                            if context:
                                break
                if context:
                    helpers.setdefault(name, {})[position] = context
    return helpers


def forwarded_ids(texts, helpers):
    """(context, id, file:line) of upper-case literals handed to the forwarding helpers."""
    ids = []
    if not helpers:
        return ids
    calls = re.compile(r"\b(" + "|".join(map(re.escape, helpers)) + r")\s*\(")
    for path, text in texts.items():
        for match in calls.finditer(text):
            arguments = split_arguments(text, match.end() - 1)
            if not arguments:
                continue
            for position, context in helpers[match.group(1)].items():
                if position >= len(arguments):
                    continue
                literal = re.fullmatch(r"(?:(\w+)\s*\(\s*)?\"([A-Z][A-Z0-9_%.()]+)\"\s*\)?", arguments[position])
                if literal and (not literal.group(1) or literal.group(1) in WRAPPERS) and ID_SHAPE.fullmatch(literal.group(2)):
                    ids.append((context, literal.group(2), f"{path}:{text.count(chr(10), 0, match.start()) + 1}"))
    return ids


def helper_context(text):
    """The context a file's own tr() helper translates in, or None."""
    match = HELPER_RE.search(text)
    if not match:
        return None
    if match.group(2):
        return match.group(2)
    value = match.group(1)
    if value.startswith('"'):
        return value.strip('"')
    constant = re.search(r"\b" + re.escape(value) + r"\s*(?:\[\])?\s*=\s*\"([^\"]*)\"", text)
    return constant.group(1) if constant else None


def resolve_helpers(found, warnings, sources, known):
    """Moves ids lupdate put in a wrong context, or dropped, to the context of the file's tr() helper."""
    texts = {}

    def text_of(path):
        if path not in texts:
            with open(path, encoding="utf-8") as handle:
                texts[path] = handle.read()
        return texts[path]

    wrong_contexts = set(re.findall(r"Class '([\w:]+)' lacks Q_OBJECT macro", warnings))
    contexts = {context for context, _ in found} | set(known)
    # Helpers defined as "QString Class::tr(const char *) { return ...translate("Context", ...) }".
    out_of_line = {}
    for folder, _, files in os.walk(sources):
        for file in files:
            if file.endswith(".cpp"):
                for name, context in OUT_OF_LINE_RE.findall(text_of(os.path.join(folder, file))):
                    out_of_line[name] = context
    resolved = {}
    for (context, source), where in found.items():
        path = where[0].rsplit(":", 1)[0] if where else None
        if context in wrong_contexts and path:
            helper = out_of_line.get(context) or helper_context(text_of(path))
            if helper:
                context = helper
        if context == "QCoreApplication" and path:
            # A bare tr() after "QCoreApplication::translate()": the class of the function it is in.
            line = int(where[0].rsplit(":", 1)[1])
            definitions = re.findall(r"^[\w:<>*& ]*?\b(\w+)::~?\w+\s*\(", "\n".join(text_of(path).splitlines()[:line]), re.M)
            context = definitions[-1] if definitions else context
        if context.startswith("QCoreApplication::") or "::" not in context:
            # lupdate reads "X::tr()" after "QCoreApplication::translate()" as a nested class; a helper's
            # "X::tr()" names its class without the namespace.
            context = context.replace("QCoreApplication::", "", 1)
            qualified = [known for known in contexts
                         if known.endswith("::" + context) and not known.startswith("QCoreApplication")]
            if context not in contexts and len(qualified) == 1:
                context = qualified[0]
        resolved.setdefault((context, source), []).extend(where)
    all_texts = {}
    for folder, _, files in os.walk(sources):
        for file in files:
            if file.endswith((".cpp", ".h")):
                path = os.path.join(folder, file)
                all_texts[path] = strip_comments(text_of(path))
                for context, source, place in named_helper_ids(path, text_of(path)):
                    resolved.setdefault((context, source), []).append(place)
    for context, source, place in forwarded_ids(all_texts, forwarding_helpers(sources, all_texts)):
        resolved.setdefault((context, source), []).append(place)
    for path, line in re.findall(r"^(\S+?):(\d+): (?:tr\(\) cannot be called without context|Cannot invoke tr\(\) like this)",
                                 warnings, re.M):
        path = os.path.normpath(os.path.join(sources, path)) if not os.path.isabs(path) else path
        helper = helper_context(text_of(path))
        if not helper:
            continue
        source_line = text_of(path).splitlines()[int(line) - 1]
        for literal in re.findall(r"\btr\s*\(\s*\"((?:[^\"\\]|\\.)*)\"", source_line):
            resolved.setdefault((helper, literal), []).append(f"{path}:{line}")
    return resolved


def enclosing_call(text, position):
    """The name of the call whose argument list holds the position, skipping literal wrappers."""
    depth = 0
    index = position
    while index > 0:
        index -= 1
        char = text[index]
        if char in ";{}":
            return None
        if char == ")":
            depth += 1
        elif char == "(":
            if depth:
                depth -= 1
                continue
            name = re.search(r"([\w:]+)\s*$", text[:index])
            if not name:
                continue
            if name.group(1) in WRAPPERS:
                continue
            return name.group(1)
    return None


def strip_comments(text):
    """Blanks comments, keeping offsets and lines."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"', lambda m: m.group(0) if m.group(0).startswith('"') else blank(m),
                  text, flags=re.S)


def untranslated_literals(sources, found):
    """Flags id literals shown without tr(); adds those translated later to found."""
    faults = []
    for folder, _, files in os.walk(sources):
        for file in sorted(files):
            if not file.endswith((".cpp", ".h")):
                continue
            path = os.path.join(folder, file)
            with open(path, encoding="utf-8") as handle:
                text = strip_comments(handle.read())
            for match in LITERAL_RE.finditer(text):
                call = enclosing_call(text, match.start())
                if not call or TRANSLATING.search(call):
                    continue
                line = text.count("\n", 0, match.start()) + 1
                deferred = [context for files, sink, context in DEFERRED if files.search(path) and sink.search(call)]
                if deferred:
                    found.setdefault((deferred[0], match.group(1)), []).append(f"{path}:{line}")
                    continue
                if not VISIBLE.search(call) or not ID_SHAPE.fullmatch(match.group(1)):
                    continue
                faults.append(f"{path}:{line}: {match.group(1)} reaches {call}() without tr()")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--sources", required=True)
    parser.add_argument("--ts-dir", required=True)
    args = parser.parse_args()
    sources = os.path.abspath(args.sources)

    faults = []
    languages = {}
    for language in LANGUAGES:
        merged = {}
        for prefix in TS_PREFIXES:
            path = os.path.join(args.ts_dir, f"{prefix}_{language}.ts")
            if not os.path.exists(path):
                continue
            entries, unfinished = read_ts(path)
            faults += unfinished
            for key, done in entries.items():
                merged[key] = merged.get(key, False) or done
        languages[language] = merged

    found, warnings = scan_sources(args.lupdate, sources)
    known = {context for entries in languages.values() for context, _ in entries}
    found = resolve_helpers(found, warnings, sources, known)
    literal_faults = untranslated_literals(sources, found)
    for (context, source), where in sorted(found.items(), key=lambda item: (sorted(item[1]) or [""])[0]):
        missing = [language for language, entries in languages.items() if not entries.get((context, source))]
        if missing:
            place = sorted(where)[0] if where else "?"
            faults.append(f"{place}: [{context}] {source}: no finished translation in {', '.join(missing)}")

    faults += literal_faults
    for fault in faults:
        print(fault)
    print(f"{len(found)} ids in the sources, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
