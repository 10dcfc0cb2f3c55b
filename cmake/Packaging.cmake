# The Debian package, built by cpack from the install rules (scripts/package does it all).
# Its dependencies: what dpkg-shlibdeps finds the binaries linked to, plus the packages the program
# only loads or reads at run time (plugins, fonts, translations), listed in
# scripts/runtime-packages.txt, the one list that the set-up script installs too.
if(NOT UNIX OR APPLE)
  return()
endif()

set(ROVO_PACKAGE_MAINTAINER "VeloraLab <packages@veloralab.example>" CACHE STRING
    "Maintainer field of the Debian package")

set(ROVO_RUNTIME_PACKAGES_FILE ${PROJECT_SOURCE_DIR}/scripts/runtime-packages.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${ROVO_RUNTIME_PACKAGES_FILE})
file(STRINGS ${ROVO_RUNTIME_PACKAGES_FILE} lines)
set(ROVO_RUNTIME_PACKAGES)
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*" "" line "${line}")
  string(STRIP "${line}" line)
  if(line STREQUAL "")
    continue()
  endif()
  string(REGEX MATCH "^[^ \t]+" name "${line}")  # the name; the rest of a line is a note
  list(APPEND ROVO_RUNTIME_PACKAGES ${name})
endforeach()
list(JOIN ROVO_RUNTIME_PACKAGES ", " ROVO_RUNTIME_DEPENDS)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rovo-velora)
set(CPACK_PACKAGE_VENDOR VeloraLab)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ROVO_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "measure a face on a photo against the golden ratio")
set(CPACK_PACKAGE_DESCRIPTION [=[
Rovo Velora estimates how closely a face matches an ideal of proportion.
Open a frontal photo of a face and stretch nine guide markers over it (five
widths and four heights between facial landmarks): eight ratios of the nine
distances are compared with the golden ratio, and three figures (Beauty,
Rank, Per) are shown in a web report.]=])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)  # rovo-velora_<version>-<release>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${ROVO_APPSTREAM_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${ROVO_RUNTIME_DEPENDS}")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
