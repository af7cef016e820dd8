# Runs a benchmark program's fixed requests (PROGRAM --signature) and compares
# what it prints with the committed signature file EXPECTED.
execute_process(COMMAND ${PROGRAM} --signature RESULT_VARIABLE failed OUTPUT_VARIABLE actual ERROR_VARIABLE errors)
if(failed)
  message(FATAL_ERROR "${PROGRAM} --signature failed (${failed}):\n${errors}")
endif()
file(READ ${EXPECTED} expected)
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "The search's signature changed: the search now walks another tree.\n"
          "Committed (${EXPECTED}):\n${expected}\nNow:\n${actual}\n"
          "If the change is meant, commit the new signature: ${PROGRAM} --signature > ${EXPECTED}")
endif()
