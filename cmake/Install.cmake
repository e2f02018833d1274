# What `cmake --install` puts where, and the Debian package CPack makes of it:
#   bin/avalorn                          the game
#   share/avalorn/                       its data (the baked Game/ folder)
#   share/applications/<id>.desktop      the desktop entry
#   share/icons/hicolor/<size>/apps/     the icon (PNGs and an SVG, baked into Game/desktop/)
#   share/metainfo/<id>.metainfo.xml     the software-centre description
#   share/man/man6/avalorn.6.gz          the manual page
#   share/doc/avalorn/licences/          the copyright files of the fonts and the soundfont
# The game finds its data from its own folder (src/app/Paths.cpp), so the tree can be
# installed under any prefix and moved as a whole.
include(GNUInstallDirs)

set(AVALORN_APP_ID "org.avalorn.avalorn" CACHE STRING
  "Reverse-DNS id of the desktop entry, icon and metainfo")
set(AVALORN_RELEASE_DATE "2026-12-14" CACHE STRING
  "Date of the release named by project()'s version (metainfo, manual page)")
# The metainfo format wants the screenshots as web addresses. There is no web site yet:
# the default is a reserved example domain, to be set where the pictures are published.
set(AVALORN_SCREENSHOT_URL "https://example.org/avalorn/screenshots" CACHE STRING
  "Web folder holding main-menu.png, level.png and map.png named by the metainfo")
set(AVALORN_PACKAGE_MAINTAINER "The Avalorn team <maintainers@avalorn.invalid>" CACHE STRING
  "Maintainer field of the Debian package")

set(AVALORN_DATA_DEST ${CMAKE_INSTALL_DATADIR}/avalorn)
set(AVALORN_DOC_DEST ${CMAKE_INSTALL_DOCDIR})
set(AVALORN_GAME_DIR ${CMAKE_SOURCE_DIR}/Game)
set(AVALORN_ICON_DIR ${AVALORN_GAME_DIR}/desktop)

# The game's version and where its data lies relative to the installed program. Only the
# two files that read them are rebuilt when they change.
file(RELATIVE_PATH AVALORN_INSTALLED_DATA ${CMAKE_INSTALL_FULL_BINDIR}
  ${CMAKE_INSTALL_FULL_DATADIR}/avalorn)
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/app/CommandLine.cpp PROPERTIES
  COMPILE_DEFINITIONS AVALORN_VERSION="${PROJECT_VERSION}")
set_source_files_properties(${CMAKE_SOURCE_DIR}/src/app/Paths.cpp PROPERTIES
  COMPILE_DEFINITIONS AVALORN_INSTALLED_DATA="${AVALORN_INSTALLED_DATA}")

# --- the desktop entry, metainfo and manual page -------------------------------------------
set(pkgdir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_SOURCE_DIR}/packaging/avalorn.desktop.in
  ${pkgdir}/${AVALORN_APP_ID}.desktop @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/avalorn.metainfo.xml.in
  ${pkgdir}/${AVALORN_APP_ID}.metainfo.xml @ONLY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/avalorn.6.in ${pkgdir}/avalorn.6 @ONLY)
# Manual pages are installed compressed; -n keeps the archive free of a time stamp.
execute_process(COMMAND gzip -9nc ${pkgdir}/avalorn.6
  OUTPUT_FILE ${pkgdir}/avalorn.6.gz RESULT_VARIABLE gz)
if(NOT gz EQUAL 0)
  message(FATAL_ERROR "gzip of the manual page failed (${gz})")
endif()

# --- the licences of what is shipped ------------------------------------------------------
# The fonts are copied from Debian font packages (content/fonts.txt) and the music is
# rendered with a Debian soundfont; each package's copyright file goes with the game.
# Found now, installed later: a missing one stops the install, not the build.
set(shipped_from /usr/share/sounds/sf2/FluidR3_GM.sf2)
file(STRINGS ${CMAKE_SOURCE_DIR}/content/fonts.txt font_lines REGEX "<-")
foreach(line ${font_lines})
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(REGEX REPLACE ".*<-[ \t]*" "" src "${line}")
  string(STRIP "${src}" src)
  if(src)
    list(APPEND shipped_from ${src})
  endif()
