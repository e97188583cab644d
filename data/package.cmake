# The Debian package: `cpack -G DEB` in the build folder writes renvola_<version>_amd64.deb.
# dpkg-shlibdeps computes the libraries the programs link (Qt 6, ICU, zlib, the C++ runtime); the
# list below names what they load or run without linking it.
set(CPACK_PACKAGE_NAME renvola)
set(CPACK_PACKAGE_VENDOR "Renvola")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Moves the layers of JWW, JWS, JWC and JWK drawings")
set(CPACK_PACKAGE_DESCRIPTION
    "Renvola opens drawings and symbols of a Japanese 2-D CAD program in its four binary formats, shows the whole drawing and its 16 layer groups, moves layer groups and layers onto others and saves the result in the same format. renvola-cli summarises, moves and renders drawings without a window and makes the file managers' previews.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGE_CONTACT "Renvola maintainers <maintainers@renvola.org>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-image-formats-plugins, qt6-translations-l10n, fonts-ipafont-gothic, fonts-ipafont-mincho, fontconfig, libwmf-bin, fonts-urw-base35, emf2svg")

# What makes the file types, the desktop entry and the icons take effect (through their dpkg
# triggers); present on any desktop, so recommended rather than required.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "shared-mime-info, desktop-file-utils, hicolor-icon-theme")

include(CPack)
