# The RUNPATH of the built program and its Qt part: cmake "-DBINARIES=a;b" -P CheckRunpath.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Runpath.cmake)
foreach(binary IN LISTS BINARIES)
  calendarx_check_runpath("${binary}")
endforeach()
