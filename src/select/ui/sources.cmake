# The three Select by dialogs, each from its Designer form.
set_property(TARGET quarvel_ui PROPERTY AUTOUIC ON)
target_sources(quarvel_ui PRIVATE
  select/ui/CLevelSpinBox.cpp
  select/ui/CSelectGroupDlg.cpp
  select/ui/CSelectGroupDlg.ui
  select/ui/CSelectLevelDlg.cpp
  select/ui/CSelectLevelDlg.ui
  select/ui/CSelectTypeDlg.cpp
  select/ui/CSelectTypeDlg.ui
  select/ui/SelectByDialogs.cpp
)
