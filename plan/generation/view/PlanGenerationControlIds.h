#pragma once

// The control ids of the plan generation's forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kHtml = 6675;
inline constexpr int kContents = 6714;
