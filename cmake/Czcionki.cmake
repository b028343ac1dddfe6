# The bold Tahoma of Debian's fonts-wine holds the regular face's thin outlines
# under the bold face's wider advances, so bold texts drew thin letters spread
# wide. The build derives from it a face whose outlines are thickened
# sideways while its advances stay (cmake/PogrubKroj.py, with Debian's
# python3-fonttools), and the program registers that file in its place
# (platform/Styl.cpp): bold draws bold at the widths the windows were laid out
# for. It lies in share/kredana beside the executables' bin. Where the face or
# the library is missing, nothing is derived and the program registers what
# it finds, as before.
set(KREDANA_TAHOMA_POGRUBIONA_ZRODLO /usr/share/wine/fonts/tahomabd.ttf)
set(KREDANA_TAHOMA_POGRUBIONA ${CMAKE_BINARY_DIR}/share/kredana/tahomabd-pogrubiona.ttf)

# Debian's own interpreter, which python3-fonttools serves, not one a user's
# PATH may put first.
find_program(KREDANA_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(KREDANA_PYTHON)
  execute_process(COMMAND ${KREDANA_PYTHON} -c "import fontTools" RESULT_VARIABLE kredana_bez_fonttools
    OUTPUT_QUIET ERROR_QUIET)
endif()

set(KREDANA_POGRUBIANIE_KROJU OFF)
if(NOT EXISTS ${KREDANA_TAHOMA_POGRUBIONA_ZRODLO})
  message(WARNING "No ${KREDANA_TAHOMA_POGRUBIONA_ZRODLO} (fonts-wine): the windows fall back to other faces")
  add_custom_target(kredana_czcionki)
elseif(NOT KREDANA_PYTHON)
  message(WARNING "No python3 in /usr/bin to derive the bold Tahoma: bold Tahoma stays thin")
  add_custom_target(kredana_czcionki)
elseif(kredana_bez_fonttools)
  message(WARNING "No fontTools (python3-fonttools) for ${KREDANA_PYTHON}: bold Tahoma stays thin")
  add_custom_target(kredana_czcionki)
else()
  set(KREDANA_POGRUBIANIE_KROJU ON)
  add_custom_command(OUTPUT ${KREDANA_TAHOMA_POGRUBIONA}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/share/kredana
    COMMAND ${KREDANA_PYTHON} ${PROJECT_SOURCE_DIR}/cmake/PogrubKroj.py ${KREDANA_TAHOMA_POGRUBIONA_ZRODLO}
      ${KREDANA_TAHOMA_POGRUBIONA}
    DEPENDS ${PROJECT_SOURCE_DIR}/cmake/PogrubKroj.py ${KREDANA_TAHOMA_POGRUBIONA_ZRODLO}
    COMMENT "Deriving the bold Tahoma that draws bold"
    VERBATIM)
  add_custom_target(kredana_czcionki ALL DEPENDS ${KREDANA_TAHOMA_POGRUBIONA})
endif()
