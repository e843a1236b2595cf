# Checks of the About window's build settings. Both are written into C++ source by
# configure_file, so a value that would break that source, or an address the window
# could not open, stops the configuration here with a message that names the setting.

# The characters 1 to 31 and 127, as a regular-expression class.
function(_brenvik_klasa_sterujacych wynik)
  set(znaki "")
  foreach(kod RANGE 1 31)
    string(ASCII ${kod} znak)
    string(APPEND znaki "${znak}")
  endforeach()
  string(ASCII 127 znak)
  set(${wynik} "[${znaki}${znak}]" PARENT_SCOPE)
endfunction()

# BRENVIK_URL: a web address without a scheme, shown as it is and opened when clicked
# as http://. The rule is the program's own (platform/regula_adresu.cpp), run here by a
# small checker built from the same source: at most 79 bytes, none of the characters
# that end a C string or a URL (quotes, backslashes, blanks, control characters), no
# scheme of its own ("file:", "javascript:", "http://") and no user part ("name@"
# before the host). "host:port" is no scheme. In a script (cmake -P) the checker is the
# one given as BRENVIK_SPRAWDZACZ_ADRESU; a configuration builds its own, once, into
# the build folder, and again only when its sources change.
set(_brenvik_zrodla_ustawien ${CMAKE_CURRENT_LIST_DIR}/..)

function(_brenvik_sprawdzacz_adresu wynik)
  if(CMAKE_SCRIPT_MODE_FILE)
    if(NOT BRENVIK_SPRAWDZACZ_ADRESU)
      message(FATAL_ERROR "give the address checker: -DBRENVIK_SPRAWDZACZ_ADRESU=<program>")
    endif()
    set(${wynik} "${BRENVIK_SPRAWDZACZ_ADRESU}" PARENT_SCOPE)
    return()
  endif()
  set(zrodla ${_brenvik_zrodla_ustawien}/cmake/sprawdz_adres.cpp
             ${_brenvik_zrodla_ustawien}/platform/regula_adresu.cpp
             ${_brenvik_zrodla_ustawien}/platform/regula_adresu.h)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${zrodla})
  set(odcisk "${CMAKE_CXX_COMPILER}")
  foreach(z ${zrodla})
    file(SHA256 ${z} h)
    string(APPEND odcisk " ${h}")
  endforeach()
  set(program ${CMAKE_BINARY_DIR}/CMakeFiles/brenvik_sprawdz_adres/sprawdz_adres)
  if(NOT EXISTS ${program} OR NOT odcisk STREQUAL "${_BRENVIK_SPRAWDZACZ_ODCISK}")
    try_compile(zbudowany ${CMAKE_BINARY_DIR}/CMakeFiles/brenvik_sprawdz_adres/budowa
                SOURCES ${_brenvik_zrodla_ustawien}/cmake/sprawdz_adres.cpp
                        ${_brenvik_zrodla_ustawien}/platform/regula_adresu.cpp
                CMAKE_FLAGS "-DINCLUDE_DIRECTORIES=${_brenvik_zrodla_ustawien}"
                CXX_STANDARD 20 CXX_STANDARD_REQUIRED ON
                OUTPUT_VARIABLE dziennik
                COPY_FILE ${program})
    if(NOT zbudowany)
      message(FATAL_ERROR "The web address checker (cmake/sprawdz_adres.cpp) did not build:\n${dziennik}")
    endif()
    set(_BRENVIK_SPRAWDZACZ_ODCISK "${odcisk}" CACHE INTERNAL "sources the address checker was built from")
  endif()
  set(BRENVIK_SPRAWDZACZ_ADRESU_PROGRAM ${program} CACHE INTERNAL "the web address checker")
  set(${wynik} ${program} PARENT_SCOPE)
endfunction()

function(brenvik_sprawdz_adres adres)
  _brenvik_sprawdzacz_adresu(sprawdzacz)
  # Through a file, byte for byte: a list separator or a line break stays what it is.
  string(RANDOM LENGTH 12 los)
  if(CMAKE_SCRIPT_MODE_FILE)
    set(plik ${CMAKE_CURRENT_BINARY_DIR}/brenvik-adres-${los}.txt)
  else()
    set(plik ${CMAKE_BINARY_DIR}/CMakeFiles/brenvik_sprawdz_adres/adres-${los}.txt)
  endif()
  file(WRITE ${plik} "${adres}")
  execute_process(COMMAND ${sprawdzacz} ${plik} RESULT_VARIABLE wynik OUTPUT_VARIABLE opis ERROR_VARIABLE bledy)
  file(REMOVE ${plik})
  if(wynik EQUAL 1)
    message(FATAL_ERROR "${opis}")
  elseif(NOT wynik EQUAL 0)
    message(FATAL_ERROR "The web address checker ${sprawdzacz} failed (${wynik}): ${bledy}")
  endif()
endfunction()

# BRENVIK_COPYRIGHT: one line of text, any characters but control characters.
function(brenvik_sprawdz_prawa tekst)
  _brenvik_klasa_sterujacych(sterujace)
  if(tekst MATCHES "${sterujace}")
    message(FATAL_ERROR "BRENVIK_COPYRIGHT holds a control character (a tab, a line break or similar); "
                        "it is shown as one line")
  endif()
endfunction()

# The text as the inside of a C++ string literal: backslashes and quotes escaped.
function(brenvik_literal_c wynik tekst)
  string(REPLACE "\\" "\\\\" tekst "${tekst}")
  string(REPLACE "\"" "\\\"" tekst "${tekst}")
  set(${wynik} "${tekst}" PARENT_SCOPE)
endfunction()
