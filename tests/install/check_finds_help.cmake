# The installed game, started from an unrelated folder, finds the help text
# installed beside it, and says so plainly when there is none.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

# The window program learns --instructions-path together with its help
# lookup; a source tree without it has nothing to check yet.
file(GLOB_RECURSE window_sources ${SOURCE_DIR}/src/app/*.cpp ${SOURCE_DIR}/src/qt/*.cpp
                                 ${SOURCE_DIR}/src/qt/*.h)
set(has_option OFF)
foreach(source IN LISTS window_sources)
  file(READ ${source} text)
  if(text MATCHES "instructions-path")
    set(has_option ON)
  endif()
endforeach()
if(NOT has_option)
  kv_skip("the game has no --instructions-path option yet")
  return()
endif()
if(NOT EXISTS ${KV_HELP_SOURCE})
  kv_skip("the source has no data/instruction.txt yet")
  return()
endif()

list(GET PROGRAMS 0 game)

# Asks a copy of the game where its help is, from an empty folder.
function(kv_ask_help_path program folder)
  file(REMOVE_RECURSE ${folder})
  file(MAKE_DIRECTORY ${folder})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${program} --instructions-path
    WORKING_DIRECTORY ${folder}
    TIMEOUT 60
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err
    OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(help_rc "${rc}" PARENT_SCOPE)
  set(help_out "${out}" PARENT_SCOPE)
  set(help_err "${err}" PARENT_SCOPE)
endfunction()

kv_ask_help_path(${PREFIX}/${GAMESDIR}/${game} ${WORK_DIR}/elsewhere)
if(NOT help_rc STREQUAL "0")
  kv_fail("${game} --instructions-path from another folder: '${help_rc}'\n${help_out}\n${help_err}")
endif()
if(NOT EXISTS "${help_out}")
  kv_fail("${game} --instructions-path printed '${help_out}', which is no file")
endif()
file(REAL_PATH "${help_out}" found BASE_DIRECTORY ${WORK_DIR}/elsewhere)
file(REAL_PATH ${KV_HELP_INSTALLED} want)
if(NOT found STREQUAL want)
  kv_fail("${game} found '${found}', not the installed ${want}")
endif()

# The same program alone in a folder, without its share/ beside it, has no
# help, unless an installation in the compiled-in data folder provides one.
if(EXISTS ${FULL_DATADIR}/kvadrilon/instruction.txt)
  kv_skip("${FULL_DATADIR}/kvadrilon holds a help text, so a lone program finds that one")
  return()
endif()
set(lone ${WORK_DIR}/lone)
file(REMOVE_RECURSE ${lone})
file(COPY ${PREFIX}/${GAMESDIR}/${game} DESTINATION ${lone}/bin)
kv_ask_help_path(${lone}/bin/${game} ${WORK_DIR}/elsewhere)
if(NOT help_rc STREQUAL "1")
  kv_fail("${game} without a help text: exit '${help_rc}', not 1\n${help_out}\n${help_err}")
endif()
