# Who makes the package: its Maintainer field and the author of the Debian
# changelog's entry. As Debian's own tools take it, from DEBFULLNAME and
# DEBEMAIL (DEBEMAIL may also be "Name <address>"); without them, from the
# contact configured with -DCPACK_PACKAGE_CONTACT="Name <address>". Sets
# ZEMLOR_MAINTAINER, or stops with a message that says what to set; with
# ZEMLOR_MAINTAINER_OPTIONAL, naming nobody leaves ZEMLOR_MAINTAINER empty
# (a malformed address still stops).
set(zemlor_name "$ENV{DEBFULLNAME}")
set(zemlor_email "$ENV{DEBEMAIL}")
if(zemlor_email MATCHES "^(.*[^ ]) *<([^<>]*)>$")
    if(zemlor_name STREQUAL "")
        set(zemlor_name "${CMAKE_MATCH_1}")
    endif()
    set(zemlor_email "${CMAKE_MATCH_2}")
endif()
if(NOT zemlor_name STREQUAL "" AND NOT zemlor_email STREQUAL "")
    set(ZEMLOR_MAINTAINER "${zemlor_name} <${zemlor_email}>")
elseif(NOT "${ZEMLOR_CONTACT}" STREQUAL "")
    set(ZEMLOR_MAINTAINER "${ZEMLOR_CONTACT}")
elseif(ZEMLOR_MAINTAINER_OPTIONAL)
    set(ZEMLOR_MAINTAINER "")
    return()
else()
    message(FATAL_ERROR "The Debian package and its changelog name whoever makes them: set DEBFULLNAME "
                        "and DEBEMAIL (as for dch), e.g. DEBFULLNAME='Ada Smith' DEBEMAIL=ada@example.org, "
                        "or configure with -DCPACK_PACKAGE_CONTACT='Ada Smith <ada@example.org>'.")
endif()
if(NOT ZEMLOR_MAINTAINER MATCHES "^[^<>]*[^ <>] <[^@<> ]+@[^@<> ]+\\.[^@<> ]+>$")
    message(FATAL_ERROR "The maintainer \"${ZEMLOR_MAINTAINER}\" (from DEBFULLNAME and DEBEMAIL, or "
                        "CPACK_PACKAGE_CONTACT) is not of the form Name <user@host.domain>.")
endif()
