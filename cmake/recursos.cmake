# On Windows, each program's icon and version information (what its
# properties and the Task Manager show), from the project's version:
# opfilas_recursos(TARGET DESCRIPTION) for every program the project builds.
# Nothing elsewhere.
if(WIN32)
  enable_language(RC)
endif()

set(OPFILAS_AUTOR "Equipo de opfilas")
# No licence yet: a plain copyright line.
set(OPFILAS_COPYRIGHT "Copyright © 2026 ${OPFILAS_AUTOR}")

# DESCRIPTION: one line, without quotes.
function(opfilas_recursos objetivo descripcion)
  if(NOT WIN32)
    return()
  endif()
  # Windows wants four numbers.
  set(numeros "")
  foreach(parte MAJOR MINOR PATCH TWEAK)
    if("${PROJECT_VERSION_${parte}}" STREQUAL "")
      list(APPEND numeros 0)
    else()
      list(APPEND numeros ${PROJECT_VERSION_${parte}})
    endif()
  endforeach()
  list(JOIN numeros "," OPFILAS_VERSION_COMAS)
  set(OPFILAS_NOMBRE ${objetivo})
  set(OPFILAS_DESCRIPCION ${descripcion})
  set(OPFILAS_ICONO ${PROJECT_SOURCE_DIR}/cmake/opfilas.ico)
  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${objetivo}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/recursos.rc.in ${rc} @ONLY)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${OPFILAS_ICONO})
  target_sources(${objetivo} PRIVATE ${rc})
endfunction()
