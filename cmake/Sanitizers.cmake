# The sanitizer build (ORLENDA_SANITIZE): AddressSanitizer and UndefinedBehaviorSanitizer on
# every target, any undefined behaviour ends the program, and assertions stay on (a Debug
# build: no NDEBUG, no QT_NO_DEBUG). It needs clang: GCC 12's UBSan miscompiles a call
# through an array of pointers to members. The libraries that hold the readers also carry
# libFuzzer's coverage instrumentation (orlenda_fuzz in Orlenda.cmake), so the fuzz targets
# link against the same libraries as the tests.
if(NOT ORLENDA_SANITIZE)
  return()
endif()
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The sanitizer build needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ "
                      "-DCMAKE_C_COMPILER=clang (GCC 12's UBSan miscompiles calls through member pointers).")
endif()
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug")
  message(FATAL_ERROR "The sanitizer build is a Debug build, so that assertions stay on "
                      "(configure with -DCMAKE_BUILD_TYPE=Debug).")
endif()
# -O1 keeps the suite quick; the sanitizers still see every access.
set(CMAKE_C_FLAGS_DEBUG "-O1 -g" CACHE STRING "" FORCE)
set(CMAKE_CXX_FLAGS_DEBUG "-O1 -g" CACHE STRING "" FORCE)
add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
add_link_options(-fsanitize=address,undefined)

# Gives every program of the build (in `dir` and below) the sanitizers' defaults of
# SanitizerDefaults.cpp. Called once all targets exist.
function(orlenda_add_sanitizer_defaults dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/SanitizerDefaults.cpp)
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    orlenda_add_sanitizer_defaults(${sub})
  endforeach()
endfunction()
