target_sources(quarvel_core PRIVATE
  props/AreaPageMapping.cpp
  props/PageRules.cpp)
