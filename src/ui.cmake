# quarvel_ui: the Qt windows of the desktop editor; the executable quarvel.
find_package(Qt6 REQUIRED COMPONENTS Widgets)

# The images are drawn by a small generator at build time and packed into a
# resource file; nothing binary is kept in the repository.
add_executable(quarvel_imagegen
  ${PROJECT_SOURCE_DIR}/tools/images/main.cpp
  ${PROJECT_SOURCE_DIR}/tools/images/Icons.cpp
  ${PROJECT_SOURCE_DIR}/tools/images/ToolBarImages.cpp
  ${PROJECT_SOURCE_DIR}/tools/images/Pictures.cpp
  ${PROJECT_SOURCE_DIR}/tools/images/Clips.cpp)
target_include_directories(quarvel_imagegen PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}) # the program's name
target_link_libraries(quarvel_imagegen PRIVATE Qt6::Gui quarvel_warnings)

set(QUARVEL_IMAGE_DIR ${CMAKE_CURRENT_BINARY_DIR}/images)
set(QUARVEL_IMAGES launcher.png about.png toolbar.png splash.png tip.png working.png sorting.png)
list(TRANSFORM QUARVEL_IMAGES PREPEND ${QUARVEL_IMAGE_DIR}/ OUTPUT_VARIABLE QUARVEL_IMAGE_FILES)
add_custom_command(
  OUTPUT ${QUARVEL_IMAGE_FILES} ${QUARVEL_IMAGE_DIR}/images.qrc
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:quarvel_imagegen> ${QUARVEL_IMAGE_DIR}
  DEPENDS quarvel_imagegen
  COMMENT "Drawing the images")
add_custom_command(
  OUTPUT ${QUARVEL_IMAGE_DIR}/qrc_images.cpp
  COMMAND Qt6::rcc --name images --output ${QUARVEL_IMAGE_DIR}/qrc_images.cpp ${QUARVEL_IMAGE_DIR}/images.qrc
  DEPENDS ${QUARVEL_IMAGE_FILES} ${QUARVEL_IMAGE_DIR}/images.qrc
  COMMENT "Packing the images")
set_source_files_properties(${QUARVEL_IMAGE_DIR}/qrc_images.cpp PROPERTIES SKIP_AUTOGEN ON GENERATED ON)

add_library(quarvel_ui STATIC
  app/ui/AppHelpWindows.cpp
  app/ui/CAboutBox.cpp
  app/ui/CAnimationLabel.cpp
  app/ui/CAreaConfigApp.cpp
  app/ui/CDailyTipDlg.cpp
  app/ui/CLauncherDlg.cpp
  app/ui/CProgressDlg.cpp
  app/ui/CSortingDlg.cpp
  app/ui/CSplashDlg.cpp
  app/ui/CWorkingDlg.cpp
  app/ui/CommandLine.cpp
  app/ui/LauncherCommands.cpp
  app/ui/PacedProgressModel.cpp
  app/ui/ProgressWindow.cpp
  app/ui/QtPrompt.cpp
  app/ui/QtSettingsStore.cpp
  app/ui/ResourcePaths.cpp
  app/ui/ResourceInit.cpp
  ${QUARVEL_IMAGE_DIR}/qrc_images.cpp)
set_target_properties(quarvel_ui PROPERTIES AUTOMOC ON AUTORCC ON)
target_include_directories(quarvel_ui PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(quarvel_ui PUBLIC quarvel_core Qt6::Widgets PRIVATE quarvel_warnings)
include(editor/ui/sources.cmake OPTIONAL)
include(props/ui/sources.cmake OPTIONAL)
include(select/ui/sources.cmake OPTIONAL)
if(WIN32)
  target_link_libraries(quarvel_ui PRIVATE user32)
endif()

add_executable(quarvel app/ui/main.cpp)
target_link_libraries(quarvel PRIVATE quarvel_ui quarvel_warnings)

# The tips of the day go beside the program, where it looks for them when
# the current directory has none.
set(QUARVEL_TIPS_FILE ${CMAKE_CURRENT_BINARY_DIR}/quarvel.tip)
add_custom_command(
  OUTPUT ${QUARVEL_TIPS_FILE}
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/res/quarvel.tip ${QUARVEL_TIPS_FILE}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/res/quarvel.tip
  COMMENT "Copying the tips of the day")
add_custom_target(quarvel_tips DEPENDS ${QUARVEL_TIPS_FILE})
add_dependencies(quarvel quarvel_tips)
if(WIN32)
  set_target_properties(quarvel PROPERTIES WIN32_EXECUTABLE ON)
endif()
