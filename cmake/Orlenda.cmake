# Small helpers so that each folder's CMakeLists.txt stays a few lines long.
# Sources are globbed with CONFIGURE_DEPENDS: a new file is picked up by the next build.

# orlenda_no_moc(<target>): the tests, benchmarks, fuzz targets and the factory declare no
# QObject of their own, so Qt's moc has nothing to do for them; without it, each of them is
# spared a generated source that would be compiled for nothing. A target that comes to declare
# one (an undefined "vtable for" at link time tells) leaves this call out.
function(orlenda_no_moc target)
  set_target_properties(${target} PROPERTIES AUTOMOC OFF)
endfunction()

# orlenda_library(<name> [SHARED] [PCH standard|qt|widgets] [DEPS <targets>...])
# Builds every *.cpp of the calling folder into the library orlenda_<name>. PCH names its
# precompiled headers (cmake/Precompiled.cmake): widgets when it links Qt Widgets, else qt;
# standard for the libraries without Qt.
function(orlenda_library name)
  cmake_parse_arguments(ARG "SHARED" "PCH" "DEPS" ${ARGN})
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
  if(NOT ARG_PCH)
    if(Qt6::Widgets IN_LIST ARG_DEPS)
      set(ARG_PCH widgets)
    else()
      set(ARG_PCH qt)
    endif()
  endif()
  orlenda_use_pch(orlenda_${name} ${ARG_PCH})
endfunction()

# orlenda_module(<name> <file name> <source> <libraries>...): a module the program loads from its
# own folder with its first use (never linked), written to the program folder and, for the
# shipped folder, to the factory folder as well.
function(orlenda_module name file source)
  add_library(orlenda_${name} MODULE ${source})
  target_include_directories(orlenda_${name} PRIVATE ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(orlenda_${name} PRIVATE ${ARGN})
  set_target_properties(orlenda_${name} PROPERTIES
    PREFIX ""
    OUTPUT_NAME ${file}
    SUFFIX ".so"
    LIBRARY_OUTPUT_DIRECTORY ${ORLENDA_PROGRAM_DIR})
  add_custom_command(TARGET orlenda_${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:orlenda_${name}> ${ORLENDA_FACTORY_DIR}/
    VERBATIM)
endfunction()

# orlenda_test(<name> [DEPS <targets>...])
# Builds every test_*.cpp of the calling folder into one test program test_<name>,
# with the offscreen gtest main of tests/support, and registers its tests with ctest under
# the label <name> (scripts/test picks the sanitizer suite's programs by label).
function(orlenda_test name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources)
    return()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE orlenda_testsupport ${ARG_DEPS})
  orlenda_use_pch(test_${name} tests)
  orlenda_no_moc(test_${name})
  target_compile_definitions(test_${name} PRIVATE
    ORLENDA_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    ORLENDA_PROGRAM_DIR="${ORLENDA_PROGRAM_DIR}"
    ORLENDA_FACTORY_DIR="${ORLENDA_FACTORY_DIR}")
  gtest_discover_tests(test_${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" TIMEOUT 600 LABELS ${name})
endfunction()

# orlenda_bench(<name> [DEPS <targets>...]): one Google Benchmark program per bench_<name>.cpp.
function(orlenda_bench name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(bench_${name} ${CMAKE_CURRENT_SOURCE_DIR}/bench_${name}.cpp)
  target_link_libraries(bench_${name} PRIVATE benchmark::benchmark ${ARG_DEPS})
  orlenda_use_pch(bench_${name} bench)
  orlenda_no_moc(bench_${name})
  target_compile_definitions(bench_${name} PRIVATE ORLENDA_PROGRAM_DIR="${ORLENDA_PROGRAM_DIR}"
    ORLENDA_FACTORY_DIR="${ORLENDA_FACTORY_DIR}")
endfunction()

# orlenda_fuzz(<name> DEPS <libraries>...)
# Builds fuzz/<name>.cpp into the fuzz target fuzz_<name>: a libFuzzer program in the sanitizer
# build, elsewhere a program that runs each input it is given once (fuzz/ReplayMain.cpp). In
# both builds ctest runs it over its seeds (fuzz/corpus/<name>/) and its saved crash inputs
# (fuzz/crashes/<name>/) as the test fuzz.<name>. DEPS name the libraries that hold the
# reader: the sanitizer build gives them libFuzzer's coverage instrumentation.
# WITHOUT_WIDGETS: the reader's libraries need no widgets; the test then also has the label
# fuzz-without-widgets, for the quick sanitizer suite of scripts/test.
function(orlenda_fuzz name)
  cmake_parse_arguments(ARG "WITHOUT_WIDGETS" "" "DEPS" ${ARGN})
  add_executable(fuzz_${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(fuzz_${name} PRIVATE orlenda_fuzzsupport ${ARG_DEPS})
  orlenda_no_moc(fuzz_${name})
  set(options)
  if(ORLENDA_SANITIZE)
    foreach(lib orlenda_fuzzsupport ${ARG_DEPS})
      get_target_property(instrumented ${lib} ORLENDA_FUZZ_COVERAGE)
      if(NOT instrumented)
        target_compile_options(${lib} PRIVATE -fsanitize=fuzzer-no-link)
        set_target_properties(${lib} PROPERTIES ORLENDA_FUZZ_COVERAGE ON)
      endif()
    endforeach()
    target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer-no-link)
    target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
    # Each input once, then stop.
    set(options -runs=0)
  else()
    target_sources(fuzz_${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/ReplayMain.cpp)
  endif()
  set(inputs ${CMAKE_CURRENT_SOURCE_DIR}/corpus/${name})
  if(NOT EXISTS ${inputs})
    message(FATAL_ERROR "The fuzz target ${name} has no seeds in ${inputs}")
  endif()
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/crashes/${name})
    list(APPEND inputs ${CMAKE_CURRENT_SOURCE_DIR}/crashes/${name})
  endif()
  add_test(NAME fuzz.${name} COMMAND fuzz_${name} ${options} ${inputs})
  set(labels fuzz)
  if(ARG_WITHOUT_WIDGETS)
    list(APPEND labels fuzz-without-widgets)
  endif()
  set_tests_properties(fuzz.${name} PROPERTIES LABELS "${labels}" TIMEOUT 300)
endfunction()
