# Lays the game out the way a Debian desktop expects it: the two programs in
# games/ under the prefix (KV_INSTALL_GAMESDIR, set beside GNUInstallDirs;
# Debian puts games in /usr/games), the help texts in the program's data
# folder, where the help window looks for them, the menu entry, the type of
# position files that the menu entry opens, the icon in the hicolor theme,
# the catalogue entry that software centres list, a manual page for each
# program, the package's copyright file and changelog, and its lintian
# overrides.

if(KV_WITH_QT)
  set(KV_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kvadrilon)

  install(TARGETS kvadrilon RUNTIME DESTINATION ${KV_INSTALL_GAMESDIR})
  if(TARGET kvadrilon-cli)
    install(TARGETS kvadrilon-cli RUNTIME DESTINATION ${KV_INSTALL_GAMESDIR})
  endif()

  # The Russian help text and those of the translations (instruction.en.txt
  # ...), side by side; the install tests insist on each the source has.
  file(GLOB kv_help_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/instruction*.txt)
  install(FILES ${kv_help_texts} DESTINATION ${KV_INSTALL_DATA_DIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/kvadrilon.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/mime/kvadrilon.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
  install(FILES ${PROJECT_SOURCE_DIR}/data/org.example.kvadrilon.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/kvadrilon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  # lintian's notes on this package that say nothing about it, with the reasons.
  install(FILES ${PROJECT_SOURCE_DIR}/data/lintian/kvadrilon
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)

  include(${CMAKE_CURRENT_LIST_DIR}/Documentation.cmake)
  install(FILES ${KV_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/data/copyright ${KV_CHANGELOG_GZ}
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
