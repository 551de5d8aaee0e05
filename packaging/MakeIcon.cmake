# cmake -DWIZARD=zuvo.svg -DFRAME=icon.svg.in -DOUT=zuvo.svg -P MakeIcon.cmake
# The icon is the app's own wizard placed on a square tile, written out as one self-contained
# SVG, since an installed icon cannot refer to other files.
cmake_minimum_required(VERSION 3.25)
file(READ "${WIZARD}" wizard)
string(REGEX REPLACE "<\\?xml[^>]*\\?>" "" wizard "${wizard}")
string(REGEX MATCH "viewBox=\"[^\"]*\"" view_box "${wizard}")
if(NOT view_box)
  message(FATAL_ERROR "${WIZARD} has no viewBox")
endif()
string(REGEX REPLACE "<svg[^>]*>" "<svg x=\"74\" y=\"26\" width=\"364\" height=\"455\" ${view_box}>"
  wizard "${wizard}")
file(READ "${FRAME}" frame)
string(REPLACE "<!-- the wizard -->" "${wizard}" icon "${frame}")
file(WRITE "${OUT}" "${icon}")
