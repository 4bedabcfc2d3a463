# SPDX-License-Identifier: GPL-3.0-or-later
# Runs first in an install: where the build has not made every file the
# install copies (a build of the radio alone, say), it names them all and
# stops before anything is copied. The command line is indented so that
# CMake prints it whole instead of wrapping it.
#   FMRADIO_INSTALLED  the files the install copies
#   FMRADIO_BUILD_DIR  the build folder they are named relative to
set(missing)
foreach(file IN LISTS FMRADIO_INSTALLED)
  if(NOT EXISTS "${file}")
    file(RELATIVE_PATH name "${FMRADIO_BUILD_DIR}" "${file}")
    list(APPEND missing "${name}")
  endif()
endforeach()
if(missing)
  list(JOIN missing ", " names)
  message(FATAL_ERROR "not built yet: ${names}\n"
    "Build what is installed first (or everything with scripts/build.sh):\n"
    "  cmake --build ${FMRADIO_BUILD_DIR} --target fmradio_installed")
endif()
