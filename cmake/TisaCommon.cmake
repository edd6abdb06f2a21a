# Shared build settings and helpers for every area of the project.

find_package(PkgConfig REQUIRED)

# pugixml from its static archive where Debian ships one, so that the game maps one shared
# object fewer at start (with the static C++ runtime of src/app, about a millisecond); the
# shared library otherwise.
pkg_check_modules(PUGIXML REQUIRED IMPORTED_TARGET pugixml)
find_library(TISA_PUGIXML_ARCHIVE NAMES libpugixml.a)
add_library(tisa_pugixml INTERFACE)
if(TISA_PUGIXML_ARCHIVE)
  target_link_libraries(tisa_pugixml INTERFACE "${TISA_PUGIXML_ARCHIVE}")
  target_include_directories(tisa_pugixml SYSTEM INTERFACE ${PUGIXML_INCLUDE_DIRS})
else()
  target_link_libraries(tisa_pugixml INTERFACE PkgConfig::PUGIXML)
endif()

add_library(tisa_warnings INTERFACE)
target_compile_options(tisa_warnings INTERFACE -Wall -Wextra -Wpedantic)

if(TISA_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Visit every sub-folder of the current folder that has a CMakeLists.txt.
# tests/, tools/, bench/ and fuzz/ use it so each area adds its own folder.
function(tisa_add_subfolders)
  file(GLOB children RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*")
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY "${CMAKE_CURRENT_SOURCE_DIR}/${child}"
       AND EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt")
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# tisa_add_gtest(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2 [LABELS label])
# One GoogleTest binary; every test case becomes a CTest test, labelled "unit" or LABELS.
function(tisa_add_gtest name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LABELS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main tisa_warnings)
  target_compile_definitions(${name} PRIVATE
    TISA_RESOURCE_DIR="${TISA_RESOURCE_DIR}"
    TISA_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    TISA_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp")
  include(GoogleTest)
  # Discovered tests take only single-valued properties (a list would split into other
  # properties), so each test has one label; LABELS of the binary go on its own label, and the
  # programs choose SDL's dummy video driver themselves when headless.
  set(label unit)
  if(T_LABELS)
    list(GET T_LABELS 0 label)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${label}" ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endfunction()

# tisa_add_fuzzer(NAME SOURCES a.cpp LIBS lib1 [SECONDS 20] [CORPUS dir])
# A libFuzzer target, built only with TISA_FUZZ; its CTest test (label "fuzz")
# runs it for a bounded time.
function(tisa_add_fuzzer name)
  cmake_parse_arguments(F "" "SECONDS;CORPUS" "SOURCES;LIBS" ${ARGN})
  if(NOT TISA_FUZZ)
    return()
  endif()
  if(NOT F_SECONDS)
    set(F_SECONDS 20)
  endif()
  add_executable(${name} ${F_SOURCES})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${F_LIBS})
  set(args -max_total_time=${F_SECONDS} -rss_limit_mb=2048 -timeout=10)
  if(F_CORPUS)
    set(work "${CMAKE_BINARY_DIR}/fuzz-corpus/${name}")
    file(MAKE_DIRECTORY "${work}")
    list(APPEND args "${work}" "${F_CORPUS}")
  endif()
  add_test(NAME ${name} COMMAND ${name} ${args})
  set_tests_properties(${name} PROPERTIES LABELS "fuzz" TIMEOUT 600)
endfunction()

# Coverage for the fuzzers goes only into the pure libraries they drive (clang 14 cannot
# instrument coroutines, which the engine uses): see tisa_fuzz_instrument below.
function(tisa_fuzz_instrument)
  if(NOT TISA_FUZZ)
    return()
  endif()
  foreach(target IN LISTS ARGN)
    if(TARGET ${target})
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endforeach()
endfunction()
