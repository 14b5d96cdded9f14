# What `cmake --install` puts in place, and the Debian package CPack makes of
# it: the program, its manual page, and under the documentation folder the
# README with the example scripts and their ZEM.CFG. Tests, benchmarks and
# fuzz targets are never installed.
include(GNUInstallDirs)

install(TARGETS zemlor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES docs/zemlor.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The bundled scripts by name: running the examples in the source tree leaves
# backups, new scripts and an answer file beside them, which are not ours.
install(FILES examples/ZEM.CFG DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES examples/scripts/Bulletin.Q-A examples/scripts/NEWUSER.Q-A examples/scripts/survey.q-a
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/scripts)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemlor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Who builds the package names themselves with -DCPACK_PACKAGE_CONTACT=...
set(CPACK_PACKAGE_CONTACT "Zemlor developers <zemlor@localhost>" CACHE STRING "The Maintainer of the package")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen editor and simulator for questionnaire scripts")
set(CPACK_PACKAGE_DESCRIPTION
    "Zemlor edits the questionnaire scripts (.q-a files) of a bulletin-board
system in an 80x25 text-mode screen with pull-down menus and command dialogs
that check their arguments, and runs a script against a dummy caller in its
built-in simulator. It works in any terminal of at least 80 columns and 25
rows, also over SSH and inside tmux.
.
Without a terminal, zemlor check finds the faults of scripts (as text or
JSON) and zemlor simulate runs a script with answers from a file, for
testing questionnaires in CI.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
