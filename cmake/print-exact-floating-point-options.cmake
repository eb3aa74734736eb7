# Prints the options of ExactFloatingPoint.cmake for the compiler described by
# -DMSVC, -DMSVC_VERSION and -DCMAKE_CXX_COMPILER_ID, one a line.
# usage: cmake [-D...] -P print-exact-floating-point-options.cmake
list(APPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
include(ExactFloatingPoint)
funcgraph_exact_floating_point_options(options)
foreach(option ${options})
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo ${option})
endforeach()
