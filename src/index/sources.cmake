target_sources(quarvel_core PRIVATE
  index/FileIndexBuilder.cpp
  index/FileIndexEntry.cpp
  index/IndexWriter.cpp
  index/ListingReader.cpp)
