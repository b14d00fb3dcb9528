# CALENDARX_SANITIZE builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# any finding ends the test that met it.
option(CALENDARX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

if(CALENDARX_SANITIZE)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    message(FATAL_ERROR "CALENDARX_SANITIZE needs GCC or Clang")
  endif()
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
