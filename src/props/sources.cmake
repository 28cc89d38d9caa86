target_sources(quarvel_core PRIVATE
  props/AreaPageMapping.cpp
  props/GlobalEdit.cpp
  props/PageRules.cpp)