endforeach()
set(AVALORN_LICENCE_PACKAGES)
set(AVALORN_LICENCE_MISSING)
foreach(src ${shipped_from})
  set(pkg "")
  if(EXISTS ${src})
    file(REAL_PATH ${src} real)
    execute_process(COMMAND dpkg-query -S ${real} OUTPUT_VARIABLE owner ERROR_QUIET
      RESULT_VARIABLE rc)
    if(rc EQUAL 0)
      string(REGEX REPLACE ":.*" "" pkg "${owner}")
    endif()
  endif()
  if(pkg AND EXISTS /usr/share/doc/${pkg}/copyright)
    list(APPEND AVALORN_LICENCE_PACKAGES ${pkg})
  else()
    list(APPEND AVALORN_LICENCE_MISSING ${src})
  endif()
endforeach()
list(REMOVE_DUPLICATES AVALORN_LICENCE_PACKAGES)
if(AVALORN_LICENCE_MISSING)
  message(WARNING "No Debian copyright file found for ${AVALORN_LICENCE_MISSING}: "
    "`cmake --install` will refuse until its package is installed (tools/packages.txt)")
endif()

# --- install rules ----------------------------------------------------------------------------
# Refuse early, and say why, rather than install a game without its pictures and sounds.
install(CODE "
  foreach(f gfx/font.ttf desktop/avalorn.svg)
    if(NOT EXISTS \"${AVALORN_GAME_DIR}/\${f}\")
      message(FATAL_ERROR \"${AVALORN_GAME_DIR}/\${f} is missing: bake the content first \"
        \"(cmake --build ${CMAKE_BINARY_DIR} --target content)\")
    endif()
  endforeach()
  if(NOT \"${AVALORN_LICENCE_MISSING}\" STREQUAL \"\")
    message(FATAL_ERROR \"No Debian copyright file for ${AVALORN_LICENCE_MISSING}: install \"
      \"its package (tools/packages.txt) and configure again\")
  endif()")

install(TARGETS avalorn RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Everything the game reads; not the baker's stamps and previews, the desktop icons
# (installed below), the test levels, or the dialog source the bake compiles.
install(DIRECTORY ${AVALORN_GAME_DIR}/ DESTINATION ${AVALORN_DATA_DEST}
  REGEX "/Game/\\.baked$" EXCLUDE
  REGEX "/Game/desktop$" EXCLUDE
  REGEX "/Game/data/levels/samples$" EXCLUDE
  REGEX "/Game/data/DialogChars\\.txt$" EXCLUDE
  REGEX "/txt/DialogsInput\\.txt$" EXCLUDE)

install(FILES ${pkgdir}/${AVALORN_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${pkgdir}/${AVALORN_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${pkgdir}/avalorn.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 16 32 48 64 128 256)
  install(FILES ${AVALORN_ICON_DIR}/avalorn-${size}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
    RENAME ${AVALORN_APP_ID}.png)
endforeach()
install(FILES ${AVALORN_ICON_DIR}/avalorn.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
  RENAME ${AVALORN_APP_ID}.svg)
foreach(pkg ${AVALORN_LICENCE_PACKAGES})
  install(FILES /usr/share/doc/${pkg}/copyright DESTINATION ${AVALORN_DOC_DEST}/licences/${pkg})
endforeach()

# --- the Debian package: cpack -G DEB ---------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME avalorn)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "match-three puzzle game with a Greek-myth campaign")
set(CPACK_PACKAGE_DESCRIPTION [[
Swap two neighbouring chips to line up three or more of a kind and clear
every tile of the board. A hundred levels in five stages, each stage ending
in a fight against a monster of myth; the gold won rebuilds a Greek city,
which opens dialogs, war stories and new backgrounds, and illustrated,
narrated stories open and close the campaign. Relaxed and timed modes,
player profiles and a high-score table.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${AVALORN_PACKAGE_MAINTAINER}")
# The run-time libraries as dpkg-shlibdeps names them from the program's links, and the
# two it cannot see: SDL opens the GL of X11 (libGL, GLX) or of Wayland (libEGL) only
# when the window is made; through them comes the Mesa driver.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1")
# Most of the data is PNG, JPEG and Ogg already: a strong compressor gains little.
set(CPACK_DEBIAN_COMPRESSION_TYPE gzip)
set(CPACK_PACKAGE_CHECKSUM SHA256)
include(CPack)
