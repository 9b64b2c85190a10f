# cmake -DSOURCE_DIR=<tree> -P CheckLayers.cmake
#
# Fails when an include runs against the layers of the source tree. Each top-level folder is a
# subsystem with a rank, and a file may include only headers of a lower rank, or of its own rank
# in its own subsystem:
#   0 platform, resources   1 astro   2 dial   3 settings, document   4 render
#   5 the output subsystems' models (tables, print, charts, export, tools, params)
#   6 widgets (with its own gui/)   7 the dialogs (any other gui/ folder)   8 view   9 saver, qtool
#   10 app
# Two subsystems of the same rank do not include each other (tools/gui does not include
# params/gui, nor tools params) unless the pair is allowed below with its reason; an allowed
# pair that no include uses any more fails too, so that the list stays short.
# Folders without wx never include a wx header; wx is allowed only in the folders listed in
# wx_folders below (and their sub-folders).
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR not set")
endif()

set(ranks
  platform 0 resources 0 astro 1 dial 2 settings 3 document 3 render 4
  tables 5 print 5 charts 5 export 5 tools 5 params 5
  widgets 6 view 8 saver 9 qtool 9 app 10)
set(wx_folders
  platform/registry platform/canvas/wx resources render/bitmap app/program saver qtool)

# The includes across two subsystems of the same rank that are allowed, as
# across_<including>_<included>, each with its reason.
set(across_resources_platform "the language catalogs install the models' text lookup")
set(across_print_tables "the printed tables print the values and the lit tests of tables")
set(across_charts_print "the illumination charts are printed pages, laid out by print's page frame")
set(across_export_print "the exported PDF's scale is the printed 1:X sheets' scale factor")

# rank_of(<relative path> <out>): -1 for a path outside the layered folders.
function(rank_of path out)
  set(rank -1)
  string(REGEX MATCH "^[^/]+" top "${path}")
  list(FIND ranks "${top}" i)
  if(i GREATER_EQUAL 0)
    math(EXPR j "${i} + 1")
    list(GET ranks ${j} rank)
    if(path MATCHES "(^|/)gui/" AND rank LESS 6)
      set(rank 7)
    endif()
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

function(wx_allowed path out)
  set(allowed FALSE)
  if(path MATCHES "(^|/)gui/")
    set(allowed TRUE)
  endif()
  foreach(f ${wx_folders})
    if(path MATCHES "^${f}/")
      set(allowed TRUE)
    endif()
  endforeach()
  set(${out} ${allowed} PARENT_SCOPE)
endfunction()

set(patterns)
set(is_name TRUE)
foreach(item ${ranks})
  if(is_name)
    list(APPEND patterns "${SOURCE_DIR}/${item}/*.h" "${SOURCE_DIR}/${item}/*.cpp")
    set(is_name FALSE)
  else()
    set(is_name TRUE)
  endif()
endforeach()
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" ${patterns})

set(errors 0)
foreach(file ${files})
  rank_of("${file}" own)
  wx_allowed("${file}" wx_ok)
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    if(line MATCHES "#[ \t]*include[ \t]*\"([^\"]+)\"")
      set(target "${CMAKE_MATCH_1}")
      rank_of("${target}" theirs)
      string(REGEX MATCH "^[^/]+" from "${file}")
      string(REGEX MATCH "^[^/]+" to "${target}")
      if(theirs GREATER own)
        message(SEND_ERROR "${file}: includes \"${target}\" from a higher layer (${theirs} > ${own})")
        math(EXPR errors "${errors} + 1")
      elseif(theirs EQUAL own AND NOT from STREQUAL to)
        if(DEFINED across_${from}_${to})
          set(used_across_${from}_${to} TRUE)
        else()
          message(SEND_ERROR "${file}: includes \"${target}\" from ${to}, another subsystem of its layer (${own})")
          math(EXPR errors "${errors} + 1")
        endif()
      endif()
    elseif(line MATCHES "#[ \t]*include[ \t]*<(wx/[^>]+)>" AND NOT wx_ok)
      message(SEND_ERROR "${file}: includes <${CMAKE_MATCH_1}> in a folder without wx")
      math(EXPR errors "${errors} + 1")
    endif()
  endforeach()
endforeach()
get_cmake_property(variables VARIABLES)
foreach(v ${variables})
  if(v MATCHES "^across_" AND NOT used_${v})
    message(SEND_ERROR "${v} is allowed but no include uses it: take it off the list")
    math(EXPR errors "${errors} + 1")
  endif()
endforeach()
list(LENGTH files count)
if(errors GREATER 0)
  message(FATAL_ERROR "${errors} include(s) against the layers")
endif()
message(STATUS "${count} files follow the layers")
