# funcgraph_exact_floating_point(TARGET): TARGET's arithmetic rounds after
# every operation, as IEEE 754 double arithmetic does, so that the number
# reader and the operators give the same bits with every compiler: no fused
# multiply-add, which -march=native or an ARM target would otherwise bring.
function(funcgraph_exact_floating_point target)
  if(MSVC)
    # Visual Studio 2022 (MSVC 19.30) and later contract nothing under
    # /fp:precise; earlier versions contract with no flag to stop them.
    # clang-cl contracts under /fp:precise unless told otherwise.
    target_compile_options(${target} PRIVATE /fp:precise
      $<$<CXX_COMPILER_ID:Clang>:/clang:-ffp-contract=off>)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "MSVC" AND MSVC_VERSION LESS 1930)
      message(FATAL_ERROR "${target} needs MSVC 19.30 (Visual Studio 2022) or later: "
        "older versions fuse multiplies and adds under /fp:precise")
    endif()
  else()
    target_compile_options(${target} PRIVATE -ffp-contract=off)
  endif()
endfunction()
