#pragma once

// The control ids of the search sheet's forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kIdeObce = 6505;
inline constexpr int kOverview = 6918;
inline constexpr int kLabel = 6919;
inline constexpr int kKraj = 7248;
inline constexpr int kNazObce = 7270;
inline constexpr int kOkres = 7276;
