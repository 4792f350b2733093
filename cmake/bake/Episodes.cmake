# content/episodes becomes the tree of the content host, the packaged bundles and the server's episode list.

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)

set(episode_sources ${PROJECT_SOURCE_DIR}/content/episodes)
set(episode_packer ${PROJECT_SOURCE_DIR}/tools/bake/pack_episodes.py)
set(episode_cast ${PROJECT_SOURCE_DIR}/assets/art/cast/cast.svg)
file(GLOB episode_shared_art CONFIGURE_DEPENDS ${episode_sources}/shared/*.svg)

# Runs the packer with the arguments RUN whenever DEPENDS change, and adds its stamp to episode_stamps.
function(solvanta_pack_episodes name)
    cmake_parse_arguments(arg "" "" "RUN;DEPENDS" ${ARGN})
    set(stamp ${PROJECT_BINARY_DIR}/episodes-${name}.stamp)
    add_custom_command(OUTPUT ${stamp} COMMENT "Packing episodes: ${name}"
        DEPENDS solvanta-bake ${episode_packer} ${arg_DEPENDS}
        COMMAND Python3::Interpreter ${episode_packer} --baker $<TARGET_FILE:solvanta-bake>
            ${arg_RUN} ${SOLVANTA_SHARE}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp})
    set(episode_stamps ${episode_stamps} ${stamp} PARENT_SCOPE)
endfunction()

set(episode_stamps)
solvanta_pack_episodes(common RUN common DEPENDS ${episode_shared_art} ${episode_cast})

file(GLOB episode_files CONFIGURE_DEPENDS RELATIVE ${episode_sources} ${episode_sources}/*/episode.xml)
foreach(episode_file IN LISTS episode_files)
    cmake_path(GET episode_file PARENT_PATH code)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${episode_sources}/${code}/*)
    solvanta_pack_episodes(${code} RUN episode ${code} DEPENDS ${sources} ${episode_shared_art})
endforeach()

# Copying the shipped texts empties their folder, so the packaged stories are added to it afterwards.
solvanta_pack_episodes(manifests RUN publish DEPENDS ${episode_stamps} ${PROJECT_BINARY_DIR}/copy_text.stamp)

add_custom_target(bake_episodes DEPENDS ${episode_stamps})
add_dependencies(bake_episodes copy_text)
add_dependencies(assets bake_episodes)
