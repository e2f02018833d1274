# The autoplayer fights the last boss with the board's invariants checked every frame: a
# won run has taken the monster's every hit point (50 with the campaign's tunables) and a
# lost one has no hit points left, and a cleared board never ends a fight by itself.
add_test(NAME play.bot_fights_boss
  COMMAND $<TARGET_FILE:avalorn-bot> --level Game/data/levels/stage-5/Level-23.txt
          --fight 2 --runs 6 --seed 1 --invariants
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(play.bot_fights_boss PROPERTIES
  PASS_REGULAR_EXPRESSION "result=win [^\n]*hits=([5-9][0-9]|[1-9][0-9][0-9]) hp=[1-9][0-9]*\n(.*\n)*runs=6 "
  FAIL_REGULAR_EXPRESSION "result=loss [^\n]*hp=[1-9]|result=win [^\n]*hits=[0-4]?[0-9] ")
