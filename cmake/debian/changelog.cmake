# Run at install time (by cmake --install and by CPack): writes the Debian
# changelog, whose entry is signed by whoever installs or packages (see
# maintainer.cmake) at the time of SOURCE_DATE_EPOCH or now, and installs it
# compressed as Debian does (file(INSTALL) puts DESTDIR in front). Expects
# ZEMLOR_CONTACT, ZEMLOR_VERSION, ZEMLOR_DEBIAN_VERSION, ZEMLOR_DOCDIR and ZEMLOR_WORKDIR.
# A plain install from the source tree names nobody and leaves the Debian
# changelog out; the package always names its maintainer (cpack-maintainer.cmake).
set(ZEMLOR_MAINTAINER_OPTIONAL ON)
include(${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake)
if(ZEMLOR_MAINTAINER STREQUAL "")
    message(STATUS "No maintainer named (DEBFULLNAME, DEBEMAIL): the Debian changelog is left out")
    return()
endif()
string(TIMESTAMP ZEMLOR_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
# A folder of this install's own: installs and packages made at once from
# one build (the tests make several) must not write over each other's file.
file(MAKE_DIRECTORY ${ZEMLOR_WORKDIR})
execute_process(COMMAND mktemp -d ${ZEMLOR_WORKDIR}/changelog.XXXXXX OUTPUT_VARIABLE zemlor_work
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${zemlor_work}/changelog.Debian @ONLY)
execute_process(COMMAND gzip -9nf ${zemlor_work}/changelog.Debian COMMAND_ERROR_IS_FATAL ANY)
if(IS_ABSOLUTE "${ZEMLOR_DOCDIR}")
    set(destination "${ZEMLOR_DOCDIR}")
else()
    set(destination "${CMAKE_INSTALL_PREFIX}/${ZEMLOR_DOCDIR}")
endif()
file(INSTALL ${zemlor_work}/changelog.Debian.gz DESTINATION ${destination}
     PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
file(REMOVE_RECURSE ${zemlor_work})
