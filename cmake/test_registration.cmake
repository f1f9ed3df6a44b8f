# How the native unit test binary becomes ctest entries. The suites in tests/e2e/ and
# tests/crash/ start processes of their own (the game, Xvfb, killed sessions): each of their
# cases is an entry of its own, so that they spread over the cores. Every other case runs in
# one of a few batches of a single process each, since starting a process per case costs far
# more than the cases themselves; a failing case is named in its batch's output.
#
# ctest's limit is only there to stop a hung test: tests that pace themselves by the clock
# derive their instants and deadlines from a session they measure first.
set(SWEEPDAY_TEST_HANG_LIMIT 3600)
set(SWEEPDAY_TEST_BATCHES 4)

function(sweepday_register_tests target)
  file(GLOB process_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.cpp
                                                    ${CMAKE_SOURCE_DIR}/tests/crash/*_test.cpp)
  set(suites "")
  foreach(source IN LISTS process_test_sources)
    file(STRINGS ${source} lines REGEX "^TEST(_F|_P)?\\([A-Za-z0-9_]+,")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^TEST(_F|_P)?\\(([A-Za-z0-9_]+),.*" "\\2" suite "${line}")
      list(APPEND suites ${suite})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  list(SORT suites)
  # A suite's cases with or without an instantiation's prefix ("Maps/MapScreenshotTest.X/1").
  set(filter "")
  foreach(suite IN LISTS suites)
    list(APPEND filter "${suite}.*" "*/${suite}.*")
  endforeach()
  list(JOIN filter ":" filter)

  # Test names without parameter values: a value printed as its bytes would change on every build.
  gtest_discover_tests(${target} TEST_FILTER "${filter}" NO_PRETTY_VALUES NO_PRETTY_TYPES DISCOVERY_TIMEOUT 60
                       PROPERTIES TIMEOUT ${SWEEPDAY_TEST_HANG_LIMIT})
  math(EXPR last "${SWEEPDAY_TEST_BATCHES} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name "${target}.batch${number}of${SWEEPDAY_TEST_BATCHES}")
    add_test(NAME ${name} COMMAND ${target} "--gtest_filter=-${filter}")
    # COST starts the batches first: under the sanitizers one of them runs for minutes, and begun
    # last it would leave the other cores idle at the end.
    set_tests_properties(${name} PROPERTIES TIMEOUT ${SWEEPDAY_TEST_HANG_LIMIT} COST 100 ENVIRONMENT
                         "GTEST_TOTAL_SHARDS=${SWEEPDAY_TEST_BATCHES};GTEST_SHARD_INDEX=${index}")
  endforeach()
endfunction()
