set(ORVANE_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <utility> <variant>
    <vector> <fmt/format.h>)

# A target that only holds a precompiled header, for other targets to reuse.
function(orvane_precompiled name)
    file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/${name}.cpp CONTENT "")
    add_library(${name} OBJECT ${PROJECT_BINARY_DIR}/${name}.cpp)
    target_precompile_headers(${name} PRIVATE ${ORVANE_COMMON_HEADERS} ${ARGN})
    target_link_libraries(${name} PRIVATE fmt::fmt)
endfunction()
orvane_precompiled(precompiled)

# One floor: every source in src/<name>/ but a program's main.cpp. Its objects are linked whole, since components
# register themselves and may be named by nothing but a template.
function(orvane_floor name)
    cmake_parse_arguments(FLOOR "" "ON" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} OBJECT ${sources} ${PROJECT_BINARY_DIR}/precompiled.cpp)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${FLOOR_ON} fmt::fmt PRIVATE ${FLOOR_USES})
    target_sources(${name} INTERFACE $<TARGET_OBJECTS:${name}>)
    if(name STREQUAL "engine")
        target_compile_options(${name} PRIVATE ${ORVANE_ENGINE_OPTIONS})
        target_precompile_headers(${name} PRIVATE ${ORVANE_COMMON_HEADERS})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# What ./play --build-only builds.
add_custom_target(programs)

# A program made of the sources that match SOURCES.
function(orvane_program name)
    cmake_parse_arguments(PROGRAM "" "" "SOURCES;USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROGRAM_SOURCES})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${PROGRAM_USES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(programs ${name})
endfunction()
