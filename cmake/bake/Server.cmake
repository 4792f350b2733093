# What the stand-in server reads and serves, and the default cache files that are made from its tables.

set(served ${SOLVANTA_SHARE}/content)
solvanta_copy_assets(copy_tables ${PROJECT_SOURCE_DIR}/content/tables content/tables)

file(GLOB tables CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/tables/*.json)
set(defaults UserInfo LevelData GameInfo EpisodeProgress SpecialEpisodeProgress AlteredDecorationSlotInfo)
list(TRANSFORM defaults REPLACE ".+" "${SOLVANTA_SHARE}/SolvantaLife/cache\\0.dat")
add_custom_command(OUTPUT ${defaults} COMMENT "Writing the default cache files"
    DEPENDS solvanta-defaults copy_tables ${tables} ${served}/levels.json
        ${PROJECT_BINARY_DIR}/episodes-manifests.stamp
    COMMAND solvanta-defaults ${served} ${SOLVANTA_SHARE}/SolvantaLife)

# Drawings are served as pictures, everything else as it is written.
file(GLOB web_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/web/*)
set(web_files)
foreach(source IN LISTS web_sources)
    cmake_path(GET source FILENAME name)
    string(REGEX REPLACE "\\.svg$" ".png" file ${served}/web/${name})
    if(name MATCHES "\\.svg$")
        add_custom_command(OUTPUT ${file} DEPENDS solvanta-bake ${SOLVANTA_PALETTE} ${source}
            COMMAND solvanta-bake image ${source} ${file} COMMENT "Drawing ${name}")
    else()
        configure_file(${source} ${file} COPYONLY)
    endif()
    list(APPEND web_files ${file})
endforeach()

# Serves a sprite from a folder of drawings as a picture.
function(solvanta_serve_sprite name drawn_in sprite)
    set(folder ${PROJECT_SOURCE_DIR}/${drawn_in})
    set(file ${served}/web/${name}.png)
    file(GLOB drawings CONFIGURE_DEPENDS ${folder}/*.svg)
    add_custom_command(OUTPUT ${file} DEPENDS solvanta-bake ${SOLVANTA_PALETTE} ${drawings}
        COMMAND solvanta-bake sprite ${folder} ${file} ${sprite} COMMENT "Drawing ${name}")
    set(web_files ${web_files} ${file} PARENT_SCOPE)
endfunction()
solvanta_serve_sprite(sale-scene assets/art/shop hero-sale)
solvanta_serve_sprite(sale-icon assets/art/shop lobby-sale)
solvanta_serve_sprite(pufflewick-banner content/promotion banner)
solvanta_serve_sprite(pufflewick-icon content/promotion icon)
solvanta_serve_sprite(pufflewick-strip-sky content/promotion strip-sky)
solvanta_serve_sprite(pufflewick-strip-dusk content/promotion strip-dusk)

# The promoted game's trailer: its drawings are moved over each other by a filter script, to our title tune.
find_program(FFMPEG ffmpeg REQUIRED)
set(promotion ${PROJECT_SOURCE_DIR}/content/promotion)
set(trailer ${served}/web/pufflewick-trailer.mp4)
file(GLOB promotion_sources CONFIGURE_DEPENDS ${promotion}/*)
set(draw_layers)
set(layer_inputs)
foreach(layer sky islands bird logo)
    set(picture ${PROJECT_BINARY_DIR}/drawings/trailer-${layer}.png)
    list(APPEND draw_layers COMMAND solvanta-bake sprite ${promotion} ${picture} trailer-${layer})
    list(APPEND layer_inputs -i ${picture})
endforeach()
add_custom_command(OUTPUT ${trailer} COMMENT "Filming the trailer" VERBATIM
    DEPENDS solvanta-bake ${SOLVANTA_PALETTE} ${promotion_sources} ${SOLVANTA_SHARE}/sound/sounds.xml
    ${draw_layers}
    COMMAND ${FFMPEG} -nostdin -loglevel error -y ${layer_inputs} -i ${SOLVANTA_SHARE}/sound/BGM_Title.ogg
        -filter_complex_script ${promotion}/trailer.filter -map [picture] -map [sound] -t 8
        -preset veryfast -g 24 ${trailer})

add_custom_target(bake_server DEPENDS ${defaults} ${web_files} ${trailer})
add_dependencies(bake_server levels bake_episodes bake_sound)
add_dependencies(assets bake_server)
