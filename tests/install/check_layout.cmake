# The installed files a desktop and the help window rely on.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

foreach(program IN LISTS PROGRAMS)
  kv_expect_file(${PREFIX}/${BINDIR}/${program})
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
  if(NOT path MATCHES "^(${BINDIR}|${DATADIR})/")
    kv_fail("installed outside bin and share: ${path}")
  endif()
endforeach()

if(EXISTS ${KV_HELP_SOURCE})
  kv_expect_file(${KV_HELP_INSTALLED})
  file(SHA256 ${KV_HELP_SOURCE} want)
  file(SHA256 ${KV_HELP_INSTALLED} got)
  if(NOT want STREQUAL got)
    kv_fail("the installed help text differs from ${KV_HELP_SOURCE}")
  endif()
else()
  kv_skip("the source has no data/instruction.txt yet, so no help text is installed")
endif()
