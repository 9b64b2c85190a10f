# qtool red-make measures a wall at 45.5 N declining 12.25 W (gnomon 30, foot (5, -3)); red-dump
# lists its records (the 9 o'clock line without its summer point, which falls at (-475, 524)
# from the foot, off the window of -150 .. 150 by -45 .. 150); reverse fits it back by a local
# and a global search, the global one on one thread and on eight with the same output; a
# damaged file and a search with nothing to fit are refused with status 1 and the message on
# stderr. red-make measures only the lit points on the dial's drawing window and refuses a dial
# with fewer than a search needs; a search that ends outside the limits a project holds answers
# status 1 with "non è accettabile".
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
if(NOT rc EQUAL 0 OR NOT out MATCHES "^version 23.10\nline 1 PointCount=4 Kind=0 Hour=9 HalfHour=0\n"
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
# Walls at 45 N with a gnomon of 25 on a new project's window (x -125 .. 125, y -37 .. 125): a
# file whose every point lies on the window and that red-dump reads, or status 1, the reason and
# no file. Facing west or east only the afternoon or morning hours near the wall's normal stay
# on the window (the others run off towards infinity); facing north nothing is lit at all.
foreach(case "0;file" "30;file" "89.99;file" "90;file" "-90;file" "180;refused")
  list(GET case 0 decl)
  list(GET case 1 expect)
  set(made ${WORK}/decl${decl}.red)
  execute_process(COMMAND ${QTOOL} red-make ${made} type=0 lat=45 decl=${decl}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(expect STREQUAL "refused")
    if(NOT rc EQUAL 1 OR NOT err MATCHES "the reverse design needs [0-9]+: no file written" OR EXISTS ${made})
      message(FATAL_ERROR "red-make decl=${decl}: status ${rc}, '${err}'")
    endif()
    continue()
  endif()
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "red-make decl=${decl}: status ${rc}, '${err}'")
  endif()
  execute_process(COMMAND ${QTOOL} red-dump ${made} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  string(REGEX MATCHALL "Used=1[^\n]* X=[^ \n]+ Y=[^ \n]+" used "${out}")
  list(LENGTH used count)
  if(NOT rc EQUAL 0 OR count LESS 6)
    message(FATAL_ERROR "red-dump decl=${decl}: status ${rc}, ${count} points, '${err}'\n${out}")
  endif()
  foreach(point ${used})
    string(REGEX MATCH " X=([^ ]+) Y=([^ ]+)$" xy "${point}")
    set(x ${CMAKE_MATCH_1})
    set(y ${CMAKE_MATCH_2})
    if(x LESS -125 OR x GREATER 125 OR y LESS -37 OR y GREATER 125)
      message(FATAL_ERROR "red-make decl=${decl}: a point off the window: ${point}")
    endif()
  endforeach()
endforeach()
# A horizontal dial searched from a mirrored start: the fit converges to a negative gnomon,
# which no project holds; the report says so and the status is 1.
set(flat ${WORK}/flat.red)
execute_process(COMMAND ${QTOOL} red-make ${flat} type=1 lat=45 RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "red-make type=1 gave ${rc}")
endif()
execute_process(COMMAND ${QTOOL} reverse ${flat} type=1 search=local lat=45 lon=-7.7 decl=180 incl=90 gnomon=25
                        footx=0 footy=0
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "^La soluzione non è accettabile : lunghezza dello stilo fuori dai limiti\n$"
   OR NOT out MATCHES "\nLa soluzione non è accettabile : lunghezza dello stilo fuori dai limiti\r?\n"
   OR NOT out MATCHES "\nOrthoStileLength=-")
  message(FATAL_ERROR "a mirrored search: status ${rc}, '${err}'\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
