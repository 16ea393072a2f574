#pragma once

// The map module's lists of map objects by kind, which the map-object fields of the engine open
// as their pickers; the map module's template-ids header includes this one.
inline constexpr int kTplShpBodyList = 1315;
inline constexpr int kTplShpPlochyList = 1320;
inline constexpr int kTplShpUsekyList = 1329;
