# What `cmake --install` puts in place, and the Debian package CPack makes of
# it: the program; its manual pages, the upstream changelog (NEWS.md) and the
# Debian one, compressed as Debian installs them; the copyright file in
# Debian's machine-readable format, made from LICENSE; the README with the
# example scripts and their ZEM.CFG; and the files for other programs (vim,
# nano, TextMate editors, bash completion) in their standard places. Tests,
# benchmarks and fuzz targets are never installed.
include(GNUInstallDirs)
find_program(ZEMLOR_GZIP gzip REQUIRED)

install(TARGETS zemlor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# A file of the source tree that may not be there (yet): ZEMLOR_FOUND_<var> is
# its path or empty. A glob rather than if(EXISTS), so that the build
# configures itself afresh when the file appears or goes.
function(zemlor_optional var path)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${path})
    set(${var} "${found}" PARENT_SCOPE)
endfunction()

# gzip -9n, as Debian compresses manual pages and changelogs: the same bytes
# at every build, no name or time in them.
set(ZEMLOR_COMPRESSED)
function(zemlor_compressed source name destination)
    set(copy ${CMAKE_BINARY_DIR}/compressed/${name})
    add_custom_command(OUTPUT ${copy}.gz
                       COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
                       COMMAND ${ZEMLOR_GZIP} -9nf ${copy}
                       DEPENDS ${source} VERBATIM)
    set(ZEMLOR_COMPRESSED ${ZEMLOR_COMPRESSED} ${copy}.gz PARENT_SCOPE)
    install(FILES ${copy}.gz DESTINATION ${destination})
endfunction()

zemlor_compressed(${CMAKE_SOURCE_DIR}/docs/zemlor.1 zemlor.1 ${CMAKE_INSTALL_MANDIR}/man1)
zemlor_optional(script_page docs/zemlor-script.5)
if(script_page)
    zemlor_compressed(${script_page} zemlor-script.5 ${CMAKE_INSTALL_MANDIR}/man5)
endif()
zemlor_compressed(${CMAKE_SOURCE_DIR}/NEWS.md changelog ${CMAKE_INSTALL_DOCDIR})
add_custom_target(zemlor_compressed ALL DEPENDS ${ZEMLOR_COMPRESSED})

# The copyright file: LICENSE's holder and text in Debian's format 1.0, under
# Debian's name for the MIT licence, Expat.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/LICENSE)
file(READ ${CMAKE_SOURCE_DIR}/LICENSE licence)
if(NOT licence MATCHES "Copyright \\(c\\) ([^\n]+)\n\n(Permission is hereby granted.*[^\n])\n*$")
    message(FATAL_ERROR "LICENSE is not the MIT licence with one copyright line")
endif()
set(holder "${CMAKE_MATCH_1}")
string(REGEX REPLACE "\n\n" "\n.\n" text "${CMAKE_MATCH_2}")
string(REPLACE "\n" "\n " text "${text}")
file(WRITE ${CMAKE_BINARY_DIR}/copyright
     "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
     "Upstream-Name: zemlor\n"
     "\n"
     "Files: *\n"
     "Copyright: ${holder}\n"
     "License: Expat\n"
     " ${text}\n")
install(FILES ${CMAKE_BINARY_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# The bundled scripts by name: running the examples in the source tree leaves
# backups, new scripts and an answer file beside them, which are not ours.
install(FILES examples/ZEM.CFG DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES examples/scripts/Bulletin.Q-A examples/scripts/NEWUSER.Q-A examples/scripts/survey.q-a
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples/scripts)

# The files for other programs, where those programs look for them: vim's
# site-wide runtime folder, nano's syntax folder, bash-completion's folder of
# completions loaded on demand; the TextMate grammar in the program's own data
# folder, as no editor has a site-wide folder for one.
foreach(kind syntax ftdetect ftplugin)
    zemlor_optional(vim_file editors/vim/${kind}/qa.vim)
    if(vim_file)
        install(FILES ${vim_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/vim/vimfiles/${kind})
    endif()
endforeach()
zemlor_optional(nanorc editors/nano/qa.nanorc)
if(nanorc)
    install(FILES ${nanorc} DESTINATION ${CMAKE_INSTALL_DATADIR}/nano)
endif()
zemlor_optional(completion completion/zemlor)
if(completion)
    install(FILES ${completion} DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
endif()
zemlor_optional(grammar editors/textmate/qa.tmLanguage.json)
if(grammar)
    install(FILES ${grammar} DESTINATION ${CMAKE_INSTALL_DATADIR}/zemlor)
endif()

# The package's version: upstream's, and the Debian revision of its package.
set(ZEMLOR_DEBIAN_REVISION 1)
set(ZEMLOR_DEBIAN_VERSION ${PROJECT_VERSION}-${ZEMLOR_DEBIAN_REVISION})
# Who makes the package and signs its changelog: DEBFULLNAME and DEBEMAIL at
# install or package time, else this (see cmake/debian/maintainer.cmake).
set(CPACK_PACKAGE_CONTACT "" CACHE STRING "The maintainer when DEBFULLNAME and DEBEMAIL are not set: Name <address>")
# Build folders made before kept a made-up address here, which no package
# may carry: it names nobody.
if(CPACK_PACKAGE_CONTACT STREQUAL "Zemlor developers <zemlor@localhost>")
    set_property(CACHE CPACK_PACKAGE_CONTACT PROPERTY VALUE "")
endif()
set(ZEMLOR_DEBIAN ${CMAKE_SOURCE_DIR}/cmake/debian)
install(CODE "
    set(ZEMLOR_CONTACT [[${CPACK_PACKAGE_CONTACT}]])
    set(ZEMLOR_VERSION ${PROJECT_VERSION})
    set(ZEMLOR_DEBIAN_VERSION ${ZEMLOR_DEBIAN_VERSION})
    set(ZEMLOR_DOCDIR [[${CMAKE_INSTALL_DOCDIR}]])
    set(ZEMLOR_WORKDIR [[${CMAKE_BINARY_DIR}/compressed]])
    include([[${ZEMLOR_DEBIAN}/changelog.cmake]])")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zemlor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE ${ZEMLOR_DEBIAN_REVISION})
# Read by cpack when it runs: sets the Maintainer from the environment then.
set(CPACK_PROJECT_CONFIG_FILE ${ZEMLOR_DEBIAN}/cpack-maintainer.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen editor and simulator for questionnaire scripts")
set(CPACK_PACKAGE_DESCRIPTION
    "Zemlor edits the questionnaire scripts (.q-a files) of a bulletin-board
system in an 80x25 text-mode screen with pull-down menus and command dialogs
that check their arguments, and runs a script against a dummy caller in its
built-in simulator. It works in any terminal of at least 80 columns and 25
rows, also over SSH and inside tmux.
.
Without a terminal, zemlor check finds the faults of scripts (as text, JSON
or SARIF), zemlor simulate runs a script with answers from a file, and
zemlor paths finds answers that run every branch of a script, for testing
questionnaires in CI.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
