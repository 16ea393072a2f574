#pragma once

// The control ids of the address register's wizard pages that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by
// name everywhere else.
inline constexpr int kRuianWebHint = 7207;
inline constexpr int kRuianFiles = 7208;
