#pragma once

// The pages the map-drawing wizard opens on (the context's drawing mode): the choice, the data types of a map
// background, the drawing of a plan chapter.
inline constexpr long kZakrModeChoice = 0;
inline constexpr long kZakrModeDataTypes = 1;
inline constexpr long kZakrModeDrawing = 2;
