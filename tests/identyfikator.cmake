# The AppStream ID made from web addresses of every shape the build setting allows.
#     cmake -P tests/identyfikator.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/identyfikator.cmake)

# address | expected ID
set(przypadki
    "brenvik.example.com|com.example.brenvik"
    "www.tellaris.pl|pl.tellaris.brenvik"
    "WWW.Tellaris.PL|pl.tellaris.brenvik"
    "tellaris.pl/produkty/brenvik|pl.tellaris.brenvik"
    "tellaris.pl:8080|pl.tellaris.brenvik"
    "tellaris.pl?strona=1|pl.tellaris.brenvik"
    "tellaris.pl.|pl.tellaris.brenvik"
    "moja-firma.example.org|org.example.moja_firma.brenvik"
    "3com.example|example._3com.brenvik"
    "localhost|localhost.brenvik"
    "wwwtellaris.pl|pl.wwwtellaris.brenvik"
    "/|brenvik")
set(bledy 0)
foreach(przypadek IN LISTS przypadki)
  string(REPLACE "|" ";" pola "${przypadek}")
  list(GET pola 0 adres)
  list(GET pola 1 oczekiwane)
  brenvik_identyfikator(id "${adres}")
  if(NOT id STREQUAL oczekiwane)
    message(SEND_ERROR "\"${adres}\" gives \"${id}\", expected \"${oczekiwane}\"")
    math(EXPR bledy "${bledy} + 1")
  endif()
endforeach()

# The address goes into the metadata as element text.
brenvik_tekst_xml(xml "a.example/?x=1&y=<2>")
if(NOT xml STREQUAL "a.example/?x=1&amp;y=&lt;2&gt;")
  message(SEND_ERROR "XML text: \"${xml}\"")
  math(EXPR bledy "${bledy} + 1")
endif()
if(bledy)
  message(FATAL_ERROR "${bledy} case(s) failed")
endif()
message(STATUS "all cases passed")
