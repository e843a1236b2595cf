# One configuration's build settings through the checks the build runs, in a process
# of its own (a rejected setting ends it):
#   cmake -DADRES=... -DPRAWA=... -P przypadek.cmake
# Prints the two C++ literals when both settings pass.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ustawienia_budowy.cmake)
brenvik_sprawdz_prawa("${PRAWA}")
brenvik_sprawdz_adres("${ADRES}")
brenvik_literal_c(prawa_c "${PRAWA}")
brenvik_literal_c(adres_c "${ADRES}")
message("literals: [${prawa_c}] [${adres_c}]")
