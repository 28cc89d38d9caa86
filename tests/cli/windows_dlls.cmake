# quarvel-cli.exe is one file a sysop copies to any folder of a Windows
# machine: it may import no DLL but those of Windows itself (the MinGW
# runtime is linked in). -DOBJDUMP=the target's objdump -DEXE=quarvel-cli.exe
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND ${OBJDUMP} -p ${EXE} OUTPUT_VARIABLE dump RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "${OBJDUMP} -p ${EXE}: exit ${code}")
endif()
string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${dump}")
set(windows_own KERNEL32.dll msvcrt.dll SHELL32.dll USER32.dll ADVAPI32.dll)
foreach(import IN LISTS imports)
  string(REPLACE "DLL Name: " "" dll "${import}")
  if(NOT dll IN_LIST windows_own)
    message(FATAL_ERROR "${EXE} needs ${dll}, which a Windows machine does not have")
  endif()
endforeach()
message(STATUS "${EXE} imports: ${imports}")
