# The Debian package, made by CPack from the install rules (scripts/package). The libraries it
# needs are found by dpkg-shlibdeps from the installed programs; what is loaded at run time and not
# linked is named here: Qt's platform plugin, and Mesa's EGL vendor and drivers, through which
# divare-render draws with no display (surfaceless EGL).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME divare)
set(CPACK_PACKAGE_VENDOR "KALDRO")
set(CPACK_PACKAGE_CONTACT "Equipe Divare Dinâmico <divare@kaldro.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "visualizador 3D da construção de uma usina hidrelétrica")
set(CPACK_PACKAGE_DESCRIPTION
    "O Divare Dinâmico mostra em 3D a obra de uma usina hidrelétrica: carrega a cena 3DS da obra, liga cada objeto à sua linha do cronograma e permite navegar, filtrar por projeto e categoria, consultar datas e volumes, gravar o relatório de atividades e salvar imagens e vídeos 4D da vista. Traz também divare-render, que desenha imagens e vídeos 4D de uma obra sem tela, divare-inspect, que mostra o que uma cena contém, e make-demo-site, que escreve uma obra de demonstração.")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libegl-mesa0, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
