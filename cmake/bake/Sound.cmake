# Music and effects, rendered from the scores and recipes in assets/sound (see docs/sound.md).

find_package(Python3 3.9 REQUIRED COMPONENTS Interpreter)
find_file(SOUND_FONT TimGM6mb.sf2 REQUIRED PATHS /usr/share /usr/local/share PATH_SUFFIXES sounds/sf2 soundfonts)

set(sound_baker ${PROJECT_SOURCE_DIR}/tools/bake/bake_sound.py)
set(sound_folder ${PROJECT_SOURCE_DIR}/assets/sound)
file(GLOB_RECURSE sound_sources CONFIGURE_DEPENDS ${sound_folder}/*)

# The list changes when a source is removed, which no time stamp would show.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/sound.list CONTENT "${sound_sources}")

add_custom_command(OUTPUT ${SOLVANTA_SHARE}/sound/sounds.xml COMMENT "Baking sound"
    DEPENDS ${sound_sources} ${sound_baker} ${SOUND_FONT} ${PROJECT_BINARY_DIR}/sound.list
    COMMAND Python3::Interpreter ${sound_baker} ${sound_folder} ${SOLVANTA_SHARE}/sound
        --font ${SOUND_FONT} --cache ${PROJECT_BINARY_DIR}/sound.cache
    VERBATIM)
add_custom_target(bake_sound DEPENDS ${SOLVANTA_SHARE}/sound/sounds.xml)
add_dependencies(assets bake_sound)
