# The campaign's level files: the committed files match their readable sources, the
# checker passes them all, and the autoplayer wins them often enough (the quick
# certificate: a few seeds per level; the full one is tools/levels/certify.py).
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME levels.sources_match
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/levels/levels.py check
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  if(TARGET avalorn-bot)
    add_test(NAME levels.quick_certificate
      COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/levels/certify.py --quick
              --bot $<TARGET_FILE:avalorn-bot> --jobs 2
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(levels.quick_certificate PROPERTIES PROCESSORS 2 TIMEOUT 900)
  endif()
  # The certificate's map economy on a small catalogue of its own (and the autoplayer's
  # gold per run, when it is built).
  add_test(NAME levels.certificate_economy
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/scripts/economy_test.py
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
  if(TARGET avalorn-bot)
    set_tests_properties(levels.certificate_economy PROPERTIES
      ENVIRONMENT AVALORN_BOT=$<TARGET_FILE:avalorn-bot>)
  endif()
  set_tests_properties(levels.certificate_economy PROPERTIES PROCESSORS 2)
endif()

if(TARGET avalorn-levelcheck)
  add_test(NAME levels.checker_campaign_clean
    COMMAND $<TARGET_FILE:avalorn-levelcheck> --game ${CMAKE_SOURCE_DIR}/Game/
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()
