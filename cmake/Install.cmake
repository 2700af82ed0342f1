# What `cmake --install` puts under the prefix: the programs in bin/, the desktop entry and its
# icon for the desktop menus, the README. Included after every folder, so every target exists.
include(GNUInstallDirs)

foreach(program IN ITEMS Divare divare-inspect make-demo-site)
  if(TARGET ${program}) # the display-free build has no viewer
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TARGET Divare)
  install(FILES ${PROJECT_SOURCE_DIR}/app/divare.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${DIVARE_ICON_THEME} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/divare) # named as the package
