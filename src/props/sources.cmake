target_sources(quarvel_core PRIVATE
  props/GlobalEdit.cpp)
