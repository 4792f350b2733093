# `cmake --install`: the game, its data and a desktop entry. The tools and tests stay behind.

set(icon ${PROJECT_BINARY_DIR}/drawings/solvanta.png)
file(GLOB logo_drawings CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/assets/art/logo/*.svg)
add_custom_command(OUTPUT ${icon} DEPENDS solvanta-bake ${logo_drawings} COMMENT "Drawing the desktop icon"
    COMMAND solvanta-bake sprite ${PROJECT_SOURCE_DIR}/assets/art/logo ${icon} app-icon)
add_custom_target(bake_icon DEPENDS ${icon})
add_dependencies(assets bake_icon)

# The game finds these folders relative to itself, so their names are fixed.
install(TARGETS solvanta DESTINATION bin)
install(TARGETS solvanta_video DESTINATION lib/solvanta)
install(DIRECTORY ${SOLVANTA_SHARE} DESTINATION share)
set(icon_folder share/icons/hicolor/256x256/apps)
install(FILES ${icon} DESTINATION ${icon_folder})
set(desktop_entry ${PROJECT_BINARY_DIR}/solvanta.desktop)
install(CODE "set(desktop_template \"${PROJECT_SOURCE_DIR}/assets/solvanta.desktop.in\")
    set(desktop_entry \"${desktop_entry}\")
    set(icon_file \"${icon_folder}/solvanta.png\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/DesktopEntry.cmake)
install(FILES ${desktop_entry} DESTINATION share/applications)
