# Runs scripts/po-missing on a small tree of its own: one source, one catalog.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/scripts ${WORK}/resources/po ${WORK}/tools)
file(COPY ${SOURCE}/scripts/po-missing DESTINATION ${WORK}/scripts)
file(WRITE ${WORK}/resources/po/en.po "msgid \"\"\nmsgstr \"\"\n\nmsgid \"Ciao\"\nmsgstr \"Hello\"\n")
file(WRITE ${WORK}/tools/Tool.cpp [=[
const char* const kKey = "DialType";
const char* const kFile = "esempio.qdl";
void Show() {
    Message(Tr("Ciao"), qtext::Translated("Punto non valido"));
    Save(kKey, kFile, "Software\\Vellanor");
}
]=])

function(lister expected_result)
  execute_process(COMMAND ${PYTHON} ${WORK}/scripts/po-missing RESULT_VARIABLE result OUTPUT_VARIABLE out)
  if(NOT result EQUAL expected_result)
    message(FATAL_ERROR "po-missing exited ${result}, not ${expected_result}:\n${out}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

lister(1)
if(NOT out MATCHES "en.po: 1 texts missing\ntools/Tool.cpp:4\t\"Punto non valido\"\n$")
  message(FATAL_ERROR "po-missing should name the one text looked up without its entry:\n${out}")
endif()

file(APPEND ${WORK}/resources/po/en.po "\nmsgid \"Punto non valido\"\nmsgstr \"Invalid point\"\n")
lister(0)
if(NOT out STREQUAL "# en.po: 0 texts missing\n")
  message(FATAL_ERROR "po-missing should find nothing missing:\n${out}")
endif()
file(REMOVE_RECURSE ${WORK})
