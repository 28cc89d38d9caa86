target_sources(quarvel_core PRIVATE
  app/AboutTexts.cpp
  app/DailyTips.cpp
  app/ProgressRule.cpp
  app/TipsFile.cpp)
