# Start-up as a whole: splash, loading screen, transition, main menu, and the save on
# leaving.
add_test(NAME app.headless_reaches_main_menu
  COMMAND $<TARGET_FILE:avalorn> --headless --frames 2000 --user-dir ${CMAKE_BINARY_DIR}/test-user-app
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(app.headless_reaches_main_menu PROPERTIES
  PASS_REGULAR_EXPRESSION "Changing to: MainMenu")
add_test(NAME app.leaving_saves_the_settings
  COMMAND sh -c "d='${CMAKE_BINARY_DIR}/test-user-save' && rm -rf \"$d\" && mkdir -p \"$d/Data\" && echo 'SoundVolume = 0.5' > \"$d/Data/Settings.txt\" && $<TARGET_FILE:avalorn> --headless --frames 30 --user-dir \"$d\" >/dev/null && grep -q MusicOn \"$d/Data/Settings.txt\""
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
