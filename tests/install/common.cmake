cmake_minimum_required(VERSION 3.25)

# Shared by the install checks: failures stop the check, a skip is a line
# that the test's SKIP_REGULAR_EXPRESSION recognises.

set(KV_HELP_SOURCE ${SOURCE_DIR}/data/instruction.txt)
set(KV_HELP_INSTALLED ${PREFIX}/${DATADIR}/kvadrilon/instruction.txt)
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
