# The Debian package of this build, made afresh by `cpack -G DEB` into a
# folder of the test's own: its control fields and that it installs the game
# under /usr, the programs in /usr/games, with their manual pages, the
# copyright file and the changelog.
include(${CMAKE_CURRENT_LIST_DIR}/common.cmake)

set(package_dir ${WORK_DIR}/package)
file(REMOVE_RECURSE ${package_dir})
execute_process(COMMAND ${CPACK_COMMAND} -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${package_dir}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  kv_fail("cpack -G DEB failed:\n${out}${err}")
endif()
file(GLOB packages ${package_dir}/kvadrilon_${VERSION}_*.deb)
if(NOT packages)
  kv_fail("cpack left no kvadrilon_${VERSION}_*.deb in ${package_dir}")
endif()
find_program(dpkg_deb dpkg-deb)
if(NOT dpkg_deb)
  kv_skip("dpkg-deb is not installed")
  return()
endif()
list(GET packages 0 package)

function(kv_field name out)
  execute_process(COMMAND ${dpkg_deb} --field ${package} ${name}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT rc EQUAL 0)
    kv_fail("dpkg-deb cannot read ${package}")
  endif()
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

kv_field(Package name)
kv_field(Version version)
kv_field(Section section)
kv_field(Architecture arch)
kv_field(Depends depends)
kv_field(Maintainer maintainer)
kv_field(Description description)
if(NOT name STREQUAL "kvadrilon" OR NOT version STREQUAL "${VERSION}" OR NOT section STREQUAL "games")
  kv_fail("package ${package}: Package '${name}', Version '${version}', Section '${section}'")
endif()
get_filename_component(file_name ${package} NAME)
if(NOT file_name STREQUAL "kvadrilon_${VERSION}_${arch}.deb")
  kv_fail("package file ${file_name} does not name architecture '${arch}'")
endif()
if(maintainer STREQUAL "" OR description STREQUAL "")
  kv_fail("package ${package} lacks a maintainer or a description")
endif()
# dpkg-shlibdeps turns the libraries the programs link into dependencies;
# the window toolkit and the C++ runtime must be among them.
foreach(library libqt6widgets6 libstdc\\+\\+6 libc6)
  if(NOT depends MATCHES "(^|, )${library}( |,|$)")
    kv_fail("package ${package}: Depends '${depends}' lacks ${library}")
  endif()
endforeach()

execute_process(COMMAND ${dpkg_deb} --contents ${package}
                RESULT_VARIABLE rc OUTPUT_VARIABLE listing)
if(NOT rc EQUAL 0)
  kv_fail("dpkg-deb cannot list ${package}")
endif()
string(REGEX MATCHALL "\\./[^\n]*" paths "${listing}")
set(want usr/share/applications/kvadrilon.desktop
         usr/share/icons/hicolor/scalable/apps/kvadrilon.svg
         usr/share/metainfo/org.example.kvadrilon.metainfo.xml
         usr/share/mime/packages/kvadrilon.xml
         usr/share/doc/kvadrilon/copyright
         usr/share/doc/kvadrilon/changelog.gz)
foreach(program IN LISTS PROGRAMS)
  list(APPEND want usr/${GAMESDIR}/${program} usr/share/man/man6/${program}.6.gz)
endforeach()
foreach(help ${KV_HELP_SOURCE} ${KV_HELP_EN_SOURCE})
  if(EXISTS ${help})
    get_filename_component(help ${help} NAME)
    list(APPEND want usr/share/kvadrilon/${help})
  endif()
endforeach()
foreach(path IN LISTS want)
  if(NOT "./${path}" IN_LIST paths)
    kv_fail("package ${package} lacks /${path}")
  endif()
endforeach()
foreach(path IN LISTS paths)
  if(NOT path MATCHES "^\\./(usr(/.*)?)?/?$" OR path MATCHES "^\\./usr/local")
    kv_fail("package ${package} installs outside /usr: ${path}")
  endif()
endforeach()
