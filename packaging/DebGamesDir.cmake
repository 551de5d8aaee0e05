# Run by CPack on the staged files of the .deb: Debian keeps games in /usr/games (and lintian
# refuses a package of section games without one there), while `cmake --install` keeps the
# usual bin/. /usr/games is on Debian's default PATH, so the menu entry's Exec=zuvo holds.
set(usr "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr")
if(NOT EXISTS "${usr}/bin/zuvo")
  message(FATAL_ERROR "no usr/bin/zuvo among the staged files in ${usr}")
endif()
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/zuvo" "${usr}/games/zuvo")
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
