target_sources(quarvel_core PRIVATE
  select/LevelEntry.cpp
  select/RecordTests.cpp
  select/SelectMatchingRows.cpp)
