# Small helpers so that each folder's CMakeLists.txt stays a few lines long.
# Sources are globbed with CONFIGURE_DEPENDS: a new file is picked up by the next build.

# orlenda_library(<name> [SHARED] [DEPS <targets>...])
# Builds every *.cpp of the calling folder into the library orlenda_<name>.
function(orlenda_library name)
  cmake_parse_arguments(ARG "SHARED" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    # A folder whose code has not been written yet: an empty library to link against.
    add_library(orlenda_${name} INTERFACE)
    target_include_directories(orlenda_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    if(ARG_DEPS)
      target_link_libraries(orlenda_${name} INTERFACE ${ARG_DEPS})
    endif()
    return()
  endif()
  if(ARG_SHARED)
    add_library(orlenda_${name} SHARED ${sources})
  else()
    add_library(orlenda_${name} STATIC ${sources})
  endif()
  target_include_directories(orlenda_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  if(ARG_DEPS)
    target_link_libraries(orlenda_${name} PUBLIC ${ARG_DEPS})
  endif()
endfunction()

# orlenda_test(<name> [DEPS <targets>...])
# Builds every test_*.cpp of the calling folder into one test program test_<name>,
# with the offscreen gtest main of tests/support, and registers its tests with ctest.
function(orlenda_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE orlenda_testsupport ${ARG_DEPS})
  target_compile_definitions(test_${name} PRIVATE
    ORLENDA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    ORLENDA_PROGRAM_DIR="${ORLENDA_PROGRAM_DIR}"
    ORLENDA_FACTORY_DIR="${ORLENDA_FACTORY_DIR}")
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600)
endfunction()

# orlenda_bench(<name> [DEPS <targets>...]): one Google Benchmark program per bench_<name>.cpp.
function(orlenda_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/bench_${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark ${ARG_DEPS})
  target_compile_definitions(bench_${name} PRIVATE ORLENDA_PROGRAM_DIR="${ORLENDA_PROGRAM_DIR}"
    ORLENDA_FACTORY_DIR="${ORLENDA_FACTORY_DIR}")
endfunction()
