# Lays the game out the way a Linux desktop expects it: the two programs in
# bin (their rules sit beside the targets in src/), the help texts in the
# program's data folder, where the help window looks for them, the menu entry in
# share/applications, the icon in the hicolor theme and the catalogue entry
# that software centres list.

if(KV_WITH_QT)
  set(KV_INSTALL_DATA_DIR ${CMAKE_INSTALL_DATADIR}/kvadrilon)

  # The Russian help text and those of the translations (instruction.en.txt
  # ...), side by side; the install tests insist on each the source has.
  file(GLOB kv_help_texts CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/instruction*.txt)
  install(FILES ${kv_help_texts} DESTINATION ${KV_INSTALL_DATA_DIR})
  install(FILES ${PROJECT_SOURCE_DIR}/data/kvadrilon.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/org.example.kvadrilon.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/kvadrilon.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/README.md
          DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

include(${CMAKE_CURRENT_LIST_DIR}/Packaging.cmake)
