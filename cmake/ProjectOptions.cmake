# Build types: Release for the client, Sanitize (ASan + UBSan) for the tests in CI,
# Debug for development. Fuzz builds add libFuzzer instrumentation on top.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE Release CACHE STRING "Build type" FORCE)
endif()

# -g1 keeps the line tables the sanitizers' reports and stacks need and drops the rest of the
# debug information, which was four fifths of every object: a whole build took 5.5 GB, and a full
# disk had failed a CI run. Debug builds keep full debug information for the debugger.
set(CMAKE_CXX_FLAGS_SANITIZE
    "-O1 -g1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined"
    CACHE STRING "" FORCE)
set(CMAKE_C_FLAGS_SANITIZE "${CMAKE_CXX_FLAGS_SANITIZE}" CACHE STRING "" FORCE)
set(CMAKE_EXE_LINKER_FLAGS_SANITIZE "-fsanitize=address,undefined" CACHE STRING "" FORCE)
set(CMAKE_SHARED_LINKER_FLAGS_SANITIZE "-fsanitize=address,undefined" CACHE STRING "" FORCE)
set(CMAKE_MODULE_LINKER_FLAGS_SANITIZE "-fsanitize=address,undefined" CACHE STRING "" FORCE)

# Fuzz builds stop at the first report of either sanitizer: a recovered report would let a
# run that found undefined behaviour end as a pass. They are optimised (-O1): unoptimised,
# every loop step of a reader calls the coverage hooks several times, and the bounded fuzz runs
# covered far less.
if(CLIENT_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
                      -fsanitize-ignorelist=${CMAKE_SOURCE_DIR}/fuzz/ubsan_ignore.txt
                      -O1 -fno-omit-frame-pointer -g)
  add_link_options(-fsanitize=address,undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_C_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

# Warnings for our own code only; applied per target by client_target_defaults(). The test
# command builds with CLIENT_WARNINGS_AS_ERRORS, so a new warning fails CI instead of scrolling by.
option(CLIENT_WARNINGS_AS_ERRORS "Treat compiler warnings in our own targets as errors" OFF)
function(client_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  if(CLIENT_WARNINGS_AS_ERRORS)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The one list of leak-checker suppressions (engine/lsan.supp): every test program and script
# test runs with it, through the environment below, and the test programs also take these
# options as their own defaults, so that one run by hand (a whole program, without ctest) checks
# its leaks by the same rules (an LSAN_OPTIONS of the caller still has the last word).
# intercept_tls_get_addr=0: GCC 12's sanitizer runtime records the dynamic TLS blocks of
# dlopen'ed libraries (the GL driver's) from __tls_get_addr and can keep a stale entry with a
# garbage range; the leak checker's tracer then faults scanning it at exit ("Tracer caught signal
# 11" after a passed test, seen on device tests under load). Without the interception the
# checker still scans every thread's stack and static TLS, where our own code keeps its
# thread_local data; only the dynamic TLS of dlopen'ed libraries goes unscanned.
set(CLIENT_LSAN_SUPPRESSIONS ${CMAKE_SOURCE_DIR}/engine/lsan.supp)
set(CLIENT_LSAN_OPTIONS "suppressions=${CLIENT_LSAN_SUPPRESSIONS}:intercept_tls_get_addr=0")
set(CLIENT_TEST_ENVIRONMENT "LSAN_OPTIONS=${CLIENT_LSAN_OPTIONS}")
set(CLIENT_TEST_LEAK_OPTIONS_SOURCE ${CMAKE_BINARY_DIR}/TestProgramLeakOptions.cpp)
configure_file(${CMAKE_SOURCE_DIR}/tools/testrun/TestProgramLeakOptions.cpp.in ${CLIENT_TEST_LEAK_OPTIONS_SOURCE} @ONLY)
# Whether the build is a development build (NDEBUG unset), for the tests of what only
# development builds do.
string(TOUPPER "${CMAKE_BUILD_TYPE}" client_build_type)
if("${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${client_build_type}}" MATCHES "-DNDEBUG")
  list(APPEND CLIENT_TEST_ENVIRONMENT "CLIENT_DEVELOPMENT_BUILD=0")
else()
  list(APPEND CLIENT_TEST_ENVIRONMENT "CLIENT_DEVELOPMENT_BUILD=1")
endif()

# client_add_test_support(NAME sources... LIBS libs...): a folder's test helpers (fixtures, pools,
# test devices, test script modules) as a static library that its own and other folders' test
# programs link. Helpers register themselves (test environments, script modules) from static
# initialisers that nothing else references, so the programs link the whole archive.
function(client_add_test_support name)
  if(NOT CLIENT_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  client_target_defaults(${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS} GTest::gtest)
endfunction()

# client_link_test_support(TARGET support-libs...): links test helper libraries whole.
function(client_link_test_support target)
  foreach(support ${ARGN})
    target_link_libraries(${target} PRIVATE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${support}>")
  endforeach()
endfunction()

# client_add_tests(NAME sources... LIBS libs... [SUPPORT test-support-libs...]
# [ENVIRONMENT var=value...] [WHOLE_RUNS gtest-filter...]): one GoogleTest executable per engine
# folder; every test of it runs with the common test environment plus ENVIRONMENT, those
# WHOLE_RUNS names with a longer limit.
function(client_add_tests name)
  if(NOT CLIENT_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;SUPPORT;ENVIRONMENT;WHOLE_RUNS" ${ARGN})
  # Every test program: a box nobody asked for never waits for a click.
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tools/testrun/TestProgramMessageBoxes.cpp
                         ${CLIENT_TEST_LEAK_OPTIONS_SOURCE})
  client_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  client_link_test_support(${name} ${ARG_SUPPORT})
  set(environment ${CLIENT_TEST_ENVIRONMENT} ${ARG_ENVIRONMENT})
  if(NOT ARG_WHOLE_RUNS)
    gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
                         DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
    return()
  endif()
  # WHOLE_RUNS names gtest filters of tests that play a whole run of the client (a minute of play
  # among its steps): their limit, there only to end a client that hangs, is longer. Each drives
  # a display of its own (Xvfb, started by the test), so they run beside the other tests.
  string(JOIN ":" whole ${ARG_WHOLE_RUNS})
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} TEST_FILTER "-${whole}"
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ENVIRONMENT "${environment}")
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR} TEST_FILTER "${whole}"
                       DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900 ENVIRONMENT "${environment}")
endfunction()

# client_add_benchmark(NAME sources... LIBS libs...): Google Benchmark programs, built, not run by CI.
function(client_add_benchmark name)
  if(NOT CLIENT_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  client_target_defaults(${name})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()

# client_add_fuzzer(NAME source LIBS libs...): a libFuzzer target with its seed corpus folder
# fuzz/corpus/NAME; scripts/test.sh runs each for a bounded time.
function(client_add_fuzzer name source)
  if(NOT CLIENT_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_property(GLOBAL APPEND PROPERTY CLIENT_FUZZERS ${name})
endfunction()
