# q_library(NAME [DIRS dir...] [FILES file...] [LIBS lib...])
# A static library from every .cpp directly inside the given folders (globbed, so adding a
# source file needs no CMake edit) and from the given files (for a folder that holds several).
function(q_library name)
  cmake_parse_arguments(Q "" "" "DIRS;FILES;LIBS" ${ARGN})
  set(srcs)
  foreach(f ${Q_FILES})
    list(APPEND srcs ${CMAKE_SOURCE_DIR}/${f})
  endforeach()
  foreach(d ${Q_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${Q_LIBS})
  # qtool links every library that registers itself here.
  set_property(GLOBAL APPEND PROPERTY QUADRELIO_LIBRARIES ${name})
endfunction()

# q_use_wx(TARGET PUBLIC|PRIVATE)
# Links TARGET with wxWidgets (core, base) and gives it wx's headers, definitions and flags,
# passed on to what links it when PUBLIC.
function(q_use_wx target scope)
  find_package(wxWidgets REQUIRED COMPONENTS core base)
  target_link_libraries(${target} ${scope} ${wxWidgets_LIBRARIES})
  target_include_directories(${target} SYSTEM ${scope} ${wxWidgets_INCLUDE_DIRS})
  target_compile_definitions(${target} ${scope} ${wxWidgets_DEFINITIONS})
  target_compile_options(${target} ${scope} ${wxWidgets_CXX_FLAGS})
endfunction()

# q_wx_library(NAME [DIRS dir...] [LIBS lib...] [QTOOL])
# A static library of wxWidgets code from every .cpp directly inside the given folders (the
# calling folder when none is given), linked with LIBS and wxWidgets (core, base), whose headers,
# definitions and flags pass on to every target that links it. QTOOL: qtool links it as well,
# as it links every q_library.
function(q_wx_library name)
  cmake_parse_arguments(Q "QTOOL" "" "DIRS;LIBS" ${ARGN})
  set(srcs)
  if(NOT Q_DIRS)
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  foreach(d ${Q_DIRS})
    file(GLOB s CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${d}/*.cpp)
    list(APPEND srcs ${s})
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC ${Q_LIBS})
  q_use_wx(${name} PUBLIC)
  if(Q_QTOOL)
    set_property(GLOBAL APPEND PROPERTY QUADRELIO_LIBRARIES ${name})
  endif()
endfunction()

# q_test(NAME DIR dir [LIBS lib...] [SERIAL] [WM])
# One GoogleTest program from every .cpp directly inside tests/<dir>.
# WM: each of its tests runs on a display of its own under a window manager (openbox), as users
# run the program: for the tests that size or place a window.
function(q_test name)
  cmake_parse_arguments(Q "XVFB;SERIAL;WM" "DIR" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${Q_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${Q_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
  # The sanitizer build compiles the tests themselves unoptimised: half their compile time, and
  # every check stays in. The code under test keeps the build's own optimisation.
  if(QUADRELIO_SANITIZE)
    target_compile_options(${name} PRIVATE -O0)
  endif()
  include(GoogleTest)
  # NO_PRETTY_VALUES: parameterised cases are named by index, not by a dump of their bytes.
  # testing::TempDir() is a folder of this build tree, so that two builds' runs at the same
  # time never share a file.
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/test-tmp)
  # SERIAL: tests that read their windows back from the screen run alone, where the windows of
  # tests running beside them could lie over theirs.
  set(serial "")
  if(Q_SERIAL)
    set(serial RUN_SERIAL TRUE)
  endif()
  set(labels "")
  if(Q_WM)
    # The test program runs through the wrapper (GoogleTest's discovery runs each test through a
    # target's emulator, which is used whether or not the build cross-compiles).
    set_target_properties(${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/wm/under-window-manager)
    set(labels LABELS wm)
  endif()
  # A test's limit stands well above its slowest honest run on a busy machine: the sanitizer
  # build's unoptimised, checked tests run several times slower (the exports' numbers over the
  # grid of dials take close to 3 minutes alone there, over 5 beside another build).
  set(timeout 300)
  if(QUADRELIO_SANITIZE)
    set(timeout 900)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES TIMEOUT ${timeout} ENVIRONMENT TEST_TMPDIR=${CMAKE_BINARY_DIR}/test-tmp ${serial} ${labels})
endfunction()

# q_add_children(): add_subdirectory() for every direct sub-folder that has a CMakeLists.txt,
# so that a new folder joins the build without editing its parent. A sanitizer build leaves
# out the benchmarks (folders named bench*): their timings mean nothing there.
function(q_add_children)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(c ${children})
    get_filename_component(leaf ${c} NAME)
    if(QUADRELIO_SANITIZE AND leaf MATCHES "^bench")
      continue()
    endif()
    if(IS_DIRECTORY ${c} AND EXISTS ${c}/CMakeLists.txt)
      add_subdirectory(${c})
    endif()
  endforeach()
endfunction()

# q_fuzz(NAME SEEDS dir... FILES file-or-library... [RUNS n] [FUZZER_FLAGS option...])
# A libFuzzer target, compiled by clang when the test runs (tests/fuzz/run-fuzzer) from the
# given sources and the build's static libraries ($<TARGET_FILE:...>). The test runs every seed
# in the seed folders and then n inputs (QUADRELIO_FUZZ_RUNS when not given) explored from a fixed
# random seed: the same commit gives the same answer. Choose n so that the run takes about
# half a minute. The same build and a search of its own length run through scripts/fuzz, which
# reads the arguments from fuzz/NAME.args in the build tree. Both give the target's libFuzzer
# options FUZZER_FLAGS to every run (a reader's bound on one allocation, -malloc_limit_mb=N).
# Left out without clang and in sanitizer builds, whose libraries carry another sanitizer runtime.
function(q_fuzz name)
  cmake_parse_arguments(Q "" "RUNS" "SEEDS;FILES;FUZZER_FLAGS" ${ARGN})
  if(NOT QUADRELIO_CLANGXX OR QUADRELIO_SANITIZE)
    return()
  endif()
  if(NOT Q_RUNS)
    set(Q_RUNS ${QUADRELIO_FUZZ_RUNS})
  endif()
  list(JOIN Q_SEEDS ":" seeds)
  # The base library's conversion to Windows-1252 composes accents with GLib.
  set(args ${QUADRELIO_CLANGXX} ${CMAKE_SOURCE_DIR} ${CMAKE_BINARY_DIR}/generated
           ${CMAKE_CURRENT_BINARY_DIR}/${name} ${Q_RUNS} ${seeds} ${Q_FILES}
           $<TARGET_PROPERTY:PkgConfig::GLIB,INTERFACE_LINK_LIBRARIES>)
  if(Q_FUZZER_FLAGS)
    list(APPEND args -- ${Q_FUZZER_FLAGS})
  endif()
  add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/tests/fuzz/run-fuzzer ${args})
  # Started first: on a runner with few cores a fuzzer left to the end runs alone.
  set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS fuzz COST 1000)
  string(REPLACE ";" "\n" lines "${args}")
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/fuzz/${name}.args CONTENT "${lines}\n")
endfunction()
