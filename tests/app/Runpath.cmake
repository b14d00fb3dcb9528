# calendarx_check_runpath(PROGRAM): every RUNPATH and RPATH entry of the ELF file PROGRAM must be
# an absolute folder. The loader reads an empty entry as the current folder, and a relative one
# from the current folder, so either lets a library in the folder where the user runs the
# program be loaded in place of the system's.
function(calendarx_check_runpath program)
  find_program(readelf NAMES readelf REQUIRED)
  execute_process(COMMAND "${readelf}" -d "${program}" OUTPUT_VARIABLE dynamic
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf cannot read ${program}")
  endif()
  string(REGEX MATCHALL "Library (runpath|rpath): \\[[^]\n]*\\]" paths "${dynamic}")
  foreach(path IN LISTS paths)
    string(REGEX REPLACE "^Library (runpath|rpath): \\[(.*)\\]$" "\\2" entries "${path}")
    string(REPLACE ":" ";" entries "${entries}")
    # foreach keeps the empty entries of a list.
    foreach(entry IN LISTS entries)
      if(NOT entry MATCHES "^/")
        message(FATAL_ERROR "${program}: ${path} holds '${entry}', which is not an absolute "
          "folder")
      endif()
    endforeach()
  endforeach()
endfunction()
