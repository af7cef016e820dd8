cmake_minimum_required(VERSION 3.25)

# The programs come as one argument, separated by "|".
string(REPLACE "|" ";" PROGRAMS "${PROGRAMS}")

# Shared by the install checks: failures stop the check, a skip is a line
# that the test's SKIP_REGULAR_EXPRESSION recognises.

set(KV_HELP_SOURCE ${SOURCE_DIR}/data/instruction.txt)
set(KV_HELP_INSTALLED ${PREFIX}/${DATADIR}/kvadrilon/instruction.txt)
set(KV_HELP_EN_SOURCE ${SOURCE_DIR}/data/instruction.en.txt)
set(KV_HELP_EN_INSTALLED ${PREFIX}/${DATADIR}/kvadrilon/instruction.en.txt)
set(KV_DESKTOP_INSTALLED ${PREFIX}/${DATADIR}/applications/kvadrilon.desktop)
set(KV_METAINFO_INSTALLED ${PREFIX}/${DATADIR}/metainfo/org.example.kvadrilon.metainfo.xml)
set(KV_ICON_INSTALLED ${PREFIX}/${DATADIR}/icons/hicolor/scalable/apps/kvadrilon.svg)

function(kv_skip why)
  message("install check skipped: ${why}")
endfunction()

function(kv_fail what)
  message(FATAL_ERROR "${what}")
endfunction()

function(kv_expect_file path)
  if(NOT EXISTS "${path}" OR IS_DIRECTORY "${path}")
    kv_fail("not installed: ${path}")
  endif()
endfunction()

# Reads key=value lines of the [Desktop Entry] group into KV_ENTRY_<key>
# (locale keys keep their brackets: KV_ENTRY_Name[ru]).
function(kv_read_desktop_entry path)
  file(STRINGS "${path}" lines ENCODING UTF-8)
  set(in_group OFF)
  foreach(line IN LISTS lines)
    if(line MATCHES "^\\[(.*)\\]$")
      if(CMAKE_MATCH_1 STREQUAL "Desktop Entry")
        set(in_group ON)
      else()
        set(in_group OFF)
      endif()
    elseif(in_group AND line MATCHES "^([A-Za-z0-9-]+(\\[[^]]+\\])?) *= *(.*)$")
      set(KV_ENTRY_${CMAKE_MATCH_1} "${CMAKE_MATCH_3}" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# The lead bytes of Cyrillic letters in UTF-8 (U+0400 to U+047F); no other
# byte of UTF-8 text equals them.
string(ASCII 208 kv_cyrillic_0)
string(ASCII 209 kv_cyrillic_1)
set(KV_CYRILLIC "[${kv_cyrillic_0}${kv_cyrillic_1}]")

# Fails unless `value` is there and, in `language` "english", holds no
# Cyrillic letter or, in "russian", holds some (not an English copy).
function(kv_expect_language what value language)
  if(value MATCHES "^[ \t\n]*$")
    kv_fail("${what} is missing")
  elseif(language STREQUAL "english" AND value MATCHES "${KV_CYRILLIC}")
    kv_fail("${what} is not English: '${value}'")
  elseif(language STREQUAL "russian" AND NOT value MATCHES "${KV_CYRILLIC}")
    kv_fail("${what} is not Russian: '${value}'")
  endif()
endfunction()

set(KV_MIME_SOURCE ${SOURCE_DIR}/data/mime/kvadrilon.xml)
set(KV_MIME_INSTALLED ${PREFIX}/${DATADIR}/mime/packages/kvadrilon.xml)
set(KV_POSITION_TYPE application/x-kvadrilon-position)

# Runs an installed program with arguments, no display, in English; sets
# run_rc, run_out and run_err in the caller.
function(kv_run_program)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 ${ARGN}
    TIMEOUT 60
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  set(run_rc "${rc}" PARENT_SCOPE)
  set(run_out "${out}" PARENT_SCOPE)
  set(run_err "${err}" PARENT_SCOPE)
endfunction()
