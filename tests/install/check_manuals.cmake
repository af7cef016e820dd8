# Each installed program has its manual page in section 6, compressed as
# Debian wants it, which man finds under the prefix and shows without a
# warning, and which names every option that the program's --help lists.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

find_program(man man)
find_program(gzip gzip)
if(NOT man OR NOT gzip)
  kv_fail("man and gzip are not installed: scripts/install-deps installs them (packages man-db and gzip)")
endif()

# The long options that `program arguments... --help` prints.
function(kv_help_options out)
  kv_run_program(${ARGN} --help)
  if(NOT run_rc STREQUAL "0")
    kv_fail("${ARGN} --help: exit '${run_rc}'\n${run_err}")
  endif()
  string(REGEX MATCHALL "--[a-z][a-z-]*" options "${run_out}")
  list(REMOVE_DUPLICATES options)
  set(${out} "${options}" PARENT_SCOPE)
  set(help_text "${run_out}" PARENT_SCOPE)
endfunction()

foreach(program IN LISTS PROGRAMS)
  set(page ${PREFIX}/${MANDIR}/man6/${program}.6.gz)
  kv_expect_file(${page})
  execute_process(COMMAND ${gzip} -t ${page} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    kv_fail("${page} is no gzip file")
  endif()

  # man finds the page by name in the prefix's manual folder.
  execute_process(COMMAND ${man} -w -M ${PREFIX}/${MANDIR} 6 ${program}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE found ERROR_VARIABLE err OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0 OR NOT found STREQUAL page)
    kv_fail("man -M ${PREFIX}/${MANDIR} 6 ${program} finds '${found}', not ${page}\n${err}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C.UTF-8 MANWIDTH=80
                          ${man} --warnings -P cat -M ${PREFIX}/${MANDIR} 6 ${program}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE shown ERROR_VARIABLE warnings)
  if(NOT rc EQUAL 0 OR NOT warnings STREQUAL "")
    kv_fail("man shows ${page} with exit '${rc}' and:\n${warnings}")
  endif()
  if(NOT shown MATCHES "NAME\n +${program} - " OR NOT shown MATCHES "SYNOPSIS" OR NOT shown MATCHES "OPTIONS")
    kv_fail("man shows no NAME, SYNOPSIS and OPTIONS for ${program}:\n${shown}")
  endif()

  # The page's source without its comments, with the hyphens and fonts of
  # roff undone.
  execute_process(COMMAND ${gzip} -dc ${page} OUTPUT_VARIABLE source)
  string(REGEX REPLACE "(^|\n)\\.\\\\\"[^\n]*" "" source "${source}")
  string(REPLACE "\\-" "-" source "${source}")
  string(REGEX REPLACE "\\\\f[BIRP]" "" source "${source}")

  # The options of the program and, for a program with commands
  # (kvadrilon-cli render ...), those of each command.
  set(binary ${PREFIX}/${GAMESDIR}/${program})
  kv_help_options(options ${binary} --lang en)
  string(REGEX MATCHALL "${program} [a-z]+ " usages "${help_text}")
  foreach(usage IN LISTS usages)
    string(REGEX REPLACE "^${program} ([a-z]+) $" "\\1" command "${usage}")
    if(NOT source MATCHES "(^|[^a-z-])${command}([^a-z-]|$)")
      kv_fail("the manual page of ${program} does not name its command ${command}")
    endif()
    kv_help_options(command_options ${binary} --lang en ${command})
    list(APPEND options ${command_options})
  endforeach()
  list(REMOVE_DUPLICATES options)
  foreach(option IN LISTS options)
    string(FIND "${source}" "${option}" at)
    if(at EQUAL -1)
      kv_fail("the manual page of ${program} does not name ${option}, which its --help lists")
    endif()
  endforeach()
endforeach()
