include_directories(${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR})

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/empty.cpp CONTENT "")
add_library(pelvaro_pch OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(pelvaro_pch PRIVATE
    <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <deque> <filesystem> <functional> <map> <memory>
    <mutex> <numeric> <optional> <set> <span> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h>)

set(PELVARO_LAYERS ${PROJECT_BINARY_DIR}/layers.txt)
file(WRITE ${PELVARO_LAYERS} "")

# pelvaro_library(<name> <folder> [USES <name>...] [LINKS <system library>...])
#
# Declares pelvaro_<name> from the sources under <folder>, leaving out the folders of libraries declared
# before it. It may include only from the libraries it USES, directly or not; tests/check_layers.py holds it
# to that.
function(pelvaro_library name folder)
    cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
    cmake_path(ABSOLUTE_PATH folder NORMALIZE)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    get_property(taken GLOBAL PROPERTY PELVARO_SOURCES)
    list(REMOVE_ITEM sources ${taken} "")
    set_property(GLOBAL APPEND PROPERTY PELVARO_SOURCES ${sources})
    set_property(GLOBAL APPEND PROPERTY PELVARO_LIBRARIES pelvaro_${name})

    list(JOIN ARG_USES " " uses)
    file(APPEND ${PELVARO_LAYERS} "${name}\t${folder}\t${uses}\n")

    if(NOT sources)
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
    endif()
    list(TRANSFORM ARG_USES PREPEND pelvaro_)
    add_library(pelvaro_${name} STATIC ${sources})
    target_link_libraries(pelvaro_${name} PUBLIC ${ARG_USES} ${ARG_LINKS})
    target_precompile_headers(pelvaro_${name} REUSE_FROM pelvaro_pch)
endfunction()

# pelvaro_program(<name> <main source> <library>...)
function(pelvaro_program name main)
    file(GLOB main CONFIGURE_DEPENDS ${main})
    if(main)
        add_executable(${name} ${main})
        target_link_libraries(${name} PRIVATE ${ARGN})
    endif()
endfunction()
