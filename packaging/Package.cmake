# The .deb: `cpack -G DEB` in the build folder (packaging/check-deb builds, lints and tries it).
# Its dependencies are what dpkg-shlibdeps finds the executable linked against, and the
# libraries opened at run time named below.
set(CPACK_PACKAGE_NAME zuvo)
set(CPACK_PACKAGE_VENDOR "The Zuvo developers")
set(CPACK_PACKAGE_CONTACT "${ZUVO_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "wish reading game with a wizard and little games")
set(CPACK_PACKAGE_DESCRIPTION "Type a wish and the obstacle in its way, pick one of the wizard
Zuvo's little games, and get a reading of your fate: a percentage and a
fortune text, kept in one of six wish slots. In English and Turkish.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZUVO_HOMEPAGE}")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# SDL opens the GL libraries (GLX and EGL, through glvnd) at run time, so dpkg-shlibdeps cannot
# see them; these two bring Mesa's drivers along. Without them a fresh machine has no window.
# libcurl too is opened at run time (at the first web request), from 7.85 on for the protocol
# lists it is given; and GIO (libglib2.0-0) at the first notification or portal chooser.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libcurl4 (>= 7.85.0), libglib2.0-0")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PRE_BUILD_SCRIPTS "${CMAKE_CURRENT_LIST_DIR}/DebGamesDir.cmake")
include(CPack)
