# The game binary's own options.
add_test(NAME game.headless_frames
  COMMAND $<TARGET_FILE:avalorn> --headless --frames 120 --user-dir ${CMAKE_BINARY_DIR}/test-user
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME game.bad_option_exits_2
  COMMAND sh -c "$<TARGET_FILE:avalorn> --no-such-option; test $? -eq 2")
