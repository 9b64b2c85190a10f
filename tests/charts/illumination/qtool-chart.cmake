# qtool chart: the primitives of both charts at size 2 (the cartesian chart inside 30 pixels of a
# 1024 x 512 bitmap, the polar one on the whole 1024 square), a PNG of the size asked for, and
# the refusals (a chart kind or a size it does not know, status 2, no file).
#   cmake -DQTOOL=... -DWORK=... -P qtool-chart.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${QTOOL} chart DialType=0 Declination=150 cart ${WORK}/cart.txt 2 RESULT_VARIABLE rc
                ERROR_VARIABLE err)
file(READ ${WORK}/cart.txt cart)
# The outer rectangle, the chart's own, and the wall's front as the two outer strips.
if(NOT rc EQUAL 0 OR NOT cart MATCHES "rectangle 0,0,1024,-512\nrectangle 30,-30,994,-482\n"
   OR NOT cart MATCHES "\nclip 30,-30,190,-482 \\+ 672,-30,994,-482\n")
  message(FATAL_ERROR "cart gave ${rc}: ${err}")
endif()
execute_process(COMMAND ${QTOOL} chart DialType=1 polar ${WORK}/polar.txt 2 RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${WORK}/polar.txt polar)
if(NOT rc EQUAL 0 OR NOT polar MATCHES "rectangle 0,0,1024,-1024\n" OR NOT polar MATCHES "font \"Arial\" 12 0 0")
  message(FATAL_ERROR "polar gave ${rc}: ${err}")
endif()
execute_process(COMMAND ${QTOOL} chart DialType=0 polar ${WORK}/polar.png RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT EXISTS ${WORK}/polar.png)
  message(FATAL_ERROR "polar.png gave ${rc}: ${err}")
endif()
foreach(bad "bar;${WORK}/bad.txt" "cart;${WORK}/bad.txt;5" "cart;${WORK}/bad.bmp")
  execute_process(COMMAND ${QTOOL} chart DialType=0 ${bad} RESULT_VARIABLE rc ERROR_VARIABLE err)
  if(NOT rc EQUAL 2 OR EXISTS ${WORK}/bad.txt OR EXISTS ${WORK}/bad.bmp)
    message(FATAL_ERROR "'${bad}' gave ${rc}: ${err}")
  endif()
endforeach()
