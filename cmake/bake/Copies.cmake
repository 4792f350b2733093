# Assets that ship as they are written, and the typeface with its licence.

foreach(folder templates scenes text resources)
    solvanta_copy_assets(copy_${folder} ${PROJECT_SOURCE_DIR}/assets/${folder} ${folder})
endforeach()

foreach(weight Bold ExtraBold)
    find_file(FONT_${weight} NAMES Mplus2-${weight}.otf Mplus2-${weight}.ttf REQUIRED
        PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/mplus truetype/mplus)
    configure_file(${FONT_${weight}} ${SOLVANTA_SHARE}/fonts/${weight}.otf COPYONLY)
endforeach()
find_file(FONT_LICENCE copyright PATHS /usr/share/doc/fonts-mplus NO_DEFAULT_PATH)
if(FONT_LICENCE)
    configure_file(${FONT_LICENCE} ${SOLVANTA_SHARE}/fonts/LICENCE.txt COPYONLY)
endif()
