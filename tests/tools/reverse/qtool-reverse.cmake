# qtool red-make measures a wall at 45.5 N declining 12.25 W (gnomon 30, foot (5, -3)); red-dump
# lists its records; reverse fits it back by a local and a global search, the global one on one
# thread and on eight with the same output; a damaged file and a search with nothing to fit are
# refused with status 1 and the message on stderr.
#   cmake -DQTOOL=... -DWORK=... -P qtool-reverse.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(red ${WORK}/wall.red)
execute_process(COMMAND ${QTOOL} red-make ${red} type=0 lat=45.5 decl=12.25 gnomon=30 footx=5 footy=-3
                RESULT_VARIABLE rc)
file(SIZE ${red} size)
if(NOT rc EQUAL 0 OR NOT size EQUAL 2482)
  message(FATAL_ERROR "red-make gave ${rc}, ${size} bytes")
endif()
execute_process(COMMAND ${QTOOL} red-dump ${red} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^version 23.10\nline 1 PointCount=5 Kind=0 Hour=9 HalfHour=0\n"
   OR NOT out MATCHES "\npoint 4 Used=1 Kind=3 Hour=21 HalfHour=0 ")
  message(FATAL_ERROR "red-dump gave ${rc}:\n${out}")
endif()
foreach(search local global)
  execute_process(COMMAND ${QTOOL} reverse ${red} type=0 search=${search} lat=44 decl=10 gnomon=28 footx=4 footy=-2
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out MATCHES "^n\\. di iterazioni : [0-9]+\r?\n\r?\nterminato per : "
     OR NOT out MATCHES "\nLatitude=45\\.(5|49999999|50000000)"
     OR NOT out MATCHES "\nDeclination=12\\.(25|24999999|25000000)"
     OR NOT out MATCHES "\nOrthoStileLength=(30|29\\.99999999|30\\.0000000)"
     OR NOT out MATCHES "\nFootY=-(3|2\\.99999999|3\\.0000000)")
    message(FATAL_ERROR "reverse ${search} gave ${rc}: ${err}\n${out}")
  endif()
endforeach()
# The global search's grid nodes fitted on one thread and on eight give the same bytes.
foreach(threads 1 8)
  execute_process(COMMAND ${QTOOL} reverse ${red} type=0 search=global --threads ${threads}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out${threads} ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT out${threads} MATCHES "\nDeclination=12\\.(25|24999999|25000000)")
    message(FATAL_ERROR "reverse --threads ${threads} gave ${rc}: ${err}\n${out${threads}}")
  endif()
endforeach()
if(NOT out1 STREQUAL out8)
  message(FATAL_ERROR "one thread and eight differ:\n${out1}\n----\n${out8}")
endif()
execute_process(COMMAND ${QTOOL} reverse ${red} --threads 0 RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 2 OR NOT err MATCHES "--threads")
  message(FATAL_ERROR "--threads 0: status ${rc}, '${err}'")
endif()
execute_process(COMMAND ${QTOOL} reverse ${red} hold=latitude,declination,gnomon,foot
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Il numero di incognite è zero")
  message(FATAL_ERROR "all held: status ${rc}, '${err}'")
endif()
file(WRITE ${WORK}/short.red "short")
execute_process(COMMAND ${QTOOL} reverse ${WORK}/short.red RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "troppo corto" OR NOT out STREQUAL "")
  message(FATAL_ERROR "a short file: status ${rc}, '${err}'")
endif()
file(REMOVE_RECURSE ${WORK})
