# After everything else has been baked and copied, the list of what ships.
add_custom_command(TARGET assets POST_BUILD
    COMMAND ${CMAKE_COMMAND} -DSHARE=${SOLVANTA_SHARE} -P ${PROJECT_SOURCE_DIR}/cmake/ListShipped.cmake
    VERBATIM)
