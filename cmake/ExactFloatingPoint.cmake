# Arithmetic that rounds after every operation, as IEEE 754 double arithmetic
# does, so that the number reader and the operators give the same bits with
# every compiler: no fused multiply-add, which -march=native, /arch:AVX2 or an
# ARM target would otherwise bring.

# funcgraph_exact_floating_point_options(VARIABLE): the options for this
# build's compiler. scripts/portability compiles a multiply-add with them.
function(funcgraph_exact_floating_point_options out)
  if(MSVC)
    set(options /fp:precise)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      # clang-cl contracts under /fp:precise unless told otherwise.
      list(APPEND options /clang:-ffp-contract=off)
    elseif(MSVC_VERSION LESS 1930)
      message(FATAL_ERROR "exact arithmetic needs MSVC 19.30 (Visual Studio 2022) or later: "
        "earlier versions fuse multiplies and adds under /fp:precise, and no option stops them")
    endif()
  else()
    set(options -ffp-contract=off)
  endif()
  set(${out} ${options} PARENT_SCOPE)
endfunction()

# funcgraph_exact_floating_point(TARGET): TARGET compiled with them.
function(funcgraph_exact_floating_point target)
  funcgraph_exact_floating_point_options(options)
  target_compile_options(${target} PRIVATE ${options})
endfunction()
