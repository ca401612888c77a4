# Helpers shared by every component's build files.

# dravlon_library(<target> [INTERFACE] SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# Headers are included relative to the repository root: #include "engine/core/Card.h".
function(dravlon_library target)
  cmake_parse_arguments(ARG "INTERFACE" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
  if(ARG_INTERFACE)
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE ${ARG_PUBLIC_LIBS})
  else()
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  endif()
endfunction()

# dravlon_test(<target> SOURCES ... [LIBS ...] [ENVIRONMENT VAR=value ...] [NO_SANITIZE])
# A GoogleTest program whose cases CTest discovers when it runs them.
# NO_SANITIZE leaves the program out of the sanitizer build (for code that
# cannot run under it, such as an embedded JVM).
function(dravlon_test target)
  cmake_parse_arguments(ARG "NO_SANITIZE" "" "SOURCES;LIBS;ENVIRONMENT" ${ARGN})
  if(ARG_NO_SANITIZE AND (DRAVLON_SANITIZE OR DRAVLON_TSAN))
    return()
  endif()
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
    PROPERTIES ENVIRONMENT "${ARG_ENVIRONMENT}" TIMEOUT 300)
endfunction()

# dravlon_benchmark(<target> SOURCES ... [LIBS ...])
# A Google Benchmark program: built with everything else, never run as a test.
function(dravlon_benchmark target)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} benchmark::benchmark_main)
endfunction()

# dravlon_fuzz(<target> SOURCES ... [LIBS ...] CORPUS <seed folder> [FUZZ_ARGS ...])
# A fuzz target (LLVMFuzzerTestOneInput). In the fuzz build (DRAVLON_FUZZ, clang) it is a
# libFuzzer program that CTest runs for DRAVLON_FUZZ_SECONDS from the seed corpus (label "fuzz",
# all built by the target fuzz_targets); in every other build it replays the seed corpus as a test.
# FUZZ_ARGS are further libFuzzer options, such as a memory limit.
set(DRAVLON_FUZZ_SECONDS 15 CACHE STRING "Seconds that each fuzz target runs in the fuzz build")
function(dravlon_fuzz target)
  cmake_parse_arguments(ARG "" "CORPUS" "SOURCES;LIBS;FUZZ_ARGS" ${ARGN})
  if(DRAVLON_FUZZ)
    add_executable(${target} ${ARG_SOURCES})
    target_link_options(${target} PRIVATE -fsanitize=fuzzer)
    if(NOT TARGET fuzz_targets)
      add_custom_target(fuzz_targets)
    endif()
    add_dependencies(fuzz_targets ${target})
    # New inputs go to a folder of the build; the seed corpus in the sources is only read.
    set(work ${CMAKE_CURRENT_BINARY_DIR}/${target}-corpus)
    file(MAKE_DIRECTORY ${work})
    add_test(NAME ${target} COMMAND ${target} -max_total_time=${DRAVLON_FUZZ_SECONDS} -print_final_stats=1
             ${ARG_FUZZ_ARGS} ${work} ${ARG_CORPUS})
    set_tests_properties(${target} PROPERTIES LABELS fuzz TIMEOUT 300)
  else()
    add_executable(${target} ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/tests/fuzz/FuzzReplay.cpp)
    add_test(NAME ${target}_corpus COMMAND ${target} ${ARG_CORPUS})
  endif()
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_LIBS})
endfunction()
