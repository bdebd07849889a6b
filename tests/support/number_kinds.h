// Short names of the number kinds for tables of cases, and a kind's name for failure messages.
#pragma once

#include "channels/text/number_kind.h"

namespace pasken::test {

namespace numberKinds {
inline constexpr NumberKind int16 = NumberKind::int16;
inline constexpr NumberKind int32 = NumberKind::int32;
inline constexpr NumberKind single = NumberKind::single;
inline constexpr NumberKind double_ = NumberKind::double_;
}  // namespace numberKinds

const char* kindName(NumberKind kind);

}  // namespace pasken::test
