# One ctest entry per GoogleTest suite of a Wine test driver, so that one crash or hang does not hide
# the rest. The suites are read from the test sources: a new TEST, TEST_F or TEST_P fixture gets its
# entry, its time limit and its locks without a line here.
#
#   add_wine_test_suites(<prefix> SOURCES <test sources> COMMAND <driver command line>
#                        [LOCKS <locks every suite takes>])
#
# Each test also has a time limit of its own inside the driver (tests/e2e/test_bounds.h), so a hang
# fails its test in about a minute and a half. The entry's TIMEOUT is the backstop for a hang the driver
# cannot see (Wine itself not coming up): the time a suite takes on a loaded machine, and a margin.
set(WINE_SUITE_TIMEOUT 300)

# What a suite shares with others that run at the same time (ctest -j):
# - desktop: real keyboard and mouse input, the foreground window and the focus, and the screen's
#   pixels, which a window of another suite could cover; and any window shown on it (made visible,
#   shown, or a dialog of the system's), which can take the focus or cover another suite's;
# - port_7300: the fixed port of CW Skimmer's telnet server.
# Run with several desks (scripts/wine-desks.sh: a Wine prefix and an X display each, counted in
# CORVANE_WINE_DESKS), a suite takes a desk of its own instead of the desktop lock, ctest's
# --resource-spec-file hands the desks out, and tests/e2e/run-e2e.sh puts the suite on its desk.
set(WINE_DESKTOP_USE "SendInput|SetForegroundWindow|SetActiveWindow|SetFocus|SetCursorPos|GetForegroundWindow|BitBlt|ClientPixels|WS_VISIBLE|ShowWindow|\\.Show\\(|MessageBox|PickProgram")
set(WINE_PORT_7300_USE "7300|SkimmerStandIn|StartSkimmer")

function(add_wine_test_suites prefix)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;COMMAND;LOCKS")
  set(suites "")
  foreach(source ${arg_SOURCES})
    file(READ ${source} text)
    set(locks ${arg_LOCKS})
    if(text MATCHES "${WINE_DESKTOP_USE}")
      list(APPEND locks desktop)
    endif()
    if(text MATCHES "${WINE_PORT_7300_USE}")
      list(APPEND locks port_7300)
    endif()
    file(STRINGS ${source} lines REGEX "^TEST(_F|_P)?\\(")
    foreach(line ${lines})
      string(REGEX REPLACE "^TEST(_F|_P)?\\(([A-Za-z0-9_]+),.*" "\\2" suite "${line}")
      list(APPEND suites ${suite})
      list(APPEND locks_${suite} ${locks})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  # The entries are written for ctest to read when it loads the tests, so that whether there are
  # desks is asked per run, not per build.
  set(command "")
  foreach(word ${arg_COMMAND})
    string(APPEND command " [==[${word}]==]")
  endforeach()
  set(entries "")
  foreach(suite ${suites})
    set(test "[==[${prefix}.${suite}]==]")
    set(locks ${locks_${suite}})
    list(REMOVE_DUPLICATES locks)
    set(desk_locks ${locks})
    list(REMOVE_ITEM desk_locks desktop)
    string(APPEND entries
      "add_test(${test}${command} [==[--gtest_filter=${suite}.*:*/${suite}.*]==])\n"
      "set_tests_properties(${test} PROPERTIES TIMEOUT ${WINE_SUITE_TIMEOUT}"
      " WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])\n"
      "if(DEFINED ENV{CORVANE_WINE_DESKS})\n"
      "  set_tests_properties(${test} PROPERTIES RESOURCE_GROUPS desks:1 RESOURCE_LOCK [==[${desk_locks}]==])\n"
      "else()\n"
      "  set_tests_properties(${test} PROPERTIES RESOURCE_LOCK [==[${locks}]==])\n"
      "endif()\n")
  endforeach()
  set(entries_file ${CMAKE_CURRENT_BINARY_DIR}/${prefix}_suites.cmake)
  file(GENERATE OUTPUT ${entries_file} CONTENT "${entries}")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${entries_file})
endfunction()
