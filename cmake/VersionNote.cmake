# Every binary the build makes carries the project version as an ELF note, read back by
# the live update (CProductVersion) the way a Windows program reads a version resource.
include(${CMAKE_CURRENT_LIST_DIR}/ProjectTargets.cmake)

function(dovizero_version_note_objects)
  if(TARGET dovizero_version_note)
    return()
  endif()
  string(LENGTH "${PROJECT_VERSION}" length)
  math(EXPR DOVIZERO_NOTE_DESC_SIZE "${length} + 1")
  math(EXPR DOVIZERO_NOTE_DESC_SPACE "(${DOVIZERO_NOTE_DESC_SIZE} + 3) / 4 * 4")
  set(source ${CMAKE_BINARY_DIR}/generated/VersionNote.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VersionNote.cpp.in ${source} @ONLY)
  add_library(dovizero_version_note OBJECT ${source})
  set_target_properties(dovizero_version_note PROPERTIES DISABLE_PRECOMPILE_HEADERS ON AUTOMOC OFF AUTORCC OFF)
endfunction()

function(dovizero_add_version_note target)
  dovizero_version_note_objects()
  target_sources(${target} PRIVATE $<TARGET_OBJECTS:dovizero_version_note>)
endfunction()

# Stamps every program and shared library of the tree; run once all are defined.
function(dovizero_add_version_notes_to_all)
  dovizero_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    get_target_property(imported ${target} IMPORTED)
    if(type MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY|EXECUTABLE)$" AND NOT imported)
      dovizero_add_version_note(${target})
    endif()
  endforeach()
endfunction()
