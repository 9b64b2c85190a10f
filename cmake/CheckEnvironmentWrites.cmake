# cmake -DSOURCE_DIR=<tree> -P CheckEnvironmentWrites.cmake
#
# Fails when code changes the process environment (setenv, unsetenv, putenv, clearenv) where
# another thread may be reading it: GTK's and GIO's threads call getenv at any time, and a
# variable added or removed moves or shifts the table they walk (a test that set TZ with the
# toolkit running once crashed in getenv on a GIO thread). Tests give the code its zone, its
# folders and its locale as arguments, and a child program its variables at spawn. The only
# writers are the places below, each run before the toolkit starts or in a program without it.
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "SOURCE_DIR not set")
endif()

set(allowed
  # Before wxApp::Initialize: GDK_GL, and the LANGUAGE entry whose value the language
  # commands later replace in place.
  app/gui/ScioteraApp.cpp
  widgets/gui/ToolkitLanguage.cpp
  # Test and benchmark mains, before wxEntryStart.
  tests/app/AppTestMain.cpp
  tests/app/bench_paint/PaintBench.cpp
  # A test program that never starts the toolkit, for a locale built into a folder of its own.
  tests/export/DxfWriterTest.cpp)

set(folders app astro charts dial document export params platform print qtool render resources
  saver settings tables tools view widgets tests)
set(patterns)
foreach(f ${folders})
  list(APPEND patterns "${SOURCE_DIR}/${f}/*.h" "${SOURCE_DIR}/${f}/*.cpp")
endforeach()
file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" ${patterns})

set(errors 0)
foreach(file ${files})
  file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "(^|[^A-Za-z0-9_])(setenv|unsetenv|putenv|clearenv)[ \t]*\\(")
  list(FIND allowed "${file}" i)
  if(lines AND i LESS 0)
    foreach(line ${lines})
      string(STRIP "${line}" line)
      message(SEND_ERROR "${file}: changes the environment, which the toolkit's threads read: ${line}")
      math(EXPR errors "${errors} + 1")
    endforeach()
  endif()
endforeach()
if(errors GREATER 0)
  message(FATAL_ERROR "${errors} change(s) of the environment outside the places that run before the toolkit")
endif()
