# The few shapes that this project's targets come in.

add_library(solvanta_common INTERFACE)
target_include_directories(solvanta_common INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(solvanta_common INTERFACE fmt::fmt glm::glm)
if(SOLVANTA_SANITIZE)
    set(sanitizers -fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined)
    target_compile_options(solvanta_common INTERFACE ${sanitizers})
    target_link_options(solvanta_common INTERFACE ${sanitizers})
endif()

set(SOLVANTA_PRECOMPILED
    <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory> <optional>
    <random> <ranges> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp>)

# Every .cpp file below the given folders.
function(solvanta_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Compiles each folder of a target as one unit, which cuts a clean build to a fraction: most of the time goes into
# headers and the templates in them. The price is that file-local names must differ within a folder.
function(solvanta_build_by_folder target)
    if(NOT SOLVANTA_UNITY)
        return()
    endif()
    get_target_property(sources ${target} SOURCES)
    foreach(source IN LISTS sources)
        cmake_path(GET source PARENT_PATH folder)
        cmake_path(RELATIVE_PATH folder)
        string(MAKE_C_IDENTIFIER "in/${folder}" group)
        set_source_files_properties(${source} PROPERTIES UNITY_GROUP ${group})
    endforeach()
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()

# A static library of all sources below FOLDERS, less the paths that match EXCEPT. Components register
# themselves from their own files, so whoever links solvanta::NAME gets the whole archive.
function(solvanta_library name)
    cmake_parse_arguments(arg "" "EXCEPT" "FOLDERS;USES;PRIVATE" ${ARGN})
    solvanta_sources(sources ${arg_FOLDERS})
    if(arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCEPT})
    endif()
    add_library(${name} INTERFACE)
    add_library(solvanta::${name} ALIAS ${name})
    target_link_libraries(${name} INTERFACE solvanta_common ${arg_USES})
    if(sources)
        add_library(solvanta_${name} STATIC ${sources})
        set_target_properties(solvanta_${name} PROPERTIES OPTIMIZE_DEPENDENCIES ON)
        target_link_libraries(solvanta_${name} PRIVATE solvanta_common ${arg_PRIVATE})
        target_precompile_headers(solvanta_${name} PRIVATE ${SOLVANTA_PRECOMPILED})
        solvanta_build_by_folder(solvanta_${name})
        target_link_libraries(${name} INTERFACE $<LINK_LIBRARY:WHOLE_ARCHIVE,solvanta_${name}>)
    endif()
endfunction()

# Keeps a copy of every file below SOURCE in SOLVANTA_SHARE/DESTINATION.
function(solvanta_copy_assets name source destination)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS ${source}/*)
    set(stamp ${PROJECT_BINARY_DIR}/${name}.stamp)
    file(CONFIGURE OUTPUT ${stamp}.list CONTENT "${files}")
    if(files)
        add_custom_command(OUTPUT ${stamp} DEPENDS ${files} ${stamp}.list COMMENT "Copying ${destination}"
            COMMAND ${CMAKE_COMMAND} -E rm -rf ${SOLVANTA_SHARE}/${destination}
            COMMAND ${CMAKE_COMMAND} -E copy_directory ${source} ${SOLVANTA_SHARE}/${destination}
            COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
        add_custom_target(${name} DEPENDS ${stamp})
        add_dependencies(assets ${name})
    endif()
endfunction()
