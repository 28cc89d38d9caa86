# Offscreen tests of the Edit Current sheet over the File Areas window.
quarvel_ui_test(props_sheet_test props_sheet_test.cpp editor_fixture.cpp)
# Offscreen tests of the Global Area Editor's dialog.
quarvel_ui_test(global_edit_test global_edit_test.cpp editor_fixture.cpp)
