# Run by CPack on the packages it has made.
foreach(package ${CPACK_PACKAGE_FILES})
  execute_process(COMMAND ${CPACK_FUNCGRAPH_REPACK} ${package}
    COMMAND_ERROR_IS_FATAL ANY)
endforeach()
