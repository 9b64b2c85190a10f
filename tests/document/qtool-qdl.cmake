# qtool qdl-write-default writes the default project's 903 bytes; qdl-dump reads them back;
# a truncated file gives "Formato file inatteso." and status 1; qtool dial FILE.qdl computes it;
# a place name typed in UTF-8 is stored in Windows-1252.
#   cmake -DQTOOL=... -DSEED=.../default-23.10.qdl -DWORK=... -P qtool-qdl.cmake
file(MAKE_DIRECTORY ${WORK})
set(out ${WORK}/default.qdl)
execute_process(COMMAND ${QTOOL} qdl-write-default ${out} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "qdl-write-default failed: ${rc}")
endif()
file(SIZE ${out} size)
if(NOT size EQUAL 903)
  message(FATAL_ERROR "default project is ${size} bytes, not 903")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${out} ${SEED} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "default project differs from ${SEED}")
endif()
execute_process(COMMAND ${QTOOL} qdl-dump ${out} RESULT_VARIABLE rc OUTPUT_VARIABLE dump)
if(NOT rc EQUAL 0 OR NOT dump MATCHES "Version=23.10\nPlaceName=\nDialType=0\nLatitude=45.3825\n"
   OR NOT dump MATCHES "\nMorningEvening=1\n")
  message(FATAL_ERROR "qdl-dump gave ${rc}:\n${dump}")
endif()
# A cut inside the version bytes.
execute_process(COMMAND head -c 149 ${out} OUTPUT_FILE ${WORK}/truncated.qdl)
execute_process(COMMAND ${QTOOL} qdl-dump ${WORK}/truncated.qdl RESULT_VARIABLE rc
                ERROR_VARIABLE err OUTPUT_VARIABLE dump)
if(rc EQUAL 0 OR NOT err MATCHES "Formato file inatteso.")
  message(FATAL_ERROR "truncated file: status ${rc}, '${err}'")
endif()
execute_process(COMMAND ${QTOOL} qdl-dump ${WORK}/missing.qdl RESULT_VARIABLE rc ERROR_VARIABLE err)
if(rc EQUAL 0)
  message(FATAL_ERROR "missing file read")
endif()
execute_process(COMMAND ${QTOOL} dial ${out} RESULT_VARIABLE rc OUTPUT_VARIABLE csv)
if(NOT rc EQUAL 0 OR NOT csv MATCHES "^family,record,point")
  message(FATAL_ERROR "qtool dial FILE.qdl gave ${rc}")
endif()
execute_process(COMMAND ${QTOOL} dial RESULT_VARIABLE rc OUTPUT_VARIABLE defaults)
if(NOT csv STREQUAL defaults)
  message(FATAL_ERROR "the default project's CSV differs from qtool dial's defaults")
endif()
# A text typed on a terminal (UTF-8) is stored in Windows-1252, as the program stores it:
# "Forlì" is one byte 0xEC at the end, not the two bytes of its UTF-8 form.
execute_process(COMMAND ${QTOOL} qdl-write-default ${WORK}/forli.qdl "PlaceName=Forlì"
                RESULT_VARIABLE rc)
file(READ ${WORK}/forli.qdl bytes HEX)
if(NOT rc EQUAL 0 OR NOT bytes MATCHES "466f726cec" OR bytes MATCHES "c3ac")
  message(FATAL_ERROR "PlaceName=Forlì stored as ${bytes}")
endif()
