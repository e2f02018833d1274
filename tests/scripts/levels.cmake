# The campaign's level files: the committed files match their readable sources, and the
# sources keep the authoring rules.
find_package(Python3 COMPONENTS Interpreter)
if(Python3_Interpreter_FOUND)
  add_test(NAME levels.sources_match
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/levels/levels.py check
    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
endif()
