target_sources(quarvel_core PRIVATE
  editor/AreaEditorController.cpp
  editor/AreaTexts.cpp
  editor/Arranging.cpp
  editor/CommandDispatch.cpp
  editor/CommandTable.cpp
  editor/EditCurrent.cpp
  editor/Finding.cpp
  editor/GlobalEditCommand.cpp
  editor/Gathering.cpp
  editor/ListEditing.cpp
  editor/SelectBy.cpp
  editor/Sorting.cpp
  editor/Stardate.cpp)
target_sources(quarvel_core PRIVATE
  editor/ScriptCommands.cpp
  editor/ScriptEdit.cpp
  editor/ScriptGlobal.cpp
  editor/ScriptLine.cpp
  editor/ScriptOutput.cpp
  editor/ScriptRunner.cpp
  editor/ScriptSelectCommands.cpp
  editor/ScriptServices.cpp)
