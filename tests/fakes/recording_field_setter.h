// A field setter that notes every text set, in order: what a pick, a copy or a gesture put where.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "fields/field_setter.h"

namespace corvane::fakes {

class RecordingFieldSetter : public fields::FieldSetter {
public:
    void SetField(fields::Field field, std::u16string_view text) override { set.emplace_back(field, text); }
    std::vector<std::pair<fields::Field, std::u16string>> set;
};

}  // namespace corvane::fakes
