# The PC bitmap fonts. They come from Debian's console fonts at build time and
# are never stored in the repository: fontgen turns the PSF files into a C++
# source in the build directory, which LW_FONT_SOURCES hands to lwgfx.

# The Uni2 fonts cover code page 437; the FullGreek fonts of the same sizes
# draw the characters the Uni2 fonts merge (double box lines, triangles).
set(LW_FONT_NAMES Uni2-VGA16 Uni2-VGA14 Uni2-VGA8 FullGreek-VGA16 FullGreek-VGA14 FullGreek-VGA8)
# The folders distributions keep the console fonts in (Debian's first); a
# folder of your own comes before them: -DLW_CONSOLE_FONT_DIR=/path.
set(LW_CONSOLE_FONT_DIR "" CACHE PATH "A folder holding the console fonts Uni2-VGA*.psf.gz and FullGreek-VGA*.psf.gz")
set(LW_FONT_FOLDERS /usr/share/consolefonts /usr/share/kbd/consolefonts /usr/lib/kbd/consolefonts)
if(LW_CONSOLE_FONT_DIR)
  list(PREPEND LW_FONT_FOLDERS ${LW_CONSOLE_FONT_DIR})
endif()
set(LW_FONT_GZ_FILES)
foreach(name IN LISTS LW_FONT_NAMES)
  string(MAKE_C_IDENTIFIER "LW_FONT_${name}" var)
  find_file(${var} ${name}.psf.gz PATHS ${LW_FONT_FOLDERS} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
  if(NOT ${var})
    string(REPLACE ";" ", " folders "${LW_FONT_FOLDERS}")
    message(FATAL_ERROR
      "The console font ${name}.psf.gz was found in none of ${folders}. "
      "On Debian, install the console-setup-linux package (apt-get install console-setup-linux); "
      "elsewhere, name the folder that holds it with -DLW_CONSOLE_FONT_DIR=/path.")
  endif()
  list(APPEND LW_FONT_GZ_FILES ${${var}})
endforeach()

find_program(LW_GZIP gzip REQUIRED)

# Runs on the build machine; it shares the code page 437 table with lwgfx.
add_executable(fontgen tools/fontgen.cpp src/gfx/cp437.cpp)
target_include_directories(fontgen PRIVATE src)

set(LW_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
set(LW_FONT_OUTPUT ${LW_FONT_DIR}/font_data.cpp)
set(LW_FONT_COMMANDS COMMAND ${CMAKE_COMMAND} -E make_directory ${LW_FONT_DIR})
set(LW_FONT_PSF_FILES)
foreach(gz IN LISTS LW_FONT_GZ_FILES)
  get_filename_component(psf ${gz} NAME_WLE)
  set(psf ${LW_FONT_DIR}/${psf})
  list(APPEND LW_FONT_COMMANDS COMMAND ${LW_GZIP} -dc ${gz} > ${psf})
  list(APPEND LW_FONT_PSF_FILES ${psf})
endforeach()

add_custom_command(
  OUTPUT ${LW_FONT_OUTPUT}
  ${LW_FONT_COMMANDS}
  COMMAND fontgen ${LW_FONT_OUTPUT} ${LW_FONT_PSF_FILES}
  DEPENDS fontgen ${LW_FONT_GZ_FILES}
  COMMENT "Converting the console fonts to code page 437 fonts"
  VERBATIM)

set(LW_FONT_SOURCES ${LW_FONT_OUTPUT})
