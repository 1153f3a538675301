# An installation can be moved: the game finds its assets relative to its own program file.
set(data_folder ${CMAKE_INSTALL_DATADIR}/oozeholm)

install(TARGETS oozeholm)
install(DIRECTORY assets/art assets/pages ${asset_folder}/fonts ${asset_folder}/audio
  DESTINATION ${data_folder}
  PATTERN README.md EXCLUDE)
install(DIRECTORY assets/licences TYPE DOC)
install(FILES assets/oozeholm.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/art/common/oozeholm.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
