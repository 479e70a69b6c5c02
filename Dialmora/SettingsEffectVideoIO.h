#pragma once

#include "Dialmora/ClassIdentifiers.h"
#include "Trivane/SettingsBase.h"

#include <string>

namespace Kelvor::Proc {

// Settings of the image read/write effect: the operation and the file path (UTF-8; empty when the data comes from memory).
class SettingsEffectVideoIO : public SettingsBase<SettingsEffectVideoIO> {
public:
    static const std::string CLASS_ID;
    enum Operation : int { Read = 1, Write = 2 };

    SettingsEffectVideoIO();
    SettingsEffectVideoIO(Operation operation_, std::string const& string1_);

    bool operator==(SettingsEffectVideoIO const& other) const;

    Operation operation = Read;
    std::string string1{};
    std::string string2{};
    std::string string3{};
    int value = 1;
};

} // namespace Kelvor::Proc
