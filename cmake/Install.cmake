# What `cmake --install` puts under the prefix: the programs in bin/ (with divare-demo, the
# launcher the desktop menu starts), the desktop entry and its icon, the README.
# Included after every folder, so every target exists.
include(GNUInstallDirs)

foreach(program IN ITEMS Divare divare-render divare-inspect make-demo-site)
  if(TARGET ${program}) # the display-free build has no viewer
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  endif()
endforeach()

if(TARGET Divare AND NOT WIN32) # Windows takes its zip from scripts/windows-viewer
  install(PROGRAMS ${PROJECT_SOURCE_DIR}/app/divare-demo DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${PROJECT_SOURCE_DIR}/app/divare.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(DIRECTORY ${DIVARE_ICON_THEME} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
endif()

install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/divare) # named as the package
