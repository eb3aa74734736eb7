# The .deb is built and unpacked once into a scratch root; every other check
# looks only at that root, never at the build tree.
set(scratch ${CMAKE_CURRENT_BINARY_DIR}/scratch)
set(root ${scratch}/root)

add_test(NAME package_deb
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/unpack-deb ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR} ${scratch})
set_tests_properties(package_deb PROPERTIES FIXTURES_SETUP deb)

add_test(NAME package_contents
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-deb ${scratch} ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_test(NAME package_desktop_entry
  COMMAND desktop-file-validate ${root}/usr/share/applications/${app_id}.desktop)
add_test(NAME package_metainfo
  COMMAND appstreamcli validate --no-net ${root}/usr/share/metainfo/${app_id}.metainfo.xml)
add_test(NAME package_window_class
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-window-class ${root}/usr/bin/funcgraph
    ${root}/usr/share/applications/${app_id}.desktop)
add_test(NAME package_end_to_end
  COMMAND ${PROJECT_SOURCE_DIR}/tests/e2e/run ${root}/usr/bin/funcgraph
  WORKING_DIRECTORY ${root})
set_tests_properties(package_contents package_desktop_entry package_metainfo
  package_window_class package_end_to_end
  PROPERTIES FIXTURES_REQUIRED deb)
set_tests_properties(package_window_class package_end_to_end PROPERTIES SKIP_RETURN_CODE 77)
