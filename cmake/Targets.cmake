# Adds every folder directly below `parent` that has a CMakeLists.txt.
function(quillberry_add_subdirectories parent)
    file(GLOB lists CONFIGURE_DEPENDS ${parent}/*/CMakeLists.txt)
    foreach(list IN LISTS lists)
        get_filename_component(folder ${list} DIRECTORY)
        add_subdirectory(${folder})
    endforeach()
endfunction()

# The .cpp files in and below the current folder, less each program's main.cpp.
function(quillberry_sources result)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

function(quillberry_precompile target)
    target_precompile_headers(${target} PRIVATE <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem>
        <functional> <map> <memory> <optional> <set> <span> <string> <unordered_map> <variant> <vector>
        <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp> ${ARGN})
endfunction()

# A static library of the current folder. The arguments after its name go to target_link_libraries.
function(quillberry_library name)
    quillberry_sources(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} ${ARGN})
endfunction()

# A test program of the current folder, linked with the libraries named after it.
function(quillberry_tests name)
    quillberry_sources(sources)
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
    target_link_libraries(${name} PRIVATE ${ARGN} fmt::fmt GTest::gmock GTest::gtest_main)
    quillberry_precompile(${name} <gtest/gtest.h> <gmock/gmock.h>)
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
        PROPERTIES TIMEOUT 600)
endfunction()
