; The Windows installer of Quarvel (NSIS 3), made by
; scripts/build-windows.sh --package, which passes
;   VERSION          the program's version
;   FOLDER           the folder the build laid out (what gets installed)
;   INSTALL_FILES    the lines that install each of its files
;   UNINSTALL_FILES  the lines that remove them again
;   OUTFILE          the setup program to write
;
; It installs for the user who runs it, without administrator rights, into
; %LOCALAPPDATA%\Programs\Quarvel (or a folder the user chooses), with an
; entry in the Start menu and one in Apps and Features; /S installs
; silently, and so does the uninstaller.
; A 64-bit setup for a 64-bit program: it runs where the program runs (and
; under a Wine without its 32-bit half).
Target amd64-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include MUI2.nsh

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quarvel"

Name "Quarvel ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Quarvel"
InstallDirRegKey HKCU "Software\Quarvel" "InstallDir"

VIProductVersion "${VERSION}.0"
VIAddVersionKey "ProductName" "Quarvel"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "Quarvel ${VERSION} setup"
VIAddVersionKey "CompanyName" "The Quarvel developers"
VIAddVersionKey "LegalCopyright" "Copyright 2026 The Quarvel developers"

!define MUI_ICON "${FOLDER}/quarvel.ico"
!define MUI_UNICON "${FOLDER}/quarvel.ico"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\quarvel.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Start Quarvel"
!insertmacro MUI_PAGE_LICENSE "${FOLDER}/copyright.txt"
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  SetShellVarContext current
FunctionEnd

Function un.onInit
  SetShellVarContext current
FunctionEnd

Section "Quarvel"
  SetOutPath "$INSTDIR"
  !include "${INSTALL_FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateShortCut "$SMPROGRAMS\Quarvel.lnk" "$INSTDIR\quarvel.exe" "" "$INSTDIR\quarvel.exe" 0

  WriteRegStr HKCU "Software\Quarvel" "InstallDir" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "Quarvel"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "The Quarvel developers"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quarvel.exe,0"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer wrote goes; the settings in %APPDATA%\Quarvel stay.
Section "Uninstall"
  Delete "$SMPROGRAMS\Quarvel.lnk"
  !include "${UNINSTALL_FILES}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  DeleteRegKey HKCU "${UNINSTALL_KEY}"
  DeleteRegKey HKCU "Software\Quarvel"
SectionEnd
