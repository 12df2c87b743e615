// The pane's four copies into a field, as rows of the copy table: its menu and its Ctrl+clicks share them.
#pragma once

#include <optional>

#include "entry/copy_table.h"
#include "rx/rx_ids.h"

namespace corvane::rx {

// C2Click, C3Click, C4Click and CopytoWorkedCallsign1Click; numbers take "2" for "N".
inline constexpr entry::CopyRow kRxCopies[] = {
    {ids::kC2, fields::Field::CallHRD, std::nullopt},
    {ids::kC3, fields::Field::NR1, u'2'},
    {ids::kC4, fields::Field::CallWKD, std::nullopt},
    {ids::kCopytoWorkedCallsign1, fields::Field::NR2, u'2'},
};

}  // namespace corvane::rx
