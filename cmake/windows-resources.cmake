# The resources of funcgraph.exe: its version, its manifest and its icon,
# compiled by the toolchain's windres; and the lowest Windows it starts on.
# Included by app/ for a Windows build, with the desktop entry's name read.
find_program(RSVG_CONVERT rsvg-convert REQUIRED)
find_program(ICOTOOL icotool REQUIRED)
set(windows_dir ${PROJECT_SOURCE_DIR}/packaging/windows)
set(icons_dir ${PROJECT_SOURCE_DIR}/packaging/icons)
set(svg ${PROJECT_SOURCE_DIR}/packaging/${FUNCGRAPH_APP_ID}.svg)

# Lists and menus ask for 16 to 48 pixels, where the drawn sizes keep their
# lines on whole pixels; Explorer's larger views ask for up to 256, drawn from
# the scalable icon and kept as PNG, as Windows reads them at these sizes.
set(drawn_icons)
foreach(size 16 24 32 48)
  list(APPEND drawn_icons ${icons_dir}/${size}x${size}.png)
endforeach()
set(scaled_icons)
foreach(size 64 128 256)
  add_custom_command(OUTPUT icon-${size}.png
    COMMAND ${RSVG_CONVERT} -w ${size} -h ${size} -o icon-${size}.png ${svg}
    DEPENDS ${svg})
  list(APPEND scaled_icons --raw=icon-${size}.png)
endforeach()
set(icon ${CMAKE_CURRENT_BINARY_DIR}/funcgraph.ico)
add_custom_command(OUTPUT ${icon}
  COMMAND ${ICOTOOL} -c -b 32 -o ${icon} ${drawn_icons} ${scaled_icons}
  DEPENDS ${drawn_icons} icon-64.png icon-128.png icon-256.png)

set(manifest ${CMAKE_CURRENT_BINARY_DIR}/funcgraph.manifest)
configure_file(${windows_dir}/funcgraph.manifest.in ${manifest} @ONLY)
configure_file(${windows_dir}/funcgraph.rc.in funcgraph.rc @ONLY)
target_sources(funcgraph PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/funcgraph.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/funcgraph.rc PROPERTIES
  OBJECT_DEPENDS "${icon};${manifest}")

# Qt 6 runs on Windows 10 and later; the loader refuses to start the program
# on an older Windows.
target_link_options(funcgraph PRIVATE
  -Wl,--major-subsystem-version,10 -Wl,--minor-subsystem-version,0)
