# The Debian package: `cpack -G DEB` in the build folder writes
# kvadrilon_<version>_<arch>.deb, installing under /usr (the programs in
# /usr/games), with the shared libraries it needs turned into dependencies by
# dpkg-shlibdeps; the programs are stripped, as lintian wants them.  The
# install.Lintian test holds it to no error and no warning.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvadrilon)
set(CPACK_PACKAGE_VENDOR "Kvadrilon developers")
set(CPACK_PACKAGE_CONTACT "Kvadrilon developers <kvadrilon@example.org>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chip-laying puzzle with a Russian and English interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Kvadrilon is a single-player puzzle: lay 64 distinct chips on an 8 by 8
board so that every chip differs by at most 1 in each of its three digits
from the chips lying next to it. The game shows how many chips still fit
each open cell, proposes the chips that fit a chosen cell and can search
ahead for a good chain of moves. Positions are saved in text files. The
package also holds kvadrilon-cli, a command-line companion for position
files.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
