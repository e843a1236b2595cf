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

# BRENVIK_URL: a web address without a scheme, shown as it is and opened when
# clicked as http://. At most 79 bytes (the window refuses longer addresses), none of
# the characters that end a C string or a URL (quotes, backslashes, blanks, control
# characters), no scheme of its own ("file:", "javascript:", "http://") and no user part
# ("name@" before the host), which the window would open as it stands. "host:port" is
# no scheme: digits alone up to the first slash are a port, as the window reads them.
function(brenvik_sprawdz_adres adres)
  string(LENGTH "${adres}" dlugosc)
  if(dlugosc EQUAL 0)
    message(FATAL_ERROR "BRENVIK_URL is empty: give the maker's web address, e.g. -DBRENVIK_URL=www.example.com")
  endif()
  if(dlugosc GREATER 79)
    message(FATAL_ERROR "BRENVIK_URL is ${dlugosc} characters long; at most 79 are allowed: \"${adres}\"")
  endif()
  _brenvik_klasa_sterujacych(sterujace)
  if(adres MATCHES "${sterujace}")
    message(FATAL_ERROR "BRENVIK_URL holds a control character (a tab, a line break or similar)")
  endif()
  if(adres MATCHES "[ \"'\\\\]")
    message(FATAL_ERROR "BRENVIK_URL holds a blank, a quote or a backslash: \"${adres}\"")
  endif()
  if(adres MATCHES "^([^/?#]*)@")
    message(FATAL_ERROR "BRENVIK_URL holds a user part (\"${CMAKE_MATCH_1}@\"); give the host alone: \"${adres}\"")
  endif()
  if(adres MATCHES "^([A-Za-z][A-Za-z0-9+.-]*):([^/]*)")
    set(schemat "${CMAKE_MATCH_1}")
    if(NOT CMAKE_MATCH_2 MATCHES "^[0-9]+$")
      message(FATAL_ERROR "BRENVIK_URL starts with a scheme (\"${schemat}:\"); give the address without "
                          "it, e.g. www.example.com: \"${adres}\"")
    endif()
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
