#!/usr/bin/env python3
"""The tests that did not run, read from CTest's JUnit report, one line each:
the test and the reason it gave (a script's last line, a GoogleTest skip's
message), so that a newcomer knows what to install. Nothing when every test
ran. Usage: saltadas.py REPORT"""
import sys
import xml.etree.ElementTree as ET


def motivo(caso):
    lineas = [l.strip() for l in (caso.findtext("system-out") or "").splitlines() if l.strip()]
    # GoogleTest: "file:line: Skipped", then the message given.
    for k, linea in enumerate(lineas[:-1]):
        if linea.endswith(": Skipped"):
            return lineas[k + 1]
    if lineas:
        return lineas[-1]
    return caso.find("skipped").get("message", "")


try:
    raiz = ET.parse(sys.argv[1]).getroot()
except (OSError, ET.ParseError):
    sys.exit(0)
saltadas = [(caso.get("name"), motivo(caso)) for caso in raiz.iter("testcase") if caso.find("skipped") is not None]
if saltadas:
    print("\nTests skipped, and why (a tool named is one to install):")
    for nombre, porque in saltadas:
        print("  %s: %s" % (nombre, porque))
