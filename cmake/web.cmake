# The browser build (emcmake cmake): the program on the canvas back end, as one
# folder of static files, web/ in the build folder: the page, lorentzwaves.js
# and lorentzwaves.wasm. No SDL and no libpng: the page shows the screen and
# the browser writes the screenshots.

# The font converter runs under node at build time and reads the console
# fonts from the build machine's disk.
target_link_options(fontgen PRIVATE -sNODERAWFS=1)
# So does the catalog converter (the desktop entry it writes is not used here).
target_link_options(po_catalog PRIVATE -sNODERAWFS=1)

file(GLOB LW_WEB_GFX_SOURCES CONFIGURE_DEPENDS src/gfx/*.cpp src/language/*.cpp src/display/*.cpp)
# The window, the test back end, and the PNG files (the one shared function of
# the desktop's screenshots is defined by the canvas back end).
list(FILTER LW_WEB_GFX_SOURCES EXCLUDE REGEX "/(sdl_display|headless_display|png_file|screenshot)\\.cpp$")
file(GLOB_RECURSE LW_WEB_CORE_SOURCES CONFIGURE_DEPENDS
  src/core/*.cpp src/screen/*.cpp src/wave/*.cpp src/shows/*.cpp src/commands/*.cpp src/construct/*.cpp)

set(LW_WEB_DIR ${CMAKE_BINARY_DIR}/web)
add_executable(lorentzwaves src/web_main.cpp ${LW_WEB_GFX_SOURCES} ${LW_WEB_CORE_SOURCES} ${LW_FONT_SOURCES}
  ${LW_CATALOG_SOURCES})
target_include_directories(lorentzwaves PRIVATE src)
target_compile_definitions(lorentzwaves PRIVATE LW_VERSION="${PROJECT_VERSION}")
# The main loop and the modal loops poll and sleep as on the desktop: ASYNCIFY
# turns each sleep into a return to the browser's event loop.
target_link_options(lorentzwaves PRIVATE
  -sASYNCIFY=1
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1
  -sENVIRONMENT=web
  -sEXIT_RUNTIME=0)
set_target_properties(lorentzwaves PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${LW_WEB_DIR} SUFFIX ".js")

# The page beside them.
add_custom_command(OUTPUT ${LW_WEB_DIR}/index.html
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/web/index.html ${LW_WEB_DIR}/index.html
  DEPENDS ${CMAKE_SOURCE_DIR}/web/index.html
  VERBATIM)
add_custom_target(web_page ALL DEPENDS ${LW_WEB_DIR}/index.html)

# One frame's cost on the headless back end, to set beside the native build's
# (tests/web/measure.js runs them in the browser): as the page is built, and
# without ASYNCIFY to see what it costs.
foreach(variant frame_cost frame_cost_plain)
  add_executable(${variant} tools/frame_cost.cpp src/display/headless_display.cpp ${LW_WEB_GFX_SOURCES}
    ${LW_WEB_CORE_SOURCES} ${LW_FONT_SOURCES} ${LW_CATALOG_SOURCES})
  target_include_directories(${variant} PRIVATE src)
  target_compile_definitions(${variant} PRIVATE LW_VERSION="${PROJECT_VERSION}")
  target_link_options(${variant} PRIVATE -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web)
  set_target_properties(${variant} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/measure SUFFIX ".js"
    EXCLUDE_FROM_ALL TRUE)
endforeach()
target_link_options(frame_cost PRIVATE -sASYNCIFY=1)
target_compile_definitions(frame_cost PRIVATE LW_ASYNCIFY)
