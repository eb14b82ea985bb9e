# What `cmake --install` and the packages carry. On Windows, a zip of the
# program, the commands beside it, the README with its guides and the
# examples, all at its top.
# The guides sit in doc/ beside the README, so that its links hold.
set(guias
    ${PROJECT_SOURCE_DIR}/doc/alumnos.md ${PROJECT_SOURCE_DIR}/doc/docentes.md
    ${PROJECT_SOURCE_DIR}/doc/desarrollo.md ${PROJECT_SOURCE_DIR}/doc/pagina.png
    ${PROJECT_SOURCE_DIR}/doc/pagina-movil.png ${PROJECT_SOURCE_DIR}/doc/solucion.png)
if(WIN32)
  install(TARGETS opfilas opfilas-corrige opfilas-solucion opfilas-ejercicio RUNTIME DESTINATION .)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION .)
  install(FILES ${guias} DESTINATION doc)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION examples)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_PACKAGE_NAME opfilas)
  set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
  set(CPACK_PACKAGE_FILE_NAME opfilas-${PROJECT_VERSION}-win64)
  set(CPACK_STRIP_FILES ON)
  include(CPack)
  return()
endif()

# On Linux: the program, the worked solution, the grader and the exercise
# generator beside it, their manual pages and the changelog (compressed, as
# Debian wants them), the README with its guides and the examples.
install(TARGETS opfilas opfilas-solucion opfilas-corrige opfilas-ejercicio)

# Each manual page carries the project's version.
set(manuales_gz "")
foreach(orden opfilas opfilas-solucion opfilas-corrige opfilas-ejercicio)
  configure_file(${PROJECT_SOURCE_DIR}/doc/${orden}.1.in ${PROJECT_BINARY_DIR}/${orden}.1 @ONLY)
  add_custom_command(
    OUTPUT ${PROJECT_BINARY_DIR}/${orden}.1.gz
    COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/${orden}.1 > ${PROJECT_BINARY_DIR}/${orden}.1.gz
    DEPENDS ${PROJECT_BINARY_DIR}/${orden}.1
    VERBATIM)
  list(APPEND manuales_gz ${PROJECT_BINARY_DIR}/${orden}.1.gz)
endforeach()

set(changelog_gz ${PROJECT_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${changelog_gz}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/doc/changelog > ${changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/doc/changelog
  VERBATIM)
add_custom_target(manual ALL DEPENDS ${manuales_gz} ${changelog_gz})

install(FILES ${manuales_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${guias} DESTINATION ${CMAKE_INSTALL_DOCDIR}/doc)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME opfilas)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "Equipo de opfilas <opfilas@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Equipo de opfilas <opfilas@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "operaciones elementales de fila con matrices de racionales")
set(CPACK_PACKAGE_DESCRIPTION
    "opfilas es un programa de consola, en castellano, para practicar las
operaciones elementales de fila sobre una matriz de enteros y fracciones:
multiplicar una fila por una constante, sumar a una fila un multiplo de
otra, intercambiar dos filas y deshacer el ultimo paso; tambien da la forma
escalonada reducida y la inversa. La aritmetica es exacta y todo
desbordamiento se detecta y se informa. Las sesiones se pueden reproducir
desde un archivo de respuestas, lo que sirve para corregir ejercicios;
opfilas-solucion escribe la solucion de una sesion (LaTeX, Markdown o
texto): la cadena de matrices con cada operacion sobre su flecha;
opfilas-corrige repite carpetas enteras de respuestas con la matriz del
ejercicio y da una tabla, o un CSV, con el veredicto de cada una.")
set(CPACK_STRIP_FILES ON)
include(CPack)
