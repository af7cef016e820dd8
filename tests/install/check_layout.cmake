# The installed files a desktop and the help window rely on.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

foreach(program IN LISTS PROGRAMS)
  kv_expect_file(${PREFIX}/${GAMESDIR}/${program})
endforeach()
kv_expect_file(${KV_DESKTOP_INSTALLED})
kv_expect_file(${KV_ICON_INSTALLED})

file(READ ${KV_ICON_INSTALLED} icon LIMIT 4096)
if(NOT icon MATCHES "<svg[ \n]")
  kv_fail("the icon is not an SVG picture: ${KV_ICON_INSTALLED}")
endif()

# A user's prefix gets programs and data only: no headers, libraries or
# CMake files of the build's own helpers.
file(GLOB_RECURSE installed RELATIVE ${PREFIX} ${PREFIX}/*)
foreach(path IN LISTS installed)
  if(NOT path MATCHES "^(${GAMESDIR}|${DATADIR})/")
    kv_fail("installed outside bin and share: ${path}")
  endif()
endforeach()

# Each help text the source has is installed as it stands: the Russian one
# and its English counterpart.
foreach(help IN ITEMS "${KV_HELP_SOURCE}|${KV_HELP_INSTALLED}" "${KV_HELP_EN_SOURCE}|${KV_HELP_EN_INSTALLED}")
  string(REPLACE "|" ";" help "${help}")
  list(GET help 0 source)
  list(GET help 1 installed)
  if(NOT EXISTS ${source})
    list(APPEND absent ${source})
    continue()
  endif()
  kv_expect_file(${installed})
  file(SHA256 ${source} want)
  file(SHA256 ${installed} got)
  if(NOT want STREQUAL got)
    kv_fail("the installed help text ${installed} differs from ${source}")
  endif()
endforeach()

# The English help names what the English window shows: the menu items and
# keys the Russian one names, the blocked cell and the file format.
if(EXISTS ${KV_HELP_EN_INSTALLED})
  file(READ ${KV_HELP_EN_INSTALLED} english)
  foreach(word "Move" "Delete" "Hint" "Evaluate" "Play evaluated move" "Stop evaluation" "Save" "Load"
               "New game" "Neighbourhood" "Undo" "Redo" "Find a solution" "Check solvability" "Language"
               "F9" "F5" "F2" "Ctrl+X" "F1" "Ctrl+Z" "777" ".pos")
    string(FIND "${english}" "${word}" at)
    if(at EQUAL -1)
      kv_fail("the English help text does not mention '${word}'")
    endif()
  endforeach()
endif()

if(absent)
  kv_skip("the source has no ${absent} yet, so that help text is not installed")
endif()

# The package's copyright file is machine-readable (DEP-5), and the
# changelog's latest entry is this version.
set(copyright ${PREFIX}/${DOCDIR}/copyright)
kv_expect_file(${copyright})
file(STRINGS ${copyright} format LIMIT_COUNT 1)
if(NOT format STREQUAL "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/")
  kv_fail("${copyright} does not start with the DEP-5 Format line: '${format}'")
endif()
set(changelog ${PREFIX}/${DOCDIR}/changelog.gz)
kv_expect_file(${changelog})
execute_process(COMMAND gzip -dc ${changelog} OUTPUT_VARIABLE entries RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT entries MATCHES "^kvadrilon \\(${VERSION}\\) ")
  string(REGEX REPLACE "\n.*" "" first "${entries}")
  kv_fail("the changelog's latest entry '${first}' is not version ${VERSION}: add one to data/changelog")
endif()
