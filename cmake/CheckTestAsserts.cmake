# Fails when a test source uses QtTest's checks (QVERIFY, QCOMPARE, QTRY_*, QFAIL, QEXPECT_FAIL). The
# tests run under GoogleTest, where those macros record into QtTest's own result, which nothing reads:
# a failed check returns from the test silently and the test passes. Waits go through QTest::qWaitFor
# inside a GoogleTest assertion instead.
#   cmake -DROOT=<source folder> -P CheckTestAsserts.cmake
if(NOT ROOT)
  message(FATAL_ERROR "CheckTestAsserts: ROOT is not set")
endif()
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*/tests/*.cpp ${ROOT}/*/tests/*.cc ${ROOT}/*/tests/*.h
     ${ROOT}/tests/*.cpp ${ROOT}/tests/*.cc ${ROOT}/tests/*.h)
set(found "")
foreach(source IN LISTS sources)
  if(source MATCHES "^build" OR source MATCHES "/node_modules/")
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} lines REGEX "(^|[^A-Za-z0-9_])(QVERIFY|QCOMPARE|QTRY_[A-Z_]+|QFAIL|QEXPECT_FAIL)[ (]")
  foreach(line IN LISTS lines)
    string(STRIP "${line}" line)
    string(APPEND found "\n  ${source}: ${line}")
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "CheckTestAsserts: QtTest checks cannot fail a GoogleTest test; use "
                      "ASSERT_TRUE(QTest::qWaitFor(...)) or EXPECT_*:${found}")
endif()
