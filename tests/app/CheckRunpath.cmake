# The built program's RUNPATH: cmake -DPROGRAM=... -P CheckRunpath.cmake
include(${CMAKE_CURRENT_LIST_DIR}/Runpath.cmake)
calendarx_check_runpath("${PROGRAM}")
