# The .deb is built in a tree of its own and unpacked once into a scratch
# root; every other check looks only at the package or that root, never at a
# build tree.
set(scratch ${CMAKE_CURRENT_BINARY_DIR}/scratch)
set(root ${scratch}/root)

add_test(NAME package_deb
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/unpack-deb ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND}
    ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_BINARY_DIR}/deb-build ${scratch})
set_tests_properties(package_deb PROPERTIES FIXTURES_SETUP deb)
add_test(NAME package_reproducible
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-reproducible ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND}
    ${PROJECT_SOURCE_DIR} ${scratch})
# Both packs must find their date without the caller's help.
set_tests_properties(package_deb package_reproducible PROPERTIES
  ENVIRONMENT_MODIFICATION SOURCE_DATE_EPOCH=unset:)

add_test(NAME package_contents
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-deb ${scratch} ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR}
    ${app_id})
add_test(NAME package_lintian COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/lint-deb ${scratch})
add_test(NAME package_desktop_entry
  COMMAND desktop-file-validate ${root}/usr/share/applications/${app_id}.desktop)
# Its hints, such as one on a second main category, come with exit code 0.
set_tests_properties(package_desktop_entry PROPERTIES FAIL_REGULAR_EXPRESSION .)
add_test(NAME package_metainfo
  COMMAND appstreamcli validate --pedantic --no-net
    ${root}/usr/share/metainfo/${app_id}.metainfo.xml)
add_test(NAME package_window_class
  COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/check-window-class ${root}/usr/bin/funcgraph
    ${root}/usr/share/applications/${app_id}.desktop)
add_test(NAME package_end_to_end
  COMMAND ${PROJECT_SOURCE_DIR}/tests/e2e/run ${root}/usr/bin/funcgraph
  WORKING_DIRECTORY ${root})
set_tests_properties(package_contents package_lintian package_desktop_entry package_metainfo
  package_window_class package_end_to_end package_reproducible
  PROPERTIES FIXTURES_REQUIRED deb)
set_tests_properties(package_window_class package_end_to_end package_reproducible
  PROPERTIES SKIP_RETURN_CODE 77)
