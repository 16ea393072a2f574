#pragma once

// Caption ids of the railway module's fields that its members name. A caption is named after the column it heads.
inline constexpr int kCapIdeTrate = 4203;
