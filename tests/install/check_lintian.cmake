# lintian, Debian's own check of a package, finds no error and no warning in
# the package that the Package test has made.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

find_program(lintian lintian)
if(NOT lintian)
  kv_fail("lintian is not installed: scripts/install-deps installs it")
endif()
file(GLOB packages ${WORK_DIR}/package/kvadrilon_${VERSION}_*.deb)
if(NOT packages)
  kv_fail("no kvadrilon_${VERSION}_*.deb in ${WORK_DIR}/package: the Package test makes it")
endif()
list(GET packages 0 package)

# Informational tags (I:) are lintian's suggestions; E: and W: are faults.
execute_process(COMMAND ${lintian} --tag-display-limit 0 ${package}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("lintian ${package}:\n${out}")
string(REGEX MATCHALL "(^|\n)[EW]: [^\n]*" faults "${out}")
if(faults OR NOT rc MATCHES "^[0-9]+$")
  kv_fail("lintian finds faults in ${package} (exit '${rc}'):\n${out}${err}")
endif()
