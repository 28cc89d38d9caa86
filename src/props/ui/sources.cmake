# The Edit Current sheet and its four pages, and the Global Area Editor, one
# Designer file each.
set_target_properties(quarvel_ui PROPERTIES AUTOUIC ON)
target_sources(quarvel_ui PRIVATE
  props/ui/BoxEdit.cpp
  props/ui/CEditCurrentSheet.cpp
  props/ui/CGlobalEditDlg.cpp
  props/ui/CGlobalEditDlg.ui
  props/ui/CPropFileFlag.cpp
  props/ui/CPropFileFlag.ui
  props/ui/CPropFileGroup.cpp
  props/ui/CPropFileGroup.ui
  props/ui/CPropFileLoc.cpp
  props/ui/CPropFileLoc.ui
  props/ui/CPropSecurity.cpp
  props/ui/CPropSecurity.ui
  props/ui/CTriStateBox.cpp
)
