# Read by cpack at the start of every run: the file times of the package
# are the changelog's date unless the caller gives SOURCE_DATE_EPOCH.
if(NOT DEFINED ENV{SOURCE_DATE_EPOCH})
  set(ENV{SOURCE_DATE_EPOCH} ${CPACK_FUNCGRAPH_SOURCE_DATE_EPOCH})
endif()
