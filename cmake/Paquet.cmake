# The Debian package of Kestrune, built by CPack from the install rules: `cpack -G DEB` in the
# build folder (or `./dev package`) writes kestrune_<version>_<arch>.deb. Its Depends are those of
# the shared libraries the programs actually link (dpkg-shlibdeps), plus the fonts the window
# draws its texts with and Qt's French texts, which the program loads for Qt's own buttons (the
# input box's "Annuler"): no library links them, and a machine installed without recommended
# packages would otherwise show them in English;
# and the coastline data its map and globe draw (GSHHG, read with libnetcdf).
# The project has no public site or address yet: no Homepage field is written, and the
# maintainer's address is in the reserved domain .invalid until whoever builds the package for a
# school names themselves (-DKESTRUNE_MAINTAINER="Name <address>").
set(KESTRUNE_MAINTAINER "Kestrune maintainers <maintainers@kestrune.invalid>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kestrune)
set(CPACK_PACKAGE_VENDOR "Kestrune")
set(CPACK_PACKAGE_CONTACT "${KESTRUNE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "teaching simulator of ballistic and orbital motion near the Earth")
set(CPACK_PACKAGE_DESCRIPTION
    "Kestrune launches a body near the Earth with six initial conditions chosen
by the student (altitude, speed in the geocentric or in the terrestrial
frame, latitude, azimuth, firing angle) and draws its flight live around a
wire-frame globe in 3D perspective, with its ground track and readouts of
time, altitude and speeds. Nine preset teaching cases come with their
explanation: the geostationary satellite and its automatic positioning,
geosynchronous and sun-synchronous satellites, a vertical shot, circular
orbits fired east or west, a ballistic missile, the fall from a very tall
tower. The window is in French.

kestrune-sim flies the same runs without a window, as a CSV table of the
readouts, a PNG picture or a one-page PDF worksheet, for spreadsheets and
worksheets; the window prints the same worksheet.

The map of ground tracks and the continents on the globe draw the
coastlines of GSHHG (Global Self-consistent Hierarchical High-resolution
Geography, Paul Wessel and Walter H. F. Smith, LGPL-3+), read from the
package gmt-gshhg-low.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${KESTRUNE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation, qt6-translations-l10n, gmt-gshhg-low")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
