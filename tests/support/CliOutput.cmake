# What the end-to-end scripts share: the emulator that runs the binaries and
# how their output is read. EMULATOR: what runs a binary, its words joined by
# '|' (Wine for the Windows build; empty: they run as they are). WINDOWS: ON
# for the Windows build, whose programs end their lines with CR LF.
string(REPLACE "|" ";" EMULATOR "${EMULATOR}")

# read_cli_output(FILE VAR): what a program wrote to FILE, as the Linux build
# writes it. CMake reads text without its CRs; on Windows every line must
# have ended with CR LF, none with a lone LF.
function(read_cli_output file var)
  if(WINDOWS)
    file(READ ${file} hex HEX)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" " \\1" bytes "${hex}")
    string(REGEX MATCHALL " 0a" lf "${bytes}")
    string(REGEX MATCHALL " 0d 0a" crlf "${bytes}")
    list(LENGTH lf lfs)
    list(LENGTH crlf crlfs)
    if(NOT lfs EQUAL crlfs)
      message(FATAL_ERROR "${file}: ${lfs} line ends, ${crlfs} of them CR LF")
    endif()
  endif()
  file(READ ${file} text)
  set(${var} "${text}" PARENT_SCOPE)
endfunction()
