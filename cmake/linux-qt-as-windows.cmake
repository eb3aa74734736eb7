# For scripts/portability, as CMAKE_PROJECT_INCLUDE of a configuration with
# cmake/mingw-w64.cmake: Debian's Qt, built for Linux, stands in for a Windows
# Qt, so that app/ and graph/ compile as a Windows build compiles them. Only
# static libraries are built: nothing links against this Qt.
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Test)
# What Qt for MinGW gives its users: its mkspec, and the defines of a Unicode
# Win32 program.
get_target_property(platform_dirs Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
string(REPLACE "mkspecs/linux-g++" "mkspecs/win32-g++" platform_dirs "${platform_dirs}")
set_target_properties(Qt6::Platform PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${platform_dirs}"
  INTERFACE_COMPILE_DEFINITIONS "UNICODE;_UNICODE;WIN32;_WIN64;MINGW_HAS_SECURE_API=1")
# CMake wants an import library beside every DLL it might link.
foreach(qt_target Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Test)
  get_target_property(location ${qt_target} IMPORTED_LOCATION_RELEASE)
  set_target_properties(${qt_target} PROPERTIES IMPORTED_IMPLIB_RELEASE ${location})
endforeach()
