# The About window's build settings: which values configure and how they are written
# into the generated header, which stop the configuration and with what message.
#   cmake -DZRODLA=<source tree> -DROBOCZY=<scratch folder> -P sprawdz_ustawienia.cmake

set(przypadek ${CMAKE_CURRENT_LIST_DIR}/przypadek.cmake)
string(ASCII 9 tab)
string(ASCII 10 nl)
string(ASCII 127 del)
string(REPEAT "a" 63 a63)
set(bledy 0)

# sprawdz(<name> <address> <copyright> <expected>): <expected> is the printed literals
# for a value that passes, or "FAIL:<part of the message>" for one that is refused.
function(sprawdz nazwa adres prawa oczekiwane)
  execute_process(COMMAND ${CMAKE_COMMAND} "-DADRES=${adres}" "-DPRAWA=${prawa}" -P ${przypadek}
                  RESULT_VARIABLE wynik OUTPUT_VARIABLE wyjscie ERROR_VARIABLE wyjscie)
  string(REPLACE "\n" " " wyjscie "${wyjscie}")
  string(REGEX REPLACE " +" " " wyjscie "${wyjscie}")
  if(oczekiwane MATCHES "^FAIL:(.*)")
    set(fragment "${CMAKE_MATCH_1}")
    string(FIND "${wyjscie}" "${fragment}" gdzie)
    if(wynik EQUAL 0 OR gdzie EQUAL -1)
      message(SEND_ERROR "${nazwa}: expected a refusal saying '${fragment}', got (${wynik}): ${wyjscie}")
    endif()
  else()
    string(FIND "${wyjscie}" "literals: ${oczekiwane}" gdzie)
    if(NOT wynik EQUAL 0 OR gdzie EQUAL -1)
      message(SEND_ERROR "${nazwa}: expected 'literals: ${oczekiwane}', got (${wynik}): ${wyjscie}")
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
sprawdz("tab" "www.example.com${tab}x" "${c}" "FAIL:BRENVIK_URL holds a control character")
sprawdz("line break" "www.example.com${nl}x" "${c}" "FAIL:BRENVIK_URL holds a control character")
sprawdz("delete" "www.example.com${del}" "${c}" "FAIL:BRENVIK_URL holds a control character")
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
    message(SEND_ERROR "configuring with a blank in the address: expected a refusal, got (${wynik}): ${wyjscie}")
  endif()
endif()
