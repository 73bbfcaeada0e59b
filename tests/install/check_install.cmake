# Installs the build into an empty prefix and checks that the program, its
# desktop entry, icons, metadata, manual page and notes land where desktops
# and man look for them.
# Run with -DBUILD_DIR=... -DPREFIX=... -DBINDIR=... -DDATADIR=...
foreach(var BUILD_DIR PREFIX BINDIR DATADIR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_install.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(expected
  ${BINDIR}/lorentzwaves
  ${DATADIR}/applications/lorentzwaves.desktop
  ${DATADIR}/icons/hicolor/scalable/apps/lorentzwaves.svg
  ${DATADIR}/metainfo/org.example.lorentzwaves.metainfo.xml
  ${DATADIR}/man/man1/lorentzwaves.1.gz
  ${DATADIR}/doc/lorentzwaves/copyright
  ${DATADIR}/doc/lorentzwaves/changelog.gz)
foreach(file IN LISTS expected)
  if(NOT EXISTS ${PREFIX}/${file} OR IS_DIRECTORY ${PREFIX}/${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
# The icon in every size desktops ask the theme for: each a PNG of its size.
foreach(size 16 22 24 32 48 64 128 256)
  set(png ${PREFIX}/${DATADIR}/icons/hicolor/${size}x${size}/apps/lorentzwaves.png)
  if(NOT EXISTS ${png})
    message(FATAL_ERROR "not installed: the ${size}x${size} icon")
  endif()
  # The signature, then the header chunk's width and height (big-endian).
  file(READ ${png} head LIMIT 24 HEX)
  string(LENGTH "${head}" digits)
  set(signature "")
  set(chunk "")
  if(digits EQUAL 48)
    string(SUBSTRING "${head}" 0 16 signature)
    string(SUBSTRING "${head}" 24 8 chunk)
  endif()
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT chunk STREQUAL "49484452")
    message(FATAL_ERROR "the ${size}x${size} icon is not a PNG file (it begins ${head})")
  endif()
  string(SUBSTRING "${head}" 32 8 width)
  string(SUBSTRING "${head}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "the ${size}x${size} icon is ${width}x${height}")
  endif()
  list(APPEND expected ${DATADIR}/icons/hicolor/${size}x${size}/apps/lorentzwaves.png)
endforeach()
# The program must be runnable by the user who installed it.
file(GET_RUNTIME_DEPENDENCIES EXECUTABLES ${PREFIX}/${BINDIR}/lorentzwaves
     RESOLVED_DEPENDENCIES_VAR deps UNRESOLVED_DEPENDENCIES_VAR missing)
if(missing)
  message(FATAL_ERROR "the installed program misses libraries: ${missing}")
endif()
execute_process(COMMAND test -x ${PREFIX}/${BINDIR}/lorentzwaves RESULT_VARIABLE notExecutable)
if(notExecutable)
  message(FATAL_ERROR "the installed program is not executable")
endif()
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed: ${expected}")
