# Offscreen tests of the File Areas window, driven with real mouse and key events.
quarvel_ui_test(editor_list_test editor_list_test.cpp editor_fixture.cpp)
quarvel_ui_test(editor_commands_test editor_commands_test.cpp editor_fixture.cpp)
