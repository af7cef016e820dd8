# cmake --install of this build into a fresh prefix, as a user would run it.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

file(REMOVE_RECURSE ${PREFIX})
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=DESTDIR
          ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} --config ${CONFIG}
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  kv_fail("cmake --install into ${PREFIX} failed: ${rc}")
endif()
