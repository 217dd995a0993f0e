# Install rules and the Debian package: the program in bin/, the data folder in share/zelvo/,
# the desktop entry, icons, AppStream metadata, manual page and licence in their standard
# places under any prefix.
include(GNUInstallDirs)

set(ZELVO_APP_ID org.zelvo.Zelvo)
set(ZELVO_ICON_SIZES 16 22 24 32 48 64 128 256)

# Debian's copyright file: the licence in the machine-readable format.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE ZELVO_LICENSE_TEXT)
string(REGEX REPLACE "\n\n" "\n.\n" ZELVO_LICENSE_TEXT "${ZELVO_LICENSE_TEXT}")
string(REGEX REPLACE "\n([^\n])" "\n \\1" ZELVO_LICENSE_TEXT "${ZELVO_LICENSE_TEXT}")
configure_file(packaging/copyright.in ${CMAKE_BINARY_DIR}/copyright @ONLY)

install(TARGETS zelvo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${DATA_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/zelvo
        PATTERN .stamp EXCLUDE
        PATTERN icon-*.png EXCLUDE)
foreach(size ${ZELVO_ICON_SIZES})
  install(FILES ${DATA_DIR}/icon-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME zelvo.png)
endforeach()
install(FILES packaging/${ZELVO_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${ZELVO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${ZELVO_MANPAGE} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB in the build folder makes zelvo_VERSION_ARCH.deb.
set(CPACK_PACKAGE_NAME zelvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Zelvo developers")
set(CPACK_PACKAGE_CONTACT "The Zelvo developers <zelvo@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view 2D action game")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
       "A small walking machine walks, jumps, dashes, swings a melee weapon and fires\n"
       "a gun through a title map, three scrolling stages and four boss arenas, against\n"
       "the clock, to an ending of ten pictures. Keyboard or game controller.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The music needs a General MIDI soundfont, which no shared library names.
set(CPACK_DEBIAN_PACKAGE_DEPENDS timgm6mb-soundfont)
include(CPack)

if(TARGET test_install)
  add_dependencies(test_install zelvo data manpage)
  target_compile_definitions(test_install PRIVATE
    CMAKE_COMMAND="${CMAKE_COMMAND}"
    ZELVO_BUILD_DIR="${CMAKE_BINARY_DIR}"
    ZELVO_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    ZELVO_MANPAGE="${ZELVO_MANPAGE}")
endif()

# The Debian package in a fresh Debian root: slow and needs root and the network, so it has
# its own label (ctest -L package runs it alone) and skips itself where it cannot run.
add_test(NAME package_install
         COMMAND ${CMAKE_SOURCE_DIR}/tests/install/package_test.sh ${CMAKE_BINARY_DIR}
                 ${CMAKE_CPACK_COMMAND})
set_tests_properties(package_install PROPERTIES LABELS package SKIP_RETURN_CODE 77 TIMEOUT 3000)
