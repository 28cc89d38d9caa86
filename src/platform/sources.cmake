target_sources(quarvel_core PRIVATE
  platform/FileSystem.cpp
  platform/Json.cpp
  platform/SharedFile.cpp
  platform/SystemFacts.cpp
  platform/VisibleText.cpp)
