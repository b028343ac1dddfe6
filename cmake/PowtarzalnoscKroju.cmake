# Derives the bold face twice, a second apart, into FOLDER and fails unless
# both files hold the same bytes: a build of the same sources gives the same
# font file, whenever it runs.
#
#   cmake -DPYTHON=... -DSKRYPT=.../PogrubKroj.py -DZRODLO=...ttf -DFOLDER=... -P PowtarzalnoscKroju.cmake
file(MAKE_DIRECTORY ${FOLDER})
foreach(proba 1 2)
  if(proba EQUAL 2)
    execute_process(COMMAND ${CMAKE_COMMAND} -E sleep 1)
  endif()
  execute_process(COMMAND ${PYTHON} ${SKRYPT} ${ZRODLO} ${FOLDER}/proba${proba}.ttf RESULT_VARIABLE wynik)
  if(NOT wynik EQUAL 0)
    message(FATAL_ERROR "The derivation ${proba} failed: ${wynik}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${FOLDER}/proba1.ttf ${FOLDER}/proba2.ttf
  RESULT_VARIABLE rozne)
if(NOT rozne EQUAL 0)
  message(FATAL_ERROR "Two derivations of ${ZRODLO} differ")
endif()
message(STATUS "Two derivations of ${ZRODLO} are byte for byte the same")
