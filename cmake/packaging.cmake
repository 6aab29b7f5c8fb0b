# The Debian package: the program, its menu entry and icon, and the README.
# `cmake --build <build> --target package` leaves kestrano_<version>_<arch>.deb in the
# build folder. The tools, tests and benchmarks have no install rules, so they stay out.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/packaging/kestrano.desktop
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
foreach(size 48 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/packaging/icons/kestrano-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps
          RENAME kestrano.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# Renders packaging/icons/ from the logo drawing; built only by packaging/render-icons.sh.
if(TARGET kestrano_app)
  add_executable(kestrano-icon EXCLUDE_FROM_ALL ${PROJECT_SOURCE_DIR}/packaging/icon/main.cpp)
  target_link_libraries(kestrano-icon PRIVATE kestrano_app)
  set_target_properties(kestrano-icon PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
  kestrano_warnings(kestrano-icon)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrano)
set(CPACK_PACKAGE_VENDOR Kestrano)
set(CPACK_PACKAGE_CONTACT "Kestrano <dev@kestrano.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Fiscalization wizard for Vorbel fiscal receipt printers")
set(CPACK_PACKAGE_DESCRIPTION "Kestrano Vorbel finds a Vorbel fiscal printer on a serial port, fetches\n\
the taxpayer record registered for its serial from the certification service\n\
and writes the registration data into the printer's fiscal memory.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# Library packages come from the binary's shared libraries (dpkg-shlibdeps); Qt loads
# its platform plugin and the window's metric-compatible fonts at run time, and the
# program loads libcurl at its first request (7.85 brought the protocol-list options).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, libcurl4 (>= 7.85.0)")
include(CPack)
