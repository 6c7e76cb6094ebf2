# The icon rasteriser: built for the host and run at build time, drawing assets/Icon/motherlode.svg
# at the desktop's icon sizes into the staged asset folder, beside the SVG. The window takes its
# icon from there; the install copies them into the desktop's icon theme. Build products, never
# committed. Included from the top-level CMakeLists.txt after the game and asset targets exist.
set(ICONRASTER_DIR "${CMAKE_CURRENT_LIST_DIR}")
add_executable(iconraster "${ICONRASTER_DIR}/iconraster.cpp")
target_link_libraries(iconraster PRIVATE SDL2::SDL2 SDL2_image::SDL2_image)
# A build-time tool gains nothing from the sanitizers.
target_compile_options(iconraster PRIVATE -fno-sanitize=all)
target_link_options(iconraster PRIVATE -fno-sanitize=all)

set(MOTHERLODE_ICON_SVG "${CMAKE_SOURCE_DIR}/assets/Icon/motherlode.svg")
set(MOTHERLODE_ICON_SIZES 256 128 64 48)
set(MOTHERLODE_ICON_PNGS)
foreach(size ${MOTHERLODE_ICON_SIZES})
  list(APPEND MOTHERLODE_ICON_PNGS "${MOTHERLODE_ASSET_DIR}/Icon/motherlode-${size}.png")
endforeach()
add_custom_command(
  OUTPUT ${MOTHERLODE_ICON_PNGS}
  COMMAND iconraster "${MOTHERLODE_ICON_SVG}" "${MOTHERLODE_ASSET_DIR}/Icon" ${MOTHERLODE_ICON_SIZES}
  DEPENDS iconraster "${MOTHERLODE_ICON_SVG}"
  COMMENT "Drawing the icon at ${MOTHERLODE_ICON_SIZES} pixels")
add_custom_target(icons ALL DEPENDS ${MOTHERLODE_ICON_PNGS})
add_dependencies(icons assets)
add_dependencies(motherlode icons)
