# Precompiled headers. Parsing the standard library, GoogleTest and wxWidgets headers took about
# a third of a clean build: now each build tree parses them once. Four carrier targets hold the
# headers; every library, program and test reuses the one that matches what it compiles with
# (wxWidgets or not, GoogleTest or not), so its flags are the same as the carrier's.
#
# ccache cannot cache a compile that uses a precompiled header (without extra sloppiness
# settings), and a cache serves rebuilds better: with a compiler launcher the default is OFF.
if(CMAKE_CXX_COMPILER_LAUNCHER OR DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  set(_q_pch_default OFF)
else()
  set(_q_pch_default ON)
endif()
option(QUADRELIO_PCH "Precompile the standard, GoogleTest and wxWidgets headers" ${_q_pch_default})
# With a precompiled header GCC 12 inlines std::string differently and reports -Warray-bounds
# and -Wstringop-overflow falsely on plain concatenations such as std::string(dir) + "/qtool"
# (writing past the 16 bytes of the short-string buffer: the family of GCC bug 105329, for
# which CMakeLists.txt turns off -Wrestrict). Builds without precompiled headers (those through
# ccache among them), clang and later GCCs keep both warnings.
if(QUADRELIO_PCH AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-array-bounds -Wno-stringop-overflow)
endif()

set(_Q_PCH_STD
  <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem> <fstream>
  <functional> <limits> <map> <memory> <optional> <sstream> <string> <string_view> <utility>
  <vector>)
set(_Q_PCH_GTEST <gtest/gtest.h>)
set(_Q_PCH_WX <wx/wx.h> <wx/clipbrd.h> <wx/docview.h> <wx/evtloop.h> <wx/filename.h> <wx/print.h>)

# _q_uses_wx(TARGET OUT [INTERFACE]): whether TARGET compiles with wxWidgets' definitions, its
# own or those its linked targets pass on (only their interface when INTERFACE).
function(_q_uses_wx tgt out)
  get_property(known GLOBAL PROPERTY _Q_WX_${tgt}_${ARGC} SET)
  if(known)
    get_property(v GLOBAL PROPERTY _Q_WX_${tgt}_${ARGC})
    set(${out} ${v} PARENT_SCOPE)
    return()
  endif()
  set(v FALSE)
  if(ARGC GREATER 2)
    get_target_property(defs ${tgt} INTERFACE_COMPILE_DEFINITIONS)
    get_target_property(libs ${tgt} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(defs ${tgt} COMPILE_DEFINITIONS)
    get_target_property(libs ${tgt} LINK_LIBRARIES)
  endif()
  if(defs MATCHES "(^|;)__WX[A-Z0-9]+__(;|$)")
    set(v TRUE)
  elseif(libs)
    foreach(lib ${libs})
      # $<LINK_ONLY:...> stands for a private dependency: its definitions do not pass on.
      if(NOT lib MATCHES "^\\$<" AND TARGET ${lib})
        _q_uses_wx(${lib} dep INTERFACE)
        if(dep)
          set(v TRUE)
          break()
        endif()
      endif()
    endforeach()
  endif()
  set_property(GLOBAL PROPERTY _Q_WX_${tgt}_${ARGC} ${v})
  set(${out} ${v} PARENT_SCOPE)
endfunction()

function(_q_targets_under dir out)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub ${subdirs})
    _q_targets_under(${sub} more)
    list(APPEND targets ${more})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

# q_precompile_headers(): called once, after every target exists.
function(q_precompile_headers)
  if(NOT QUADRELIO_PCH)
    return()
  endif()
  _q_targets_under(${CMAKE_SOURCE_DIR} targets)
  # Which carrier each target needs, and how many sources would use it.
  set(users)
  foreach(tgt ${targets})
    get_target_property(type ${tgt} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|OBJECT_LIBRARY)$")
      continue()
    endif()
    # A target compiled with other flags than the build's (the picture decoder program).
    get_target_property(off ${tgt} DISABLE_PRECOMPILE_HEADERS)
    if(off)
      continue()
    endif()
    set(carrier q_pch)
    get_target_property(libs ${tgt} LINK_LIBRARIES)
    if(libs MATCHES "(^|;)GTest::(gtest|gtest_main|gmock|gmock_main)(;|$)")
      string(APPEND carrier _gtest)
    endif()
    _q_uses_wx(${tgt} wx)
    if(wx)
      string(APPEND carrier _wx)
    endif()
    # A header precompiled at another optimisation level does not serve (__NO_INLINE__ differs).
    get_target_property(opts ${tgt} COMPILE_OPTIONS)
    if(opts MATCHES "(^|;)-O0(;|$)")
      string(APPEND carrier _O0)
    endif()
    get_target_property(srcs ${tgt} SOURCES)
    list(LENGTH srcs n)
    if(NOT DEFINED sources_${carrier})
      set(sources_${carrier} 0)
    endif()
    math(EXPR sources_${carrier} "${sources_${carrier}} + ${n}")
    list(APPEND users ${tgt} ${carrier})
  endforeach()

  set(carrier_src ${CMAKE_BINARY_DIR}/generated/pch-carrier.cpp)
  if(NOT EXISTS ${carrier_src})
    file(WRITE ${carrier_src} "// Compiled only to build the precompiled headers.\n")
  endif()
  while(users)
    list(POP_FRONT users tgt carrier)
    # Building a header costs about as much as compiling three sources with it.
    if(sources_${carrier} LESS 4)
      continue()
    endif()
    if(NOT TARGET ${carrier})
      set(headers ${_Q_PCH_STD})
      add_library(${carrier} OBJECT ${carrier_src})
      if(carrier MATCHES "_gtest")
        list(APPEND headers ${_Q_PCH_GTEST})
        target_link_libraries(${carrier} PRIVATE GTest::gtest)
      endif()
      if(carrier MATCHES "_wx")
        list(APPEND headers ${_Q_PCH_WX})
        q_use_wx(${carrier} PRIVATE)
      endif()
      if(carrier MATCHES "_O0")
        target_compile_options(${carrier} PRIVATE -O0)
      endif()
      target_precompile_headers(${carrier} PRIVATE ${headers})
    endif()
    target_precompile_headers(${tgt} REUSE_FROM ${carrier})
  endwhile()
endfunction()
