# Every folder of assets/art becomes an atlas in SOLVANTA_SHARE/art.

# Bakes the drawings in FOLDER into OUT/<name of the folder>.xml and its pages. RESULT receives that file.
function(solvanta_bake_atlas result folder out)
    cmake_path(GET folder FILENAME atlas)
    file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg)
    # The list changes when a drawing is removed, which no time stamp would show.
    file(RELATIVE_PATH place ${PROJECT_SOURCE_DIR} ${folder})
    set(list ${PROJECT_BINARY_DIR}/drawings/${place}.list)
    file(CONFIGURE OUTPUT ${list} CONTENT "${drawings}")
    add_custom_command(OUTPUT ${out}/${atlas}.xml COMMENT "Baking atlas ${atlas}"
        DEPENDS solvanta-bake ${SOLVANTA_PALETTE} ${drawings} ${list}
        COMMAND solvanta-bake atlas ${folder} ${out})
    set(${result} ${out}/${atlas}.xml PARENT_SCOPE)
endfunction()

set(SOLVANTA_PALETTE ${PROJECT_SOURCE_DIR}/assets/art/palette.svg)

file(GLOB art_entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/assets/art/*)
set(atlases)
foreach(entry IN LISTS art_entries)
    if(IS_DIRECTORY ${entry})
        solvanta_bake_atlas(atlas ${entry} ${SOLVANTA_SHARE}/art)
        list(APPEND atlases ${atlas})
    endif()
endforeach()
add_custom_target(bake_art DEPENDS ${atlases})
add_dependencies(assets bake_art)
