cmake_minimum_required(VERSION 3.25)
# Preprocesses an include of each layer's probe header with LAYER's include
# path: the layers REACHED from LAYER must be found, every other must not;
# and Qt's <QtGlobal> must be found when QT is on, and not when it is off.
include(${INPUTS})
file(MAKE_DIRECTORY ${WORK_DIR})
set(include_flags)
# The compiler's own folders stay last, where the standard headers expect them.
list(REMOVE_DUPLICATES INCLUDES)
list(REMOVE_ITEM INCLUDES /usr/include /usr/local/include)
foreach(dir IN LISTS INCLUDES)
  list(APPEND include_flags -I${dir})
endforeach()

set(faults)
foreach(probe IN LISTS PROBES)
  string(REPLACE "=" ";" probe ${probe})
  list(GET probe 0 other)
  list(GET probe 1 header)
  set(source ${WORK_DIR}/${other}.cpp)
  file(WRITE ${source} "#include \"${header}\"\n")
  execute_process(COMMAND ${COMPILER} -std=c++20 -E ${include_flags} ${source} -o ${WORK_DIR}/${other}.i
                  RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(other IN_LIST REACHED)
    if(failed)
      list(APPEND faults "${LAYER} may use ${other}, but \"${header}\" does not build from it:\n${output}")
    endif()
  elseif(NOT failed)
    list(APPEND faults "${LAYER} may not use ${other}, yet \"${header}\" builds from it")
  elseif(NOT output MATCHES "${header}")
    list(APPEND faults "${LAYER} including \"${header}\" fails, but not for want of the file:\n${output}")
  endif()
endforeach()

# Qt's headers, only for the layers that link it.
set(source ${WORK_DIR}/qt_header.cpp)
file(WRITE ${source} "#include <QtGlobal>\n")
execute_process(COMMAND ${COMPILER} -std=c++20 -E ${include_flags} ${source} -o ${WORK_DIR}/qt_header.i
                RESULT_VARIABLE failed OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(QT AND failed)
  list(APPEND faults "${LAYER} links Qt, but <QtGlobal> does not build from it:\n${output}")
elseif(NOT QT AND NOT failed)
  list(APPEND faults "${LAYER} is plain C++, yet <QtGlobal> builds from it")
endif()

if(faults)
  list(JOIN faults "\n" text)
  message(FATAL_ERROR "${text}")
endif()
list(LENGTH PROBES count)
message(STATUS "${LAYER}: ${count} layers probed, reaches ${REACHED}; Qt ${QT}")
