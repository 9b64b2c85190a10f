# qtool asc-make writes a generated grid around 45° N 10° E (a ridge 0.1° south of it); asc-read
# reads it whole; horizon computes its profile; a place the grid does not reach, and a grid
# that is a header alone, are refused with status 1 and no file.
#   cmake -DQTOOL=... -DWORK=... -P qtool-horizon.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(grid ${WORK}/ridge.asc)
execute_process(COMMAND ${QTOOL} asc-make ${grid} 1600 1600 9.333333333333 44.333333333333
                        0.000833333333333 crlf RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "asc-make failed: ${rc}")
endif()
execute_process(COMMAND ${QTOOL} asc-read ${grid} RESULT_VARIABLE rc OUTPUT_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out MATCHES "^ncols 1600\nnrows 1600\nxllcorner 9.33333333300000"
   OR NOT out MATCHES "\nnodata -9999\nvalues 2534400\nnodatacells 25600\nmin -30\nmax 2769\n")
  message(FATAL_ERROR "asc-read gave ${rc}:\n${out}")
endif()
set(ele ${WORK}/ridge.ele)
execute_process(COMMAND ${QTOOL} horizon ${grid} 45 -10 2 ${ele} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "horizon gave ${rc}: ${err}")
endif()
file(STRINGS ${ele} lines)
list(LENGTH lines count)
list(GET lines 5 south)
list(GET lines 365 north)
if(NOT count EQUAL 725 OR south LESS 5 OR NOT north LESS 0)
  message(FATAL_ERROR "profile: ${count} lines, south ${south}, north ${north}")
endif()
set(missed ${WORK}/missed.ele)
execute_process(COMMAND ${QTOOL} horizon ${grid} 60 -10 2 ${missed} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "Questo file non copre la zona circostante al quadrante."
   OR EXISTS ${missed})
  message(FATAL_ERROR "a place off the grid: status ${rc}, '${err}'")
endif()
# A header alone at the start of a sparse file of 2.3 GB, whose 1,100,000,000 columns of
# 0.0000001° reach the place: refused at its first value, nothing of its size allocated.
set(sparse ${WORK}/sparse.asc)
file(WRITE ${sparse} "ncols 1100000000\nnrows 1\nxllcorner -45\nyllcorner 45\ncellsize 0.0000001\n")
execute_process(COMMAND truncate -s 2300000000 ${sparse} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "truncate gave ${rc}")
endif()
execute_process(COMMAND ${QTOOL} horizon ${sparse} 45 -10 2 ${missed} RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 1 OR NOT err MATCHES "File DEM non valido: «\\\\x00\\\\x00.*…» alla riga 6 non è un numero." OR EXISTS ${missed})
  message(FATAL_ERROR "a sparse grid: status ${rc}, '${err}'")
endif()
file(REMOVE ${sparse})
file(REMOVE ${grid})
