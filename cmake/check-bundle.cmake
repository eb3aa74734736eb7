# Checks that funcgraph is a macOS bundle named and identified as the desktop
# entry DESKTOP is, from the properties that a build for macOS would use.
# usage: cmake -DBUNDLE=… -DNAME=… -DID=… -DDESKTOP=FILE -P check-bundle.cmake
get_filename_component(desktop_id ${DESKTOP} NAME_WLE)
file(STRINGS ${DESKTOP} desktop_name REGEX "^Name=")
string(REGEX REPLACE "^Name=" "" desktop_name "${desktop_name}")
if(NOT BUNDLE)
  message(FATAL_ERROR "funcgraph is not built as a macOS bundle")
endif()
if(NOT NAME STREQUAL desktop_name OR NOT ID STREQUAL desktop_id)
  message(FATAL_ERROR "the bundle is \"${NAME}\", ${ID}; the desktop entry \"${desktop_name}\", ${desktop_id}")
endif()
