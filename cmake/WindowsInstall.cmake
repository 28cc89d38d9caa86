# What `cmake --install` lays out for Windows: one folder that runs as it is,
# wherever it is put (scripts/build-windows.sh makes it, and the installer
# and the .zip of it):
#   quarvel.exe, quarvel-cli.exe, quarvel.tip (read from the programs' folder)
#   quarvel.ico, copyright.txt
# and, with the desktop editor,
#   Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the MinGW runtime DLLs
#   platforms/qwindows.dll, styles/qwindowsvistastyle.dll
# Qt finds its plugins in the folders beside the program.
install(TARGETS quarvel-cli RUNTIME DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/src/res/quarvel.tip DESTINATION .)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION . RENAME copyright.txt)

if(QUARVEL_BUILD_UI)
  find_package(Qt6 REQUIRED COMPONENTS Widgets) # its targets, here as well as in src
  install(TARGETS quarvel RUNTIME DESTINATION .)
  install(FILES ${QUARVEL_ICON_DIR}/org.quarvel.Quarvel.ico DESTINATION . RENAME quarvel.ico)
  install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
                ${QUARVEL_MINGW_RUNTIME_DLLS} DESTINATION .)
  install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
  install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()
