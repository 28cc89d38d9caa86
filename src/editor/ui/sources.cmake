# The File Areas window and its parts.
target_sources(quarvel_ui PRIVATE
  editor/ui/AreaListBinding.cpp
  editor/ui/AreaListDelegate.cpp
  editor/ui/AreaListModel.cpp
  editor/ui/CAreaEditorDlg.cpp
  editor/ui/CAreaListBox.cpp
  editor/ui/CAreaToolBar.cpp
  editor/ui/CFindDlg.cpp
  editor/ui/MenuBuilder.cpp
)
