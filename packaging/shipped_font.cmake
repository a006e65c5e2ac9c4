# shipped_font.cmake -- the font a build ships where the system has no font search the game relies
# on (runtime/shipped_font.cpp): Debian's DejaVu Sans (fonts-dejavu-core), the font fontconfig
# gives the Linux program, with its licence, into the build folder's fonts/.
set(ZEDORIA_FONT_PACKAGE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(ZEDORIA_FONT_LICENCE /usr/share/doc/fonts-dejavu-core/copyright)
foreach(file ${ZEDORIA_FONT_PACKAGE} ${ZEDORIA_FONT_LICENCE})
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "${file} is missing: install fonts-dejavu-core")
  endif()
endforeach()
configure_file(${ZEDORIA_FONT_PACKAGE} ${CMAKE_BINARY_DIR}/fonts/DejaVuSans.ttf COPYONLY)
configure_file(${ZEDORIA_FONT_LICENCE} ${CMAKE_BINARY_DIR}/fonts/DejaVu-licence.txt COPYONLY)
