# Offscreen tests of the Edit Current sheet over the File Areas window.
quarvel_ui_test(props_sheet_test props_sheet_test.cpp editor_fixture.cpp)
