# The project's warnings as an interface library, given to every target the project builds;
# CALENDARX_WERROR makes them errors (CI turns it on).
option(CALENDARX_WERROR "Treat compiler warnings as errors" OFF)

add_library(calendarx_warnings INTERFACE)
add_library(calendarx::warnings ALIAS calendarx_warnings)
target_compile_options(calendarx_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang,AppleClang>:-Wall -Wextra -Wpedantic>
  $<$<CXX_COMPILER_ID:MSVC>:/W4>
  $<$<AND:$<BOOL:${CALENDARX_WERROR}>,$<CXX_COMPILER_ID:GNU,Clang,AppleClang>>:-Werror>
  $<$<AND:$<BOOL:${CALENDARX_WERROR}>,$<CXX_COMPILER_ID:MSVC>>:/WX>)

# Links the warnings into every compiled target defined in `dir` and its subdirectories.
function(calendarx_apply_warnings dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      target_link_libraries(${target} PRIVATE calendarx::warnings)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    calendarx_apply_warnings(${subdir})
  endforeach()
endfunction()
