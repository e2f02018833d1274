# The platform layer on its own and the game's window options. ./test runs ctest under
# a virtual display, so these open real windows there.
add_test(NAME platform.gfxdemo_headless
  COMMAND $<TARGET_FILE:avalorn-gfxdemo> --headless --frames 120
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME platform.gfxdemo_screenshot
  COMMAND sh -c "rm -f \"$1\" && \"$0\" --windowed --frames 120 --screenshot \"$1\" && test -s \"$1\""
    $<TARGET_FILE:avalorn-gfxdemo> ${CMAKE_BINARY_DIR}/gfxdemo-shot.png
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
add_test(NAME platform.game_windowed_screenshot
  COMMAND sh -c "rm -f \"$1\" && \"$0\" --windowed --frames 120 --seed 1 --user-dir \"$2\" --screenshot \"$1\" && test -s \"$1\""
    $<TARGET_FILE:avalorn> ${CMAKE_BINARY_DIR}/game-shot.png ${CMAKE_BINARY_DIR}/test-user-windowed
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# A screenshot that cannot be written is an error the exit code tells.
add_test(NAME platform.game_unwritable_screenshot_fails
  COMMAND sh -c "\"$0\" --windowed --frames 30 --seed 1 --user-dir \"$1\" --screenshot /nonexistent-folder/shot.png; test $? -eq 1"
    $<TARGET_FILE:avalorn> ${CMAKE_BINARY_DIR}/test-user-windowed
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(platform.gfxdemo_screenshot platform.game_windowed_screenshot
  platform.game_unwritable_screenshot_fails PROPERTIES
  ENVIRONMENT "AVALORN_NO_MESSAGE_BOX=1;ALSOFT_DRIVERS=null")
# No sound card: the window still opens and the run ends well, with one line saying so.
add_test(NAME platform.no_audio_device_plays_silently
  COMMAND sh -c "out=$(\"$0\" --windowed --frames 30 2>&1) && echo \"$out\" | grep -q 'without sound'"
    $<TARGET_FILE:avalorn-gfxdemo>
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(platform.no_audio_device_plays_silently PROPERTIES
  ENVIRONMENT "AVALORN_NO_MESSAGE_BOX=1;ALSOFT_DRIVERS=no-such-driver")
