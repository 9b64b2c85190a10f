# cmake -DQTOOL=... -DOGRINFO=... -DOUT=<folder> -P ogrinfo.cmake
# Exports every dial type with many families on and opens each file with ogrinfo.
file(MAKE_DIRECTORY ${OUT})
set(families OreFrancesi=1 OreItaliche=1 OreBabilonesi=1 OreTemporali=1 OreCrepuscolari=1
    Ascendenti1=1 Ascendenti2=1 Eclittiche1=1 Eclittiche2=1 LineeAzimut=1 LineeAltezza=1 Mezzore=1
    Equinozi=1 Solstizi=1 Altre=1 Campana=1 Lemniscata_12=0 Lemniscata_tutte=1 Lemniscata_inv_prim=1
    Lemniscata_est_aut=1 DrawXyAxes=1 DrawSubstyle=1 DrawTriangle=1 ExtendLines=1)
foreach(type RANGE 0 14)
  set(file ${OUT}/type${type}.dxf)
  execute_process(COMMAND ${QTOOL} export-dxf DialType=${type} ${families} ${file} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "qtool export-dxf of type ${type} failed (${rc})")
  endif()
  execute_process(COMMAND ${OGRINFO} -ro -al -so ${file} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR err MATCHES "ERROR" OR NOT out MATCHES "Feature Count: [1-9]")
    message(FATAL_ERROR "ogrinfo cannot read type ${type}: ${rc}\n${out}\n${err}")
  endif()
  file(REMOVE ${file})
endforeach()
