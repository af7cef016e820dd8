# A double-click on a .pos file opens the game: the installed shared-mime-info
# package gives *.pos a type of its own, which the desktop database accepts,
# and the menu entry opens that type, handing the file to the game.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

kv_expect_file(${KV_MIME_INSTALLED})
file(READ ${KV_MIME_INSTALLED} package)
if(NOT package MATCHES "<mime-type type=\"${KV_POSITION_TYPE}\">")
  kv_fail("${KV_MIME_INSTALLED} defines no ${KV_POSITION_TYPE}")
endif()

find_program(update_mime update-mime-database)
if(NOT update_mime)
  kv_fail("update-mime-database is not installed: scripts/install-deps installs it (package shared-mime-info)")
endif()
# The database built from this package alone, as the desktop builds its own.
set(database ${WORK_DIR}/mime)
file(REMOVE_RECURSE ${database})
file(COPY ${KV_MIME_INSTALLED} DESTINATION ${database}/packages)
execute_process(COMMAND ${CMAKE_COMMAND} -E env XDG_DATA_HOME=${WORK_DIR} ${update_mime} ${database} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  kv_fail("update-mime-database rejects ${KV_MIME_INSTALLED}:\n${out}")
endif()
file(STRINGS ${database}/globs2 globs REGEX ":${KV_POSITION_TYPE}:")
if(NOT globs MATCHES ":${KV_POSITION_TYPE}:\\*\\.pos")
  kv_fail("the database built from ${KV_MIME_INSTALLED} gives *.pos no ${KV_POSITION_TYPE}: '${globs}'")
endif()

kv_read_desktop_entry(${KV_DESKTOP_INSTALLED})
if(NOT KV_ENTRY_MimeType MATCHES "(^|;)${KV_POSITION_TYPE}(;|$)")
  kv_fail("the desktop entry's MimeType '${KV_ENTRY_MimeType}' lacks ${KV_POSITION_TYPE}")
endif()
if(NOT KV_ENTRY_Exec MATCHES " %[fFuU]( |$)")
  kv_fail("the desktop entry's Exec '${KV_ENTRY_Exec}' passes no file to the game")
endif()

file(READ ${KV_METAINFO_INSTALLED} metainfo)
if(NOT metainfo MATCHES "<mediatype>${KV_POSITION_TYPE}</mediatype>")
  kv_fail("the metainfo does not list ${KV_POSITION_TYPE} among what it provides")
endif()
