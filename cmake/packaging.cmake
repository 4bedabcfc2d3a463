# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in the build folder. The libraries it
# needs are found by dpkg-shlibdeps; the Qt platform plugins are loaded at
# run time and so named here.
set(CPACK_PACKAGE_NAME fmradio)
set(CPACK_PACKAGE_VENDOR "FM Radio developers")
set(CPACK_PACKAGE_CONTACT "FM Radio developers <fmradio@vesk.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "FM radio with station presets in bands")
set(CPACK_PACKAGE_DESCRIPTION
    "Tunes, steps, seeks and scans the FM band and keeps named station presets
in banks of nine. A phone application that also runs on the desktop, with
media key and media control (MPRIS) support. Without tuner hardware it drives
a simulated tuner.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The radio runs without a session bus (no media controls, no second-start
# raise then), so the bus is recommended, not required.
# The sound server's client library, librtlsdr, libsndfile and liquid-dsp
# are opened while the radio runs, not linked, so the library scan does not
# find them: named here.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libpulse0, librtlsdr0, libsndfile1, libliquid1")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "default-dbus-session-bus | dbus-session-bus, qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "playerctl")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The package needs what is installed, not the tests, fuzzers and benchmarks
# an install would otherwise build first (`all`): cpack builds only that.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
set(CPACK_INSTALL_COMMANDS "${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target fmradio_installed")
include(CPack)
