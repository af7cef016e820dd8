# The software-centre entry names the installed menu entry and programs, and
# passes appstreamcli where that tool exists.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

kv_expect_file(${KV_METAINFO_INSTALLED})
file(READ ${KV_METAINFO_INSTALLED} metainfo)
if(NOT metainfo MATCHES "<launchable type=\"desktop-id\">([^<]+)</launchable>")
  kv_fail("the metainfo names no desktop entry")
endif()
kv_expect_file(${PREFIX}/${DATADIR}/applications/${CMAKE_MATCH_1})
string(REGEX MATCHALL "<binary>[^<]+</binary>" binaries "${metainfo}")
foreach(binary IN LISTS binaries)
  string(REGEX REPLACE "</?binary>" "" binary "${binary}")
  kv_expect_file(${PREFIX}/${BINDIR}/${binary})
endforeach()
if(NOT metainfo MATCHES "<release version=\"${VERSION}\"")
  kv_fail("the metainfo has no release ${VERSION}")
endif()

find_program(appstreamcli appstreamcli)
if(appstreamcli)
  execute_process(COMMAND ${appstreamcli} validate --no-net --pedantic ${KV_METAINFO_INSTALLED}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    kv_fail("appstreamcli rejects the metainfo:\n${out}")
  endif()
else()
  kv_skip("appstreamcli is not installed (package appstream)")
endif()
