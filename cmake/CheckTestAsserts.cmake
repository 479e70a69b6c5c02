# Fails when a test source uses QtTest's checks (QVERIFY, QCOMPARE, QTRY_*, QFAIL, QEXPECT_FAIL). The
# tests run under GoogleTest, where those macros record into QtTest's own result, which nothing reads:
# a failed check returns from the test silently and the test passes. Waits go through QTest::qWaitFor
# inside a GoogleTest assertion instead.
#   cmake -DROOT=<source folder> -P CheckTestAsserts.cmake
if(NOT ROOT)
  message(FATAL_ERROR "CheckTestAsserts: ROOT is not set")
endif()
# Every C or C++ file under a folder named tests, at any depth, as the build gathers a library's test
# sources (and as the format check names the extensions); the build folders are left out.
set(globs *.c *.cc *.cpp *.cxx *.h *.hh *.hpp *.hxx *.inl *.ipp)
file(GLOB tops RELATIVE ${ROOT} ${ROOT}/*)
set(sources "")
foreach(top IN LISTS tops)
  if(NOT IS_DIRECTORY ${ROOT}/${top} OR top MATCHES "^(build.*|\\..*|node_modules)$")
    continue()
  endif()
  set(patterns ${globs})
  list(TRANSFORM patterns PREPEND ${ROOT}/${top}/)
  file(GLOB_RECURSE found_here RELATIVE ${ROOT} ${patterns})
  list(APPEND sources ${found_here})
endforeach()
list(FILTER sources INCLUDE REGEX "(^|/)tests/")
list(FILTER sources EXCLUDE REGEX "/node_modules/")
set(found "")
foreach(source IN LISTS sources)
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
