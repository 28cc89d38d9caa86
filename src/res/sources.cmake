target_sources(quarvel_core PRIVATE
  res/Strings.cpp
  res/Texts.cpp
  res/Menus.cpp)
