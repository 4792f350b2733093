# The level sources, compiled into the records that the server hands out.

file(GLOB level_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/levels/*.level)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/levels.list CONTENT "${level_sources}")

add_custom_command(OUTPUT ${SOLVANTA_SHARE}/content/levels.json COMMENT "Compiling levels"
    DEPENDS solvanta-compile-levels ${level_sources} ${PROJECT_BINARY_DIR}/levels.list
    COMMAND ${CMAKE_COMMAND} -E make_directory ${SOLVANTA_SHARE}/content
    COMMAND solvanta-compile-levels ${SOLVANTA_SHARE}/content/levels.json ${level_sources})
add_custom_target(levels DEPENDS ${SOLVANTA_SHARE}/content/levels.json)
add_dependencies(assets levels)
