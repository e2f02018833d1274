# The game's own data folder passes the content linter (after the bake: ./test bakes
# before it runs the tests).
add_test(NAME content.lint_game_data
  COMMAND $<TARGET_FILE:avalorn-lint> ${CMAKE_SOURCE_DIR}
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# The bake driver: incremental, deterministic, cleans up after itself, fails loudly.
add_test(NAME content.bake_driver
  COMMAND ${AVALORN_BAKE_PYTHON} ${CMAKE_SOURCE_DIR}/tests/tools/bake_test.py
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
