# Included by cpack as it starts: the package's Maintainer, found as the
# Debian changelog's author is (maintainer.cmake).
set(ZEMLOR_CONTACT "${CPACK_PACKAGE_CONTACT}")
include(${CMAKE_CURRENT_LIST_DIR}/maintainer.cmake)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ZEMLOR_MAINTAINER}")
