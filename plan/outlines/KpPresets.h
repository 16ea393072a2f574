#pragma once

#include "plan/kinds/KpObjParam.h"

#include <array>

// The settings blocks the outlines give their measure, organisation-structure and resource chapters: presets 1 to 18
// at indexes 0 to 17, each built once.
inline constexpr size_t kKpPresetCount = 18;
const std::array<CKpObjParam, kKpPresetCount>& QelKpPresets();
