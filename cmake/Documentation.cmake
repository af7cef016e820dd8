# The documents that are made at build time: a manual page in section 6 for
# each program, from its scdoc source in data/man/, and the changelog, both
# compressed as Debian wants them (gzip -9n: no name or time stamp inside, so
# the same source gives the same bytes).  The pages carry the date of the
# latest changelog entry, not the day of the build.
#
# Sets KV_MANUAL_PAGES and KV_CHANGELOG_GZ, the files to install.

find_program(KV_SCDOC scdoc)
find_program(KV_GZIP gzip)
find_program(KV_DATE date)
if(NOT KV_SCDOC OR NOT KV_GZIP OR NOT KV_DATE)
  message(FATAL_ERROR "The manual pages need scdoc, gzip and date: scripts/install-deps installs them")
endif()

set(kv_doc_dir ${PROJECT_BINARY_DIR}/doc)
set(kv_changelog ${PROJECT_SOURCE_DIR}/data/changelog)
set(kv_compress ${CMAKE_CURRENT_LIST_DIR}/compress_document.cmake)

set(KV_MANUAL_PAGES)
file(GLOB kv_manual_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/man/*.scd)
foreach(source IN LISTS kv_manual_sources)
  get_filename_component(page ${source} NAME_WLE)  # kvadrilon.6
  set(output ${kv_doc_dir}/${page}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DINPUT=${source} -DOUTPUT=${output} -DSCDOC=${KV_SCDOC} -DGZIP=${KV_GZIP}
            -DDATE=${KV_DATE} -DCHANGELOG=${kv_changelog} -P ${kv_compress}
    DEPENDS ${source} ${kv_changelog} ${kv_compress}
    COMMENT "Manual page ${page}" VERBATIM)
  list(APPEND KV_MANUAL_PAGES ${output})
endforeach()

set(KV_CHANGELOG_GZ ${kv_doc_dir}/changelog.gz)
add_custom_command(OUTPUT ${KV_CHANGELOG_GZ}
  COMMAND ${CMAKE_COMMAND} -DINPUT=${kv_changelog} -DOUTPUT=${KV_CHANGELOG_GZ} -DGZIP=${KV_GZIP} -P ${kv_compress}
  DEPENDS ${kv_changelog} ${kv_compress}
  COMMENT "changelog.gz" VERBATIM)

add_custom_target(kv_documentation ALL DEPENDS ${KV_MANUAL_PAGES} ${KV_CHANGELOG_GZ})
