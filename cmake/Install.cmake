# The programs find their data in ../share/brisvale from where they lie, so an installation can be moved as a whole.
install(TARGETS brisvale brisvale-standins brisvale-drive DESTINATION bin)
install(DIRECTORY ${BRISVALE_DATA_DIR}/ DESTINATION share/brisvale)
install(FILES ${BRISVALE_DATA_DIR}/boot/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brisvale.png)
install(FILES cmake/brisvale.desktop DESTINATION share/applications)

# The fonts may be passed on only together with their licences.
foreach(package fonts-crosextra-carlito fonts-roboto-unhinted)
  install(FILES /usr/share/doc/${package}/copyright DESTINATION share/brisvale/fonts RENAME ${package}.copyright OPTIONAL)
endforeach()
