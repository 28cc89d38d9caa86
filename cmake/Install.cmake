# What `cmake --install` lays out, and the Debian package cpack makes of it:
#   bin/quarvel, bin/quarvel-cli
#   share/quarvel/quarvel.tip                  what the programs read
#   share/applications, share/metainfo          the desktop entry and its description
#   share/icons/hicolor/*/apps                  the icon, 16 to 256 pixels (at 1x and @2) and scalable
#   share/man/man1                              quarvel(1), quarvel-cli(1)
#   share/bash-completion, zsh, fish            completion of quarvel-cli
#   share/doc/quarvel                           copyright and changelog
# The programs find their data from their own place (bin/../share/quarvel),
# so a prefix moved elsewhere works.
include(GNUInstallDirs)

set(QUARVEL_APP_ID org.quarvel.Quarvel)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(staged ${PROJECT_BINARY_DIR}/packaging)

install(TARGETS quarvel-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${PROJECT_SOURCE_DIR}/src/res/quarvel.tip DESTINATION ${CMAKE_INSTALL_DATADIR}/quarvel)

# The manual pages, the changelog and the AppStream file are made from their
# sources in packaging/ with the version and the release date put in
# (@PROJECT_VERSION@, @QUARVEL_RELEASE_DATE@, and the date as the Debian
# changelog writes it, @QUARVEL_RELEASE_DATE_RFC2822@).
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" date_ok "${QUARVEL_RELEASE_DATE}")
if(NOT date_ok)
  message(FATAL_ERROR "QUARVEL_RELEASE_DATE is not YYYY-MM-DD: ${QUARVEL_RELEASE_DATE}")
endif()
set(dd ${CMAKE_MATCH_3})
math(EXPR year "${CMAKE_MATCH_1}")
math(EXPR month "${CMAKE_MATCH_2} - 1") # from 0
math(EXPR day "${CMAKE_MATCH_3}")
# The day of the week (Sakamoto's method: 0 is Sunday).
set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
list(GET offsets ${month} offset)
set(y ${year})
if(month LESS 2)
  math(EXPR y "${y} - 1")
endif()
math(EXPR weekday "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${day}) % 7")
set(weekdays Sun Mon Tue Wed Thu Fri Sat)
list(GET weekdays ${weekday} weekday)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET months ${month} month)
set(QUARVEL_RELEASE_DATE_RFC2822 "${weekday}, ${dd} ${month} ${year} 12:00:00 +0000")
foreach(file man/quarvel.1 man/quarvel-cli.1 changelog ${QUARVEL_APP_ID}.metainfo.xml)
  get_filename_component(name ${file} NAME)
  configure_file(${packaging}/${file} ${staged}/${name} @ONLY)
endforeach()

# Manual pages and the changelog go compressed, as Debian has them; -n keeps
# no time stamp, so the package is the same from build to build.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed)
foreach(name quarvel.1 quarvel-cli.1 changelog)
  add_custom_command(
    OUTPUT ${staged}/${name}.gz
    COMMAND ${GZIP_PROGRAM} -9nc ${staged}/${name} > ${staged}/${name}.gz
    DEPENDS ${staged}/${name}
    COMMENT "Compressing ${name}")
  list(APPEND compressed ${staged}/${name}.gz)
endforeach()
add_custom_target(quarvel_packaging ALL DEPENDS ${compressed})
install(FILES ${staged}/quarvel-cli.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${packaging}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quarvel)
install(FILES ${staged}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quarvel)

install(FILES ${packaging}/completion/quarvel-cli.bash DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME quarvel-cli)
install(FILES ${packaging}/completion/_quarvel-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${packaging}/completion/quarvel-cli.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

if(QUARVEL_BUILD_UI)
  install(TARGETS quarvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(FILES ${staged}/quarvel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${packaging}/${QUARVEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${staged}/${QUARVEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16 22 24 32 48 64 128 256)
    install(FILES ${QUARVEL_ICON_DIR}/${QUARVEL_APP_ID}-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${QUARVEL_APP_ID}.png)
    # The theme's folder for screens of twice the density: the same size in twice the pixels.
    install(FILES ${QUARVEL_ICON_DIR}/${QUARVEL_APP_ID}-${size}@2x.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}@2/apps RENAME ${QUARVEL_APP_ID}.png)
  endforeach()
  install(FILES ${QUARVEL_ICON_DIR}/${QUARVEL_APP_ID}.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

# A stripped install (the package's) also drops the compiler's note of its
# own version, .comment, as Debian's own packages are stripped: strip keeps it.
if(CMAKE_OBJCOPY AND NOT WIN32)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      foreach(program quarvel quarvel-cli)
        set(file \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/\${program}\")
        if(EXISTS \"\${file}\")
          execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment \"\${file}\" COMMAND_ERROR_IS_FATAL ANY)
        endif()
      endforeach()
    endif()")
endif()
# What lintian is told to pass over in the package, each with its reason.
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quarvel)

# cpack -G DEB: quarvel_VERSION_ARCH.deb, its dependencies computed from the
# shared libraries the programs link.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quarvel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Quarvel developers")
set(CPACK_PACKAGE_CONTACT "The Quarvel developers <developers@quarvel.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "editor of the file areas of a Velkaran BBS")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Quarvel lists the area records of QUARVEL.PRO of a Velkaran bulletin board\n"
    "system and lets the system operator reorder, clean up, search, select and\n"
    "edit them, one at a time or many at once, and rebuilds the filebase index\n"
    "FILESIDX.VK, next to a BBS that may be running and using the same files.\n"
    "The package holds the desktop editor quarvel and the command-line tool\n"
    "quarvel-cli, which builds the index, lists areas and groups and replays\n"
    "the editor's commands from a script.")
string(REPLACE ";" "" CPACK_DEBIAN_PACKAGE_DESCRIPTION "${CPACK_DEBIAN_PACKAGE_DESCRIPTION}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Quarvel developers <developers@quarvel.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quarvel.org/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own translations: the standard buttons and dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
include(CPack)
