# Offscreen tests of the three Select by dialogs, alone and from the File Areas window.
quarvel_ui_test(select_dialogs_test select_dialogs_test.cpp editor_fixture.cpp)
