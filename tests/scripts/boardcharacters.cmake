# The autoplayer on a level with a board character: given the character kinds, the
# player's character walks its route along the bottom row to the end (4,4) while the bot
# plays, with the board's invariants checked on every frame; without them (as on the
# level screen) the character is refused by name and the level plays on.
add_test(NAME match3.bot_walks_board_character
  COMMAND $<TARGET_FILE:avalorn-bot> --level tests/fixtures/match3/characters/bot-walk.txt
          --characters tests/fixtures/match3/characters/kinds.txt
          --runs 2 --seed 1 --invariants
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(match3.bot_walks_board_character PROPERTIES
  PASS_REGULAR_EXPRESSION "run=1 [^\n]*player=4,4\n[^\n]*run=2 [^\n]*player=4,4\nruns=2 ")
add_test(NAME match3.bot_refuses_character_without_kind
  COMMAND $<TARGET_FILE:avalorn-bot> --level tests/fixtures/match3/characters/bot-walk.txt
          --runs 1 --seed 1 --invariants
  WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
set_tests_properties(match3.bot_refuses_character_without_kind PROPERTIES
  PASS_REGULAR_EXPRESSION "bot-walk.txt\", level::characters::char1::charData: no character kind 1[^\n]*\n(.*\n)?runs=1 wins=1")
