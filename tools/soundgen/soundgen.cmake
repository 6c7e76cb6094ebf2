# The sound generator: built for the host and run at build time, writing every effect and both
# music loops into the staged asset folder. Generated sounds are build products, never committed.
# Included from the top-level CMakeLists.txt after the game, test and asset targets exist.
set(SOUNDGEN_DIR "${CMAKE_CURRENT_LIST_DIR}")
file(GLOB SOUNDGEN_SOURCES CONFIGURE_DEPENDS "${SOUNDGEN_DIR}/*.cpp")
add_executable(soundgen ${SOUNDGEN_SOURCES})
target_include_directories(soundgen PRIVATE "${SOUNDGEN_DIR}/..")
# Synthesis is slow without optimisation (the music is a few million filtered samples), and the
# sanitizer builds gain nothing from instrumenting a tool.
target_compile_options(soundgen PRIVATE -O2 -fno-sanitize=all)
target_link_options(soundgen PRIVATE -fno-sanitize=all)

set(SOUNDGEN_STAMP "${MOTHERLODE_ASSET_DIR}/Sounds/.generated")
add_custom_command(
  OUTPUT "${SOUNDGEN_STAMP}"
  COMMAND soundgen "${MOTHERLODE_ASSET_DIR}"
  COMMAND ${CMAKE_COMMAND} -E touch "${SOUNDGEN_STAMP}"
  DEPENDS soundgen
  COMMENT "Synthesising sounds and music into ${MOTHERLODE_ASSET_DIR}")
add_custom_target(sounds ALL DEPENDS "${SOUNDGEN_STAMP}")
add_dependencies(sounds assets)
add_dependencies(motherlode sounds)

if(TARGET motherlode_tests)
  add_dependencies(motherlode_tests soundgen sounds)
  target_compile_definitions(motherlode_tests PRIVATE MOTHERLODE_SOUNDGEN="$<TARGET_FILE:soundgen>")
endif()
