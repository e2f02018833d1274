# The autoplayer as a program: a few greedy games on a sample level with the board's
# invariants checked on every frame, and the committed golden replay, which must
# reproduce its recorded board hash (the tool exits 3 when it does not).
add_test(NAME match3.bot_runs
  COMMAND $<TARGET_FILE:avalorn-bot> --level Game/data/levels/samples/sample-1.txt
          --runs 5 --seed 1 --policy greedy --invariants --hash
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(match3.bot_runs PROPERTIES
  PASS_REGULAR_EXPRESSION "runs=5 wins=[1-5] win_rate=")
add_test(NAME match3.golden_replay
  COMMAND $<TARGET_FILE:avalorn-bot> --play-replay tests/fixtures/match3/golden-sample-2.replay
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(match3.golden_replay PROPERTIES
  PASS_REGULAR_EXPRESSION "hash=05a9f1d795c17329")
add_test(NAME match3.bot_refuses_missing_level
  COMMAND sh -c "$<TARGET_FILE:avalorn-bot> --level no/such/level.txt; test $? -eq 1"
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
