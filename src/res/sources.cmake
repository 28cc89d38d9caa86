target_sources(quarvel_core PRIVATE
  res/Strings.cpp
  res/Menus.cpp)
