target_sources(quarvel_core PRIVATE
  areas/AreaDefinition.cpp
  areas/AreaFile.cpp
  areas/AreaList.cpp
  areas/AreaListIo.cpp
  areas/CodePage.cpp
  areas/CodePageTables.cpp
  areas/GroupDefinitions.cpp
  areas/RowText.cpp)
