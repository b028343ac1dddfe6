# Our own code compiles with warnings as errors; system and Qt headers come in as
# system includes through their imported targets, so they do not trip this.
# GCC 12 reports std::string concatenation at -O3 as overlapping memcpy
# (-Wrestrict, a known false positive of that compiler), so that one is off.
function(kredana_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()

# Ninja does not re-run moc for a file added to a globbed folder unless the
# file is named as a dependency of the target's autogen step.
function(kredana_autogen_depends target)
  set_property(TARGET ${target} APPEND PROPERTY AUTOGEN_TARGET_DEPENDS ${ARGN})
endfunction()

# One static library per source folder: every .cpp file of the folder (not of its
# sub-folders) belongs to it, so adding a unit needs no edit here.
function(kredana_library name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  file(GLOB zrodla CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT zrodla)
    # A folder whose first unit has not landed yet: nothing to compile.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources})
  kredana_autogen_depends(${name} ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN})
  kredana_warnings(${name})
endfunction()

# Fails the configuration when the target reaches a window library (a ui/
# library, the main window, the window-test support or Qt's widgets) through
# any of the libraries it links, however deep.
function(kredana_bez_okien target)
  set(kolejka ${target})
  set(widziane "")
  while(kolejka)
    list(POP_FRONT kolejka cel)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" cel "${cel}")
    if(cel IN_LIST widziane OR NOT TARGET "${cel}")
      continue()
    endif()
    list(APPEND widziane ${cel})
    if(cel MATCHES "_ui$|^kredana_mainwindow$|^kredana_test_support$|^Qt6::(Gui|Widgets|PrintSupport)$")
      message(FATAL_ERROR "${target} links the window library ${cel}; tests without windows may not")
    endif()
    get_target_property(typ ${cel} TYPE)
    get_target_property(zalezne ${cel} INTERFACE_LINK_LIBRARIES)
    if(zalezne)
      list(APPEND kolejka ${zalezne})
    endif()
    if(NOT typ STREQUAL "INTERFACE_LIBRARY")
      get_target_property(zalezne ${cel} LINK_LIBRARIES)
      if(zalezne)
        list(APPEND kolejka ${zalezne})
      endif()
    endif()
  endwhile()
endfunction()

# GoogleTest executable of one test folder; every case registered with ctest.
# These are the tests without windows: they link the support library without
# windows and the libraries named, never a library of ui/. The shared main
# gives the run a temporary program folder.
function(kredana_gtest name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/glowna/GlownaTestowGTest.cpp)
  kredana_autogen_depends(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} kredana_test_support_bez_okien GTest::gtest GTest::gmock)
  kredana_warnings(${name})
  kredana_bez_okien(${name})
  # Label bez_okien: the tests without windows (the sanitized run of CI).
  gtest_discover_tests(${name}
    PROPERTIES LABELS bez_okien TIMEOUT 60 ENVIRONMENT "QT_QPA_PLATFORM=offscreen\\;LANG=C.UTF-8"
      FIXTURES_REQUIRED folder_programu
    DISCOVERY_TIMEOUT 60)
endfunction()

# Qt Test executable of one test folder: every file holds one test class named
# like the file; the shared main runs the class named on the command line.
function(kredana_qtest name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources} ${PROJECT_SOURCE_DIR}/tests/support/glowna/GlownaTestowQt.cpp)
  kredana_autogen_depends(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} kredana_test_support Qt6::Test)
  kredana_warnings(${name})
  foreach(source ${sources})
    get_filename_component(klasa ${source} NAME_WE)
    add_test(NAME ${name}.${klasa} COMMAND ${name} ${klasa})
    set_tests_properties(${name}.${klasa} PROPERTIES TIMEOUT 120
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;QTEST_FUNCTION_TIMEOUT=60000")
  endforeach()
endfunction()

# Every test added so far in the calling folder requires the fixture that
# lists the program's default folder before the first test and compares it
# after the last (tests/CMakeLists.txt), so that under ctest -j none runs
# outside that span.
function(kredana_testy_pod_spisem_folderu)
  get_property(testy DIRECTORY PROPERTY TESTS)
  list(FILTER testy EXCLUDE REGEX "^folder_programu\\.")
  if(testy)
    set_property(TEST ${testy} APPEND PROPERTY FIXTURES_REQUIRED folder_programu)
  endif()
endfunction()
