# The autoplayer plays the real game through the pointer, from the main menu into the
# campaign, buying buildings on the map between levels; a second run continues from the
# profile the first one saved.
set(PLAY_USER ${CMAKE_BINARY_DIR}/test-autoplay-user)
add_test(NAME play.autoplay_from_menu
  COMMAND sh -c "rm -rf '${PLAY_USER}' && mkdir -p '${PLAY_USER}' && \
'$<TARGET_FILE:avalorn>' --headless --autoplay --seed 1 --user-dir '${PLAY_USER}' --frames 12000 > '${PLAY_USER}/run1.log' && \
grep -q '^AUTOPLAY stage 1 level 1 won ' '${PLAY_USER}/run1.log' && \
test $(grep -c '^AUTOPLAY stage' '${PLAY_USER}/run1.log') -ge 3 && \
grep -q '^AUTOPLAY bought ' '${PLAY_USER}/run1.log' && \
grep -q 'Level = ' '${PLAY_USER}'/Profiles/*-*.txt"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
# The level the profile holds after the first run is the first one the second run plays,
# and the city map it saved is still whole (a dark cloud of the start stands among the
# ids) after the second run has read and written it again.
add_test(NAME play.autoplay_continues
  COMMAND sh -c "p=$(ls '${PLAY_USER}'/Profiles/*-*.txt) && \
stage=$(sed -n 's/^[[:space:]]*Stage = //p' $p) && level=$(sed -n 's/^[[:space:]]*Level = //p' $p) && \
test \"$stage-$level\" != '1-1' && \
'$<TARGET_FILE:avalorn>' --headless --autoplay --seed 2 --user-dir '${PLAY_USER}' --frames 4000 > '${PLAY_USER}/run2.log' && \
grep '^AUTOPLAY stage' '${PLAY_USER}/run2.log' | head -1 | grep -q \"^AUTOPLAY stage $stage level $level \" && \
grep -qi 'Objects = \"[0-9 ]* 111 [0-9 ]*\"' $p"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(play.autoplay_continues PROPERTIES DEPENDS play.autoplay_from_menu)
