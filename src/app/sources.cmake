target_sources(quarvel_core PRIVATE
  app/ProgressRule.cpp)
