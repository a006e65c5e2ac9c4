# libraries.cmake -- the page's libraries, built by scripts/build-libs.sh web into the prefix
# ZEDORIA_LIBS (web.sh passes it): each is an imported target of the full path of its archive, as
# the desktop's find_package gives them. Never -lSDL2 and the like: those switch on emscripten's own
# download of its ports, which a machine without the network cannot do.
if(NOT ZEDORIA_LIBS OR NOT EXISTS ${ZEDORIA_LIBS}/versions.txt)
  message(FATAL_ERROR "ZEDORIA_LIBS must name the prefix of scripts/build-libs.sh web")
endif()
set(ZEDORIA_WEB_INCLUDE ${ZEDORIA_LIBS}/include)
# Each entry is the target's name (NAME::NAME, as find_package names it) and its archive's.
foreach(library SDL2:SDL2 SDL2_mixer:SDL2_mixer PNG:png16 Freetype:freetype ZLIB:z)
  string(REPLACE ":" ";" names ${library})
  list(GET names 0 name)
  list(GET names 1 file)
  add_library(${name}::${name} STATIC IMPORTED)
  set_target_properties(${name}::${name} PROPERTIES
    IMPORTED_LOCATION ${ZEDORIA_LIBS}/lib/lib${file}.a
    INTERFACE_INCLUDE_DIRECTORIES "${ZEDORIA_WEB_INCLUDE};${ZEDORIA_WEB_INCLUDE}/freetype2")
endforeach()
# libpng and FreeType inflate with zlib; SDL_mixer plays through SDL.
set_target_properties(PNG::PNG Freetype::Freetype PROPERTIES INTERFACE_LINK_LIBRARIES ZLIB::ZLIB)
set_target_properties(SDL2_mixer::SDL2_mixer PROPERTIES INTERFACE_LINK_LIBRARIES SDL2::SDL2)
set(ZEDORIA_SYSTEM_LIBRARIES ZLIB::ZLIB)

# OpenGL: emscripten's emulation of the fixed-function calls on WebGL 1, exact (no unsafe
# shortcuts). The calls WebGL lacks are runtime/gl_calls_web.cpp's.
add_library(OpenGL::GL INTERFACE IMPORTED)
set_target_properties(OpenGL::GL PROPERTIES INTERFACE_LINK_OPTIONS
  "-sLEGACY_GL_EMULATION=1;-sGL_UNSAFE_OPTS=0;-sMAX_WEBGL_VERSION=1")
