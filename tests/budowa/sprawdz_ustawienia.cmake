# The About window's build settings: which values configure and how they are written
# into the generated header, which stop the configuration and with what message.
#   cmake -DBRENVIK_SPRAWDZACZ_ADRESU=<address checker> [-DZRODLA=<source tree> -DROBOCZY=<scratch folder>]
#         [-DSTEMPEL=<file>] -P sprawdz_ustawienia.cmake
# With STEMPEL, a pass is written down with a fingerprint of what it ran (these scripts,
# the project's top-level CMake files, the checker, CMake's version); a run that finds
# the same fingerprint there says so and checks nothing again.

set(przypadek ${CMAKE_CURRENT_LIST_DIR}/przypadek.cmake)

if(DEFINED STEMPEL)
  set(wejscia ${CMAKE_CURRENT_LIST_FILE} ${przypadek} ${BRENVIK_SPRAWDZACZ_ADRESU})
  if(DEFINED ZRODLA)
    file(GLOB pliki_cmake ${ZRODLA}/CMakeLists.txt ${ZRODLA}/cmake/*)
    list(SORT pliki_cmake)
    list(APPEND wejscia ${pliki_cmake})
  endif()
  set(odcisk "cmake ${CMAKE_VERSION}; ${ZRODLA}; ${ROBOCZY}")
  foreach(plik ${wejscia})
    file(SHA256 ${plik} h)
    string(APPEND odcisk "\n${h} ${plik}")
  endforeach()
  if(EXISTS ${STEMPEL})
    file(READ ${STEMPEL} poprzedni)
    if(poprzedni STREQUAL odcisk)
      message("Passed before with these very inputs (${STEMPEL}): not run again.")
      return()
    endif()
    file(REMOVE ${STEMPEL})
  endif()
endif()
string(ASCII 9 tab)
string(ASCII 10 nl)
string(ASCII 127 del)
string(REPEAT "a" 63 a63)

# blad(<text>): one check failed; the script goes on with the others and fails at its end.
function(blad tekst)
  message(SEND_ERROR "${tekst}")
  set_property(GLOBAL PROPERTY brenvik_blad_ustawien TRUE)
endfunction()

# sprawdz(<name> <address> <copyright> <expected>): <expected> is the printed literals
# for a value that passes, or "FAIL:<part of the message>" for one that is refused.
function(sprawdz nazwa adres prawa oczekiwane)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DADRES=${adres}" "-DPRAWA=${prawa}"
                          "-DBRENVIK_SPRAWDZACZ_ADRESU=${BRENVIK_SPRAWDZACZ_ADRESU}" -P ${przypadek}
                  RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
  string(REPLACE "\n" " " wyjscie "${wyjscie}")
  string(REGEX REPLACE " +" " " wyjscie "${wyjscie}")
  if(oczekiwane MATCHES "^FAIL:(.*)")
    set(fragment "${CMAKE_MATCH_1}")
    string(FIND "${wyjscie}" "${fragment}" gdzie)
    if(wynik EQUAL 0 OR gdzie EQUAL -1)
      blad("${nazwa}: expected a refusal saying '${fragment}', got (${wynik}): ${wyjscie}")
    endif()
  else()
    string(FIND "${wyjscie}" "literals: ${oczekiwane}" gdzie)
    if(NOT wynik EQUAL 0 OR gdzie EQUAL -1)
      blad("${nazwa}: expected 'literals: ${oczekiwane}', got (${wynik}): ${wyjscie}")
    endif()
  endif()
endfunction()

set(c "Copyright (c) 2004 Tellaris")
sprawdz("defaults style" "brenvik.example.com" "${c}" "[${c}] [brenvik.example.com]")
sprawdz("address with path" "www.example.com/o-firmie" "${c}" "[${c}] [www.example.com/o-firmie]")
sprawdz("address with a semicolon" "www.example.com/a;b" "${c}" "[${c}] [www.example.com/a;b]")
sprawdz("79 characters" "www.example.com/${a63}" "${c}" "[${c}] [www.example.com/${a63}]")
sprawdz("80 characters" "www.example.com/${a63}a" "${c}" "FAIL:BRENVIK_URL is 80 characters long")
sprawdz("empty address" "" "${c}" "FAIL:BRENVIK_URL is empty")
sprawdz("blank" "www.example .com" "${c}" "FAIL:BRENVIK_URL holds a blank, a quote or a backslash")
sprawdz("double quote" "www.example.com/\"" "${c}" "FAIL:BRENVIK_URL holds a blank, a quote or a backslash")
sprawdz("single quote" "www.example.com/'" "${c}" "FAIL:BRENVIK_URL holds a blank, a quote or a backslash")
sprawdz("backslash" "www.example.com\\x" "${c}" "FAIL:BRENVIK_URL holds a blank, a quote or a backslash")
string(ASCII 194 c2)
string(ASCII 160 a0)
sprawdz("no-break space" "www.example${c2}${a0}.com" "${c}" "FAIL:BRENVIK_URL holds a blank, a quote or a backslash")
sprawdz("tab" "www.example.com${tab}x" "${c}" "FAIL:BRENVIK_URL holds a control character")
sprawdz("line break" "www.example.com${nl}x" "${c}" "FAIL:BRENVIK_URL holds a control character")
sprawdz("delete" "www.example.com${del}" "${c}" "FAIL:BRENVIK_URL holds a control character")
sprawdz("a port" "www.example.com:8080/o-firmie" "${c}" "[${c}] [www.example.com:8080/o-firmie]")
sprawdz("a port alone" "localhost:80" "${c}" "[${c}] [localhost:80]")
sprawdz("an at sign in the path" "www.example.com/@tellaris" "${c}" "[${c}] [www.example.com/@tellaris]")
sprawdz("file scheme" "file:///etc/passwd" "${c}" "FAIL:BRENVIK_URL starts with a scheme (\"file:\")")
sprawdz("javascript scheme" "javascript:alert(1)" "${c}" "FAIL:BRENVIK_URL starts with a scheme (\"javascript:\")")
sprawdz("data scheme" "data:text/html,x" "${c}" "FAIL:BRENVIK_URL starts with a scheme (\"data:\")")
sprawdz("http scheme" "http://www.example.com" "${c}" "FAIL:BRENVIK_URL starts with a scheme (\"http:\")")
sprawdz("scheme in capitals" "HTTPS://www.example.com" "${c}" "FAIL:BRENVIK_URL starts with a scheme (\"HTTPS:\")")
sprawdz("a colon and nothing" "www.example.com:" "${c}" "FAIL:BRENVIK_URL starts with a scheme")
sprawdz("a port that is not one" "www.example.com:80x/a" "${c}" "FAIL:BRENVIK_URL starts with a scheme")
sprawdz("user part" "tellaris@www.example.com" "${c}" "FAIL:BRENVIK_URL holds a user part (\"tellaris@\")")
sprawdz("user and password" "a:b@www.example.com/x" "${c}" "FAIL:BRENVIK_URL holds a user part (\"a:b@\")")
sprawdz("mail address" "mailto:a@www.example.com" "${c}" "FAIL:BRENVIK_URL holds a user part")
sprawdz("copyright with quotes and a backslash" "www.example.com" "Firma \"Anteny\" A\\S"
        "[Firma \\\"Anteny\\\" A\\\\S] [www.example.com]")
sprawdz("copyright in Polish" "www.example.com" "© 2004 Łączność Sp. z o.o."
        "[© 2004 Łączność Sp. z o.o.] [www.example.com]")
sprawdz("empty copyright" "www.example.com" "" "[] [www.example.com]")
sprawdz("copyright on two lines" "www.example.com" "a${nl}b" "FAIL:BRENVIK_COPYRIGHT holds a control character")
sprawdz("copyright with a tab" "www.example.com" "a${tab}b" "FAIL:BRENVIK_COPYRIGHT holds a control character")

# The project itself runs the checks: a bad address stops its configuration.
if(DEFINED ZRODLA AND DEFINED ROBOCZY)
  file(REMOVE_RECURSE ${ROBOCZY})
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${ZRODLA} -B ${ROBOCZY} "-DBRENVIK_URL=www.example.com/a b"
                  RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
  file(REMOVE_RECURSE ${ROBOCZY})
  string(FIND "${wyjscie}" "BRENVIK_URL holds a blank" gdzie)
  if(wynik EQUAL 0 OR gdzie EQUAL -1)
    blad("configuring with a blank in the address: expected a refusal, got (${wynik}): ${wyjscie}")
  endif()
endif()

get_property(nieudane GLOBAL PROPERTY brenvik_blad_ustawien)
if(DEFINED STEMPEL AND NOT nieudane)
  file(WRITE ${STEMPEL} "${odcisk}")
endif()
