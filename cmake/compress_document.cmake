# cmake -DINPUT=... -DOUTPUT=....gz -DGZIP=gzip [-DSCDOC=scdoc -DDATE=date
# -DCHANGELOG=data/changelog] -P compress_document.cmake
#
# Compresses INPUT into OUTPUT; with SCDOC, turns the scdoc source into a
# manual page first, dated by the latest entry of CHANGELOG.
cmake_minimum_required(VERSION 3.25)

get_filename_component(dir ${OUTPUT} DIRECTORY)
file(MAKE_DIRECTORY ${dir})
set(plain ${OUTPUT}.tmp)

if(SCDOC)
  # The trailer line of the latest entry: " -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000".
  file(STRINGS ${CHANGELOG} trailers REGEX "^ -- .*>  ")
  list(GET trailers 0 trailer)
  string(REGEX REPLACE "^.*>  " "" when "${trailer}")
  execute_process(COMMAND ${DATE} -u -d "${when}" +%s OUTPUT_VARIABLE epoch RESULT_VARIABLE rc
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${CHANGELOG}: no date in '${trailer}'")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${epoch} ${SCDOC}
                  INPUT_FILE ${INPUT} OUTPUT_FILE ${plain} ERROR_VARIABLE err RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    file(REMOVE ${plain})
    message(FATAL_ERROR "scdoc rejects ${INPUT}:\n${err}")
  endif()
else()
  file(COPY_FILE ${INPUT} ${plain})
endif()

execute_process(COMMAND ${GZIP} -9 -n -c ${plain} OUTPUT_FILE ${OUTPUT} RESULT_VARIABLE rc)
file(REMOVE ${plain})
if(NOT rc EQUAL 0)
  file(REMOVE ${OUTPUT})
  message(FATAL_ERROR "gzip failed on ${INPUT}")
endif()
