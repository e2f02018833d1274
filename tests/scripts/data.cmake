# The data-file inspector: what the game sees in a file, with the reader's messages.
set(_fx ${CMAKE_SOURCE_DIR}/tests/fixtures/data)
add_test(NAME data.tool_block
  COMMAND $<TARGET_FILE:avalorn-data> ${_fx}/blocks.txt)
set_tests_properties(data.tool_block PROPERTIES PASS_REGULAR_EXPRESSION
  "ERROR \\(Line 7 Char 7\\): Coma \\(','\\) before data entry!!\nblock [^\n]*blocks.txt\n  soundvolume = float \"0.699999988\"\n  SOUND {\n    id = int \"3\"\n    url = string \"\\[BDIR\\]sfx/click.ogg\", string \"a,b\"\n  }\n  bad =\n$")
add_test(NAME data.tool_keypath
  COMMAND $<TARGET_FILE:avalorn-data> --keypath ${_fx}/level.txt)
set_tests_properties(data.tool_keypath PROPERTIES PASS_REGULAR_EXPRESSION
  "keypath [^\n]*level.txt\n\\[MAINGROUP\\]\n  \\[level\\]\n    \\[data\\]\n      size = number \" 8\", \" 9\"\n      name = string \"Delphi\"\n$")
add_test(NAME data.tool_tunables
  COMMAND $<TARGET_FILE:avalorn-data> --tunables ${_fx}/GlobalVars.txt)
set_tests_properties(data.tool_tunables PROPERTIES PASS_REGULAR_EXPRESSION
  "\\[Main\\]\n  FIGHTCHIPID = 3\n  AUTOPROFILECREATE = TRUE\n  NOTATUNABLE = 1  \\(not a tunable\\)\n$")
add_test(NAME data.tool_missing_file_still_exits_0
  COMMAND $<TARGET_FILE:avalorn-data> --keypath ${_fx}/no-such-file.txt)
set_tests_properties(data.tool_missing_file_still_exits_0 PROPERTIES PASS_REGULAR_EXPRESSION
  "Napotkano problem : Nie znaleziono pliku : [^\n]*no-such-file.txt")
add_test(NAME data.tool_bad_usage_exits_2
  COMMAND sh -c "$<TARGET_FILE:avalorn-data> --nonsense; test $? -eq 2")
