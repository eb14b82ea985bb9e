#!/usr/bin/env bash
# Builds the Debian package from the build tree, unpacks it, checks where its
# files are and its control fields, and runs the unpacked program on a whole
# session that uses the unpacked example data file.
set -u
construccion=$1
version=$2
caso=$3
for orden in dpkg-deb dpkg-shlibdeps cpack; do
    if ! command -v $orden >/dev/null 2>&1; then
        echo "$orden is not installed: package test skipped"
        exit 77
    fi
done

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cpack -G DEB --config "$construccion/CPackConfig.cmake" -B "$dir/cpack" >"$dir/cpack.log" 2>&1 ||
    { cat "$dir/cpack.log"; exit 1; }
paquete=$(ls "$dir"/cpack/opfilas_"$version"_*.deb 2>/dev/null | head -n 1)
[ -n "$paquete" ] || { echo "no opfilas_${version}_<arch>.deb was built"; ls "$dir/cpack"; exit 1; }

fallo=0
falla() { echo "$1"; fallo=1; }

dpkg-deb -x "$paquete" "$dir/raiz"
raiz=$dir/raiz
for orden in opfilas opfilas-solucion opfilas-corrige opfilas-ejercicio; do
    [ -x "$raiz/usr/bin/$orden" ] || falla "usr/bin/$orden missing or not executable"
    gzip -t "$raiz/usr/share/man/man1/$orden.1.gz" 2>/dev/null || falla "compressed manual page of $orden missing"
    zcat "$raiz/usr/share/man/man1/$orden.1.gz" 2>/dev/null | head -n 1 | grep -qF "\"opfilas $version\"" ||
        falla "the manual page of $orden does not carry version $version"
done
zcat "$raiz/usr/share/doc/opfilas/changelog.gz" 2>/dev/null | head -n 1 | grep -qF "opfilas ($version)" ||
    falla "no changelog for version $version"
for f in README.md doc/alumnos.md doc/docentes.md doc/desarrollo.md \
         examples/ejemplo.txt examples/invertible-3x3.txt examples/singular-3x3.txt examples/windows.txt \
         examples/ejercicio/respuestas.txt examples/ejercicio/esperado.txt; do
    [ -f "$raiz/usr/share/doc/opfilas/$f" ] || falla "usr/share/doc/opfilas/$f missing"
done

campo() { dpkg-deb -f "$paquete" "$1"; }
[ "$(campo Package)" = opfilas ] || falla "Package: $(campo Package)"
[ "$(campo Version)" = "$version" ] || falla "Version: $(campo Version)"
[ "$(campo Section)" = math ] || falla "Section: $(campo Section)"
[ -n "$(campo Maintainer)" ] || falla "no Maintainer"
campo Depends | grep -q 'libc6' || falla "Depends not computed: $(campo Depends)"
[ "$(campo Description | wc -l)" -gt 2 ] || falla "no long description"

# The scripted session, with the data file taken from the package.
mkdir "$dir/sesion"
cp "$caso/tecleado" "$caso/esperado" "$caso/estado" "$dir/sesion/"
cp "$raiz/usr/share/doc/opfilas/examples/ejemplo.txt" "$dir/sesion/"
"$(dirname "$0")/dialogo.sh" "$dir/sesion" "$raiz/usr/bin/opfilas" || fallo=1

# The worked solution of the example exercise, from the package's own files.
(cd "$raiz/usr/share/doc/opfilas/examples/ejercicio" &&
    "$raiz/usr/bin/opfilas-solucion" --formato texto respuestas.txt) >"$dir/solucion" 2>&1 &&
    grep -q '^F₂ → F₂ − F₃$' "$dir/solucion" ||
    { falla "the packaged opfilas-solucion did not solve the packaged exercise:"; head -n 5 "$dir/solucion"; }

# The unpacked grader on the packaged exercise.
ejercicio=$raiz/usr/share/doc/opfilas/examples/ejercicio
"$raiz/usr/bin/opfilas-corrige" identidad "$ejercicio/matriz.txt" "$ejercicio/respuestas.txt" >"$dir/tabla" ||
    { falla "the packaged grader does not pass the packaged exercise"; cat "$dir/tabla"; }
"$raiz/usr/bin/opfilas-corrige" --version | grep -qxF "opfilas-corrige $version" || falla "opfilas-corrige --version"

# An exercise made by the packaged generator, replayed by the packaged program.
"$raiz/usr/bin/opfilas-ejercicio" --filas 3 --columnas 3 --semilla 1 "$dir/ejercicio" >/dev/null ||
    falla "the packaged opfilas-ejercicio failed"
(cd "$dir/ejercicio/docente" 2>/dev/null && "$raiz/usr/bin/opfilas" <respuestas.txt | cmp -s - esperado.txt) ||
    falla "the packaged program does not replay the packaged generator's exercise"

[ $fallo = 0 ] && echo "package $(basename "$paquete") as expected"
exit $fallo
