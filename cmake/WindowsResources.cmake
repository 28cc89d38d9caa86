# quarvel_windows_resources(TARGET DESCRIPTION [ICON FILE]): gives a Windows
# program its version resource, its manifest (packaging/windows) and, when
# FILE is given, the program's icon. The icon is named IDI_ICON1, the name Qt
# gives the windows of a program that has one.
enable_language(RC)

function(quarvel_windows_resources target description)
  cmake_parse_arguments(arg "" "ICON" "" ${ARGN})
  set(QUARVEL_RC_NAME ${target})
  set(QUARVEL_RC_DESCRIPTION "${description}")
  set(dir ${PROJECT_BINARY_DIR}/windows-resources)
  set(QUARVEL_RC_MANIFEST ${dir}/${target}.manifest)
  set(QUARVEL_RC_ICON "")
  if(arg_ICON)
    set(QUARVEL_RC_ICON "IDI_ICON1 ICON \"${arg_ICON}\"")
  endif()
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in ${QUARVEL_RC_MANIFEST} @ONLY)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${dir}/${target}.rc @ONLY)
  target_sources(${target} PRIVATE ${dir}/${target}.rc)
  set_source_files_properties(${dir}/${target}.rc TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS "${QUARVEL_RC_MANIFEST};${arg_ICON}")
  if(arg_ICON)
    add_dependencies(${target} quarvel_icons)
  endif()
endfunction()
