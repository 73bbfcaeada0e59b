# The translation catalogs. Each po/CODE.po (gettext format, UTF-8) becomes a
# table of the program compiled in at build time, so the program needs no
# installed message files and no generated system locale, and the same tables
# serve a build without a file system. po_catalog also writes the desktop
# entry with the catalogs' names and comments.

file(GLOB LW_PO_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/po/*.po)
list(SORT LW_PO_FILES)

# Runs on the build machine; it shares the code page 437 table with lwgfx.
add_executable(po_catalog tools/po_catalog.cpp src/gfx/cp437.cpp)
target_include_directories(po_catalog PRIVATE src)

set(LW_CATALOG_DIR ${CMAKE_BINARY_DIR}/catalogs)
set(LW_CATALOG_SOURCES ${LW_CATALOG_DIR}/catalog_data.cpp)
add_custom_command(
  OUTPUT ${LW_CATALOG_SOURCES}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${LW_CATALOG_DIR}
  COMMAND po_catalog catalog ${LW_CATALOG_SOURCES} ${LW_PO_FILES}
  DEPENDS po_catalog ${LW_PO_FILES}
  COMMENT "Compiling the translation catalogs"
  VERBATIM)

set(LW_DESKTOP_ENTRY ${CMAKE_BINARY_DIR}/lorentzwaves.desktop)
add_custom_command(
  OUTPUT ${LW_DESKTOP_ENTRY}
  COMMAND po_catalog desktop ${PROJECT_SOURCE_DIR}/data/lorentzwaves.desktop ${LW_DESKTOP_ENTRY} ${LW_PO_FILES}
  DEPENDS po_catalog ${PROJECT_SOURCE_DIR}/data/lorentzwaves.desktop ${LW_PO_FILES}
  COMMENT "Translating the desktop entry"
  VERBATIM)
add_custom_target(desktop_entry ALL DEPENDS ${LW_DESKTOP_ENTRY})
