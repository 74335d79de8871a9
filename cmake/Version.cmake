# lw_version: the one source of the game's version, for everything that shows it (--version, the settings).
# The number is the project's; the commit is the source checkout's, when it is a git checkout with git at hand.
# The source file is written again at every build but only replaced when its text changes, so a new commit
# rebuilds one small file and nothing else.
set(LW_VERSION_SOURCE ${CMAKE_BINARY_DIR}/generated/BuildVersion.cpp)
add_custom_target(lw_version_source
  COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${CMAKE_SOURCE_DIR} -DNUMBER=${PROJECT_VERSION}
    -DTEMPLATE=${CMAKE_CURRENT_LIST_DIR}/BuildVersion.cpp.in -DOUTPUT=${LW_VERSION_SOURCE}
    -P ${CMAKE_CURRENT_LIST_DIR}/WriteVersion.cmake
  BYPRODUCTS ${LW_VERSION_SOURCE}
  VERBATIM)
add_library(lw_version STATIC ${LW_VERSION_SOURCE})
add_dependencies(lw_version lw_version_source)
target_include_directories(lw_version PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(lw_version PRIVATE lw_warnings)
