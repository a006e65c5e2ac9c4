# web.cmake -- the page, for a build with emscripten (web.sh): site/index.html (from shell.html),
# index.js, index.wasm and index.data, the game folder's folders and the shipped font packed into
# the page's file system under /, with the licences beside them; and zedoria-web.zip of site/.
include(${CMAKE_CURRENT_LIST_DIR}/../shipped_font.cmake)
set(ZEDORIA_SITE ${CMAKE_BINARY_DIR}/site)
set(ZEDORIA_SHELL ${CMAKE_CURRENT_LIST_DIR}/shell.html)

# Each packed folder @ where the page finds it (the game folder is /).
set(ZEDORIA_PACKED)
foreach(folder ${ZEDORIA_GAME_FOLDERS} ${CMAKE_BINARY_DIR}/fonts)
  get_filename_component(name ${folder} NAME)
  list(APPEND ZEDORIA_PACKED "SHELL:--preload-file ${folder}@/${name}")
endforeach()

set_target_properties(zedoria PROPERTIES OUTPUT_NAME index SUFFIX .html
  RUNTIME_OUTPUT_DIRECTORY ${ZEDORIA_SITE}
  LINK_DEPENDS "${ZEDORIA_SHELL};${CMAKE_BINARY_DIR}/gfx/.written;${CMAKE_BINARY_DIR}/sfx/.written")
target_link_options(zedoria PRIVATE
  # The game's loops yield to the browser inside their waits (runtime/platform_sdl_web.cpp).
  -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web
  # The user's files in the browser's storage (runtime/paths_web.cpp).
  -sFORCE_FILESYSTEM=1 -lidbfs.js
  # The library functions SDL's audio (which starts at the page's first click or key) and the
  # runtime's scripts call (library-functions.json: a "$" survives no build tool's quoting).
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_CURRENT_LIST_DIR}/library-functions.json
  -sMINIFY_HTML=0 "SHELL:--shell-file ${ZEDORIA_SHELL}"
  "SHELL:--exclude-file *.written" ${ZEDORIA_PACKED})

# The licences: the font's and each library's (from its Debian source package).
file(GLOB ZEDORIA_LIBRARY_LICENCES ${ZEDORIA_LIBS}/licences/*.txt)
file(COPY ${ZEDORIA_LIBRARY_LICENCES} ${CMAKE_BINARY_DIR}/fonts/DejaVu-licence.txt
  DESTINATION ${ZEDORIA_SITE}/licences)

add_custom_command(TARGET zedoria POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E rm -f ${CMAKE_BINARY_DIR}/zedoria-web.zip
  COMMAND ${CMAKE_COMMAND} -E tar cf ${CMAKE_BINARY_DIR}/zedoria-web.zip --format=zip .
  WORKING_DIRECTORY ${ZEDORIA_SITE} VERBATIM)
