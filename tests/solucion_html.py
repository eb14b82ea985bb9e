#!/usr/bin/env python3
"""The worked solution as a page, read by Python's HTML parser: well formed,
self-contained (no script, no request), in Spanish and for a phone, every
fraction with its text, and the same chain as the plain text: the same
operations over the same arrows, the same entries.
Usage: solucion_html.py PAGE.html TEXT.txt [PAGE.html TEXT.txt ...]"""
import html.parser
import re
import sys

VACIOS = {"meta", "br", "hr", "img", "input", "link", "wbr", "source", "area", "base", "col", "embed", "track"}


class Pagina(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.pila, self.faltas = [], []
        self.lang = self.viewport = self.charset = None
        self.titulo = ""
        self.ops, self.matrices = [], []  # ops: one list per arrow; matrices: rows of entries
        self.doctype = False
        self._texto = None  # where the text under way goes
        self._celda = self._fraccion = None

    def handle_decl(self, decl):
        self.doctype = decl.lower() == "doctype html"

    def handle_starttag(self, tag, attrs):
        a = dict(attrs)
        clases = (a.get("class") or "").split()
        for nombre, valor in attrs:
            if nombre in ("src", "href", "srcset", "action", "formaction") or nombre.startswith("on"):
                self.faltas.append("attribute %s=%r: a request or a script" % (nombre, valor))
        if tag in ("script", "link", "iframe", "object", "embed", "img", "base"):
            self.faltas.append("<%s>: the page must need nothing else" % tag)
        if tag == "html":
            self.lang = a.get("lang")
        if tag == "meta" and a.get("name") == "viewport":
            self.viewport = a.get("content")
        if tag == "meta" and "charset" in a:
            self.charset = a["charset"]
        if tag == "h1":
            self._texto = "titulo"
        if tag == "div" and "flecha" in clases:
            self.ops.append([])
        if tag == "span" and "op" in clases:
            self.ops[-1].append("")
            self._texto = "op"
        if tag == "table":
            self.matrices.append([])
        if tag == "tr":
            self.matrices[-1].append([])
        if tag == "td":
            self._celda = ""
        if tag == "span" and "fr" in clases:
            self._fraccion = {"sr": "", "num": "", "den": ""}
        if self._fraccion is not None and tag == "span":
            for parte in ("sr", "num", "den"):
                if parte in clases:
                    if parte != "sr" and a.get("aria-hidden") != "true":
                        self.faltas.append("a fraction's stacked %s is not hidden from screen readers" % parte)
                    self._texto = parte
        if tag not in VACIOS:
            self.pila.append(tag)

    def handle_endtag(self, tag):
        if not self.pila or self.pila[-1] != tag:
            self.faltas.append("</%s> closes %s" % (tag, self.pila[-1] if self.pila else "nothing"))
            return
        self.pila.pop()
        if tag == "h1" or (tag == "span" and self._fraccion is None):
            self._texto = None
        if tag == "td":
            self.matrices[-1][-1].append(self._celda.replace("\u2212", "-"))
            self._celda = None

    def handle_data(self, data):
        if self._fraccion is not None and self._texto in ("sr", "num", "den"):
            self._fraccion[self._texto] += data
            f = self._fraccion
            if self._texto == "den":
                if f["sr"] != f["num"] + "/" + f["den"]:
                    self.faltas.append("a fraction reads %r, shows %s over %s" % (f["sr"], f["num"], f["den"]))
                self._celda += f["sr"]
                self._fraccion = self._texto = None
            return
        if self._celda is not None:
            self._celda += data.strip()
        elif self._texto == "titulo":
            self.titulo += data
        elif self._texto == "op":
            self.ops[-1][-1] += data
            self._texto = None


def texto_plano(ruta):
    """The plain text's chain: its operations a list per arrow, its matrices."""
    bloques = open(ruta, encoding="utf-8").read().split("\n\n")
    titulo, ops, matrices = bloques[0], [], []
    for b in bloques[1:]:
        lineas = [l for l in b.split("\n") if l]
        if lineas and all(re.fullmatch(r"[\s\d/|-]+", l) for l in lineas):
            matrices.append([[c for c in l.split() if c != "|"] for l in lineas])
        elif lineas and not lineas[-1].endswith("."):  # not a sentence
            ops.append(lineas)
    return titulo, ops, matrices


faltas = 0
for pagina, texto in zip(sys.argv[1::2], sys.argv[2::2]):
    p = Pagina()
    p.feed(open(pagina, encoding="utf-8").read())
    p.close()
    titulo, ops, matrices = texto_plano(texto)
    if not p.doctype:
        p.faltas.append("no <!DOCTYPE html>")
    if p.pila:
        p.faltas.append("left open: " + " ".join(p.pila))
    if p.lang != "es":
        p.faltas.append("lang is %r" % p.lang)
    if p.charset != "utf-8" or not p.viewport or "width=device-width" not in p.viewport:
        p.faltas.append("charset %r, viewport %r" % (p.charset, p.viewport))
    if p.titulo != titulo:
        p.faltas.append("title %r, the text's %r" % (p.titulo, titulo))
    if p.ops != ops:
        p.faltas.append("operations %r, the text's %r" % (p.ops, ops))
    if p.matrices != matrices:
        p.faltas.append("%d matrices differ from the text's %d" % (len(p.matrices), len(matrices)))
    for falta in p.faltas:
        print("%s: %s" % (pagina, falta))
    faltas += len(p.faltas)
sys.exit(1 if faltas else 0)
