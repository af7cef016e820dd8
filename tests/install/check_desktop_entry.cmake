# The menu entry starts the installed game, shows the installed icon, speaks
# English and Russian, and passes desktop-file-validate.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

kv_expect_file(${KV_DESKTOP_INSTALLED})
kv_read_desktop_entry(${KV_DESKTOP_INSTALLED})

foreach(pair "Type=Application" "Name=Kvadrilon" "Name[ru]=Квадрилон"
             "Terminal=false" "Icon=kvadrilon")
  string(FIND "${pair}" "=" eq)
  string(SUBSTRING "${pair}" 0 ${eq} key)
  math(EXPR from "${eq} + 1")
  string(SUBSTRING "${pair}" ${from} -1 want)
  if(NOT "${KV_ENTRY_${key}}" STREQUAL "${want}")
    kv_fail("desktop entry: ${key} is '${KV_ENTRY_${key}}', not '${want}'")
  endif()
endforeach()

# The menu reads the plain keys in every session but a Russian one: each text
# is there in English and, under [ru], in Russian.
foreach(key Name GenericName Comment Keywords)
  kv_expect_language("desktop entry: ${key}" "${KV_ENTRY_${key}}" english)
  set(key_ru "${key}[ru]")
  kv_expect_language("desktop entry: ${key_ru}" "${KV_ENTRY_${key_ru}}" russian)
endforeach()

set(categories "${KV_ENTRY_Categories}")
foreach(category Game LogicGame)
  if(NOT category IN_LIST categories)
    kv_fail("desktop entry: Categories '${KV_ENTRY_Categories}' lacks ${category}")
  endif()
endforeach()

# Exec names the program without a path, so the menu finds it on PATH; it
# must be one of the installed programs.
string(REGEX REPLACE " .*" "" exec "${KV_ENTRY_Exec}")
if(exec STREQUAL "" OR exec MATCHES "/")
  kv_fail("desktop entry: Exec '${KV_ENTRY_Exec}' is not a bare program name")
endif()
kv_expect_file(${PREFIX}/${GAMESDIR}/${exec})

find_program(validate desktop-file-validate)
if(NOT validate)
  kv_fail("desktop-file-validate is not installed: scripts/install-deps installs it (package desktop-file-utils)")
endif()
execute_process(COMMAND ${validate} ${KV_DESKTOP_INSTALLED}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
# The tool exits 0 on hints and warnings as well; any line it prints is a
# defect of the entry.
if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
  kv_fail("desktop-file-validate rejects the entry:\n${out}")
endif()
