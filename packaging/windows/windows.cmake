# windows.cmake -- the Windows program and its packages, for a build with
# scripts/windows-toolchain.cmake (windows.sh): zedoria.exe, a program without a console window
# with its icon and version, the folder it runs in, and `cpack` making the portable zip
# zedoria-VERSION-windows-x64.zip and the installer zedoria-VERSION-setup.exe.

# The program's resources: the icon drawn by tools/ (make_pictures --ico), the manifest and the
# version information.
set(ZEDORIA_ICON ${CMAKE_BINARY_DIR}/zedoria.ico)
set(ZEDORIA_MANIFEST ${CMAKE_CURRENT_LIST_DIR}/zedoria.manifest)
configure_file(${CMAKE_CURRENT_LIST_DIR}/zedoria.rc.in ${CMAKE_BINARY_DIR}/zedoria.rc @ONLY)
target_sources(zedoria PRIVATE ${CMAKE_BINARY_DIR}/zedoria.rc)
set_source_files_properties(${CMAKE_BINARY_DIR}/zedoria.rc PROPERTIES
  OBJECT_DEPENDS "${ZEDORIA_ICON};${ZEDORIA_MANIFEST}")
add_dependencies(zedoria windows_icon)
set_target_properties(zedoria PROPERTIES WIN32_EXECUTABLE ON)

# Beside the program in the build folder, as in the packages: SDL's DLLs and the shipped font.
include(${CMAKE_CURRENT_LIST_DIR}/../shipped_font.cmake)
set(ZEDORIA_DLLS $<TARGET_FILE:SDL2::SDL2> $<TARGET_FILE:SDL2_mixer::SDL2_mixer>)
add_custom_command(TARGET zedoria POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${ZEDORIA_DLLS} ${CMAKE_BINARY_DIR} VERBATIM)

# The libraries' licences, from their Debian source packages (scripts/build-libs.sh), and the
# licence of mingw-w64's runtime, which is linked into the program.
set(ZEDORIA_LICENCES ${CMAKE_BINARY_DIR}/licences)
file(GLOB ZEDORIA_LIBRARY_LICENCES ${ZEDORIA_LIBS}/licences/*.txt)
file(COPY ${ZEDORIA_LIBRARY_LICENCES} DESTINATION ${ZEDORIA_LICENCES})
configure_file(/usr/share/doc/mingw-w64-x86-64-dev/copyright ${ZEDORIA_LICENCES}/mingw-w64.txt
  COPYONLY)

# The installed and zipped folder: the program, its DLLs, the game folder's folders, the font and
# the licences, all side by side.
install(TARGETS zedoria RUNTIME DESTINATION .)
install(FILES ${ZEDORIA_DLLS} DESTINATION .)
install(DIRECTORY ${ZEDORIA_GAME_FOLDERS} ${CMAKE_BINARY_DIR}/fonts ${ZEDORIA_LICENCES}
  DESTINATION . PATTERN .written EXCLUDE)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME Zedoria)
set(CPACK_PACKAGE_VENDOR "Zedoria developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "one evening in a dining room: serve the guests in time")
set(CPACK_PACKAGE_FILE_NAME zedoria-${PROJECT_VERSION}-windows-x64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY Zedoria)
set(CPACK_PACKAGE_EXECUTABLES zedoria Zedoria) # the Start menu entry
set(CPACK_STRIP_FILES ON)
configure_file(${CMAKE_CURRENT_LIST_DIR}/cpack-options.cmake.in
  ${CMAKE_BINARY_DIR}/cpack-options.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/cpack-options.cmake)
# A 64-bit Unicode installer into Program Files. The program tells an installed game from an
# unpacked zip by the uninstaller beside it (runtime/paths_windows.cpp): its name is fixed here.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_UNINSTALL_NAME Uninstall)
set(CPACK_NSIS_PACKAGE_NAME Zedoria)
set(CPACK_NSIS_DISPLAY_NAME Zedoria)
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_ICON ${ZEDORIA_ICON})
set(CPACK_NSIS_MUI_UNIICON ${ZEDORIA_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME zedoria.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
include(CPack)
