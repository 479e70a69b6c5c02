#pragma once

#include "Trivane/Settings.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace Kelvor::Proc {

// Every class of the library: its identifier, its clone and its refusal to be filled from text.
// The tests are in SettingsTest.cpp; each group of classes instantiates them with its own rows.
struct ClassCase {
    std::function<std::unique_ptr<Settings>()> make;
    std::string const* classIdObject;
    std::string classId;
};

inline void PrintTo(ClassCase const& c, std::ostream* os)
{
    *os << c.classId;
}

template <class S>
ClassCase Class(S const& settings, std::string const& classId)
{
    return ClassCase{[settings] { return std::unique_ptr<Settings>(settings.Clone()); }, &S::CLASS_ID, classId};
}

inline std::string ClassCaseName(::testing::TestParamInfo<ClassCase> const& info)
{
    return info.param.classId;
}

class SettingsClassTest : public ::testing::TestWithParam<ClassCase> {};

} // namespace Kelvor::Proc
