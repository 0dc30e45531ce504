# A target's files are compiled eight to a unit. Most of a file's cost is parsing the Qt
# and standard headers and instantiating their templates, which a unit does once for
# its eight files: a cold build takes about a fifth of the CPU time, and a changed file
# rebuilds its unit for about what the file alone cost. Names a file keeps to itself
# (anonymous namespaces) must therefore differ between the files of a target.
#
# The units are written here rather than by CMake's own unity build, whose units name
# each file by its absolute path: two checkouts would then never share a cache hit. Ours
# name each file from the top of the source tree, which every target searches.
set(DOVIZERO_UNIT_SIZE 8)

include(${CMAKE_CURRENT_LIST_DIR}/ProjectTargets.cmake)

function(dovizero_compile_in_units target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  get_target_property(binary_dir ${target} BINARY_DIR)
  set(files "")
  foreach(source IN LISTS sources)
    if(NOT source MATCHES "\\.cpp$" OR source MATCHES "^\\$<")
      continue()
    endif()
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${source_dir} NORMALIZE OUTPUT_VARIABLE path)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR ${path} NORMALIZE in_tree)
    cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} NORMALIZE generated)
    if(in_tree AND NOT generated)
      list(APPEND files ${path})
    endif()
  endforeach()
  if(NOT files)
    return()
  endif()
  # Files in their target's order, eight to a unit, each named from the top of the tree.
  set(unit_files "")
  list(LENGTH files count)
  math(EXPR last_unit "(${count} - 1) / ${DOVIZERO_UNIT_SIZE}")
  foreach(unit RANGE ${last_unit})
    math(EXPR first "${unit} * ${DOVIZERO_UNIT_SIZE}")
    list(SUBLIST files ${first} ${DOVIZERO_UNIT_SIZE} members)
    set(content "")
    foreach(path IN LISTS members)
      cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE relative)
      string(APPEND content "#include \"${relative}\"\n")
    endforeach()
    set(unit_file ${binary_dir}/${target}_units/unit_${unit}.cpp)
    # Written only when it changes, so that a configure leaves its object as it is.
    file(CONFIGURE OUTPUT ${unit_file} CONTENT "${content}" @ONLY)
    list(APPEND unit_files ${unit_file})
  endforeach()
  set_source_files_properties(${files} TARGET_DIRECTORY ${target} PROPERTIES HEADER_FILE_ONLY ON)
  target_sources(${target} PRIVATE ${unit_files})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
endfunction()

function(dovizero_compile_all_in_units)
  dovizero_collect_targets(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      dovizero_compile_in_units(${target})
    endif()
  endforeach()
endfunction()
