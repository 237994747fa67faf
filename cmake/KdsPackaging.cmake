# Installation and the Debian packages (CPack's DEB generator): `kds` (the display) and `kds-tools`
# (the simulator and the preferences helper) from one build tree. `scripts/package` builds the three
# programs and runs cpack; the `package` target does the same after building everything.

set(KDS_PACKAGE_MAINTAINER "Kitchen display developers <kds-dev@example.com>" CACHE STRING
    "Maintainer named in the Debian packages (Name <mail>)")

include(GNUInstallDirs)
set(_pkg_src ${PROJECT_SOURCE_DIR}/packaging)
set(_pkg_out ${PROJECT_BINARY_DIR}/packaging)
file(MAKE_DIRECTORY ${_pkg_out})

# Man pages and changelogs are installed compressed without a time stamp (as Debian wants); they are
# made at configure time, and an edit of a source makes the next build configure again.
function(_kds_gzip_into src dst)
  execute_process(COMMAND gzip -9 -n -c ${src} OUTPUT_FILE ${dst} RESULT_VARIABLE _result)
  if(NOT _result EQUAL 0)
    message(FATAL_ERROR "gzip ${src} failed: ${_result}")
  endif()
endfunction()
set(KDS_VERSION ${PROJECT_VERSION})
foreach(_page kds kds-sim kds-prefs)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_pkg_src}/${_page}.1)
  configure_file(${_pkg_src}/${_page}.1 ${_pkg_out}/${_page}.1 @ONLY)
  _kds_gzip_into(${_pkg_out}/${_page}.1 ${_pkg_out}/${_page}.1.gz)
endforeach()

# The changelog's newest entry must be this version: a version bump needs its entry.
file(STRINGS ${_pkg_src}/changelog _first_line LIMIT_COUNT 1)
if(NOT _first_line MATCHES "\\(${PROJECT_VERSION}\\)")
  message(FATAL_ERROR "packaging/changelog: the newest entry is not version ${PROJECT_VERSION}: ${_first_line}")
endif()
set(KDS_DEB_MAINTAINER ${KDS_PACKAGE_MAINTAINER})
foreach(_deb kds kds-tools)
  set(KDS_DEB_PACKAGE ${_deb})
  file(MAKE_DIRECTORY ${_pkg_out}/${_deb})
  configure_file(${_pkg_src}/changelog ${_pkg_out}/${_deb}/changelog @ONLY)
  _kds_gzip_into(${_pkg_out}/${_deb}/changelog ${_pkg_out}/${_deb}/changelog.gz)
endforeach()

# ---- kds: the display ----
# The program looks for its assets in ../share/kds/assets beside its own folder; only the voice
# prompts are read from disk (pictures and translations are compiled in).
install(TARGETS kds RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT kds)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/sound DESTINATION ${CMAKE_INSTALL_DATADIR}/kds/assets
        COMPONENT kds FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
install(FILES ${_pkg_src}/kds.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications COMPONENT kds)
install(FILES ${_pkg_src}/kds.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps COMPONENT kds)
install(FILES ${_pkg_src}/kds.service ${_pkg_src}/kds-failed.service DESTINATION lib/systemd/user COMPONENT kds)
install(FILES ${_pkg_out}/kds.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT kds)
install(FILES ${_pkg_src}/copyright ${_pkg_out}/kds/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kds
        COMPONENT kds)

# A cloud service with its own certificate authority: the package ships that CA where the program was
# built to read it (KDS_CLOUD_CA_FILE, a path under /usr; see "A real release" in docs/packaging.md).
set(KDS_PACKAGE_CLOUD_CA "" CACHE FILEPATH
    "CA certificate (PEM) that the kds package installs at KDS_CLOUD_CA_FILE, for a cloud with its own CA")
if(KDS_PACKAGE_CLOUD_CA)
  if(NOT KDS_CLOUD_CA_FILE MATCHES "^/usr/")
    message(FATAL_ERROR "KDS_PACKAGE_CLOUD_CA needs KDS_CLOUD_CA_FILE to name its installed path under /usr/ "
                        "(for example /usr/share/kds/cloud-ca.pem)")
  endif()
  string(REGEX REPLACE "^/usr/" "" _ca_installed ${KDS_CLOUD_CA_FILE})
  get_filename_component(_ca_dir ${_ca_installed} DIRECTORY)
  get_filename_component(_ca_name ${_ca_installed} NAME)
  install(FILES ${KDS_PACKAGE_CLOUD_CA} DESTINATION ${_ca_dir} RENAME ${_ca_name} COMPONENT kds)
endif()

# ---- kds-tools: simulator and preferences helper ----
if(TARGET kds-sim AND TARGET kds-prefs)
  install(TARGETS kds-sim kds-prefs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tools)
  install(FILES ${_pkg_out}/kds-sim.1.gz ${_pkg_out}/kds-prefs.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1
          COMPONENT tools)
  install(FILES ${_pkg_src}/copyright ${_pkg_out}/kds-tools/changelog.gz
          DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kds-tools COMPONENT tools)
  set(CPACK_COMPONENTS_ALL kds tools)
else()
  set(CPACK_COMPONENTS_ALL kds)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kds)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KDS_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_VENDOR "Kitchen display developers")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)

set(CPACK_DEBIAN_KDS_PACKAGE_NAME kds)
set(CPACK_DEBIAN_KDS_PACKAGE_SECTION misc)
# What the program loads at run time beyond its linked libraries (dpkg-shlibdeps adds those): the QML
# modules of its screens, the SQLite driver, the X11 platform plugin's libraries and the CJK font.
set(CPACK_DEBIAN_KDS_PACKAGE_DEPENDS
    "qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtquick-window, libqt6sql6-sqlite, libqt6svg6, fonts-noto-cjk")
set(CPACK_DEBIAN_KDS_DESCRIPTION "kitchen display for restaurants
A full-screen display for the kitchen: it shows the dish lines of the open
orders as cards, lets the staff move each dish through preparation, cooking,
food delivery and done, merges like dishes, colours late ones and announces
new orders by voice. It links to the restaurant's main cashier on the local
network and is configured from a cloud service.

A systemd user unit (kds.service) starts it with the graphical session and
restarts it after a crash.")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME kds-tools)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION devel)
set(CPACK_DEBIAN_TOOLS_DESCRIPTION "development tools for the kitchen display
kds-sim stands in for a restaurant's main cashier and the cloud service so
that the kitchen display can be tried and tested without a restaurant;
kds-prefs writes entries (the main cashier's address, the cloud address)
into a user's kitchen display preferences.")

include(CPack)
