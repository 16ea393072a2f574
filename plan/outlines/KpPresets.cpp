/*
 * Builds the settings blocks of the outline presets from a compact table. Each entry names a
 * reset, the flags to turn on after it and, for some, a number; Build applies them in that order
 * to a new CKpObjParam. Presets 1 to 7 start from a section reset, 8 to 18 from a log flag reset.
 * QelKpPresets builds the whole array on its first call and hands out the same one afterwards.
 */
#include "plan/outlines/KpPresets.h"

#include <initializer_list>

namespace {

enum class EReset
{
    SectionsOn,
    SectionsOff,
    LogFlags,
};

// The block fields a preset turns on, by their column names.
enum EFlag : int
{
    // The values are array indexes, so the order matters: JeOpaList to JeSloUko are 0 to 15 in
    // m_strSectionFlags, and Log001, at 16, begins the range for m_strLog. A section flag added
    // after Log001 would land in the wrong array.
    JeOpaList,
    JeSloList,
    JeSloOdp,
    JeUkoList,
    JeUkoHarm,
    JeSilyList,
    JeSilyBil,
    JeSilyHarm,
    JeProstrList,
    JeProstrBil,
    JeProstrHarm,
    JeOpaOdp,
    JeOpaPop,
    JeOpaUko,
    JeSloPop,
    JeSloUko,
    Log001,
    Log002,
    Log003,
    Log004,
    Log005,
    Log006,
    Log007,
    Log008,
    Log009,
    // Set explicitly because the numbers between are left out: Log013 is 28, and 28 - 16 gives
    // index 12 of m_strLog. Log017 likewise gives index 16.
    Log013 = Log001 + 12,
    Log014,
    Log017 = Log001 + 16,
};

struct SPreset
{
    EReset reset;
    std::initializer_list<EFlag> on;
    // Int001 when set; the reset leaves the others.
    long int001 = -1;
};

// Presets 1 to 18, in their order.
const SPreset kPresets[] = {
    {.reset = EReset::SectionsOn, .on = {}},
    {.reset = EReset::SectionsOff, .on = {JeOpaList, JeOpaPop, JeOpaUko, JeSloList, JeSloPop, JeSloUko, JeUkoList}},
    {.reset = EReset::SectionsOff,
     .on = {JeOpaList, JeOpaOdp, JeOpaPop, JeOpaUko, JeSloList, JeSloOdp, JeSloPop, JeSloUko, JeUkoList, JeUkoHarm,
            JeSilyList, JeSilyBil, JeProstrList, JeProstrBil}},
    {.reset = EReset::SectionsOff,
     .on = {JeOpaList, JeOpaOdp, JeOpaPop, JeOpaUko, JeSloList, JeSloOdp, JeSloPop, JeSloUko, JeUkoList, JeUkoHarm}},
    {.reset = EReset::SectionsOff,
     .on = {JeOpaList, JeOpaOdp, JeOpaPop, JeSloList, JeSloOdp, JeSloPop, JeSilyList, JeSilyBil, JeSilyHarm,
            JeProstrList, JeProstrBil, JeProstrHarm}},
    {.reset = EReset::SectionsOff, .on = {JeUkoList, JeSilyBil, JeProstrBil}},
    {.reset = EReset::SectionsOff,
     .on = {JeOpaList, JeOpaOdp, JeOpaPop, JeSloList, JeSloOdp, JeSloPop, JeUkoList, Log001, Log003}},
    {.reset = EReset::LogFlags, .on = {Log001, Log002, Log003, Log004, Log005, Log006}},
    {.reset = EReset::LogFlags, .on = {Log003, Log004, Log005, Log008, Log017}, .int001 = 2},
    {.reset = EReset::LogFlags, .on = {Log017}, .int001 = 1},
    {.reset = EReset::LogFlags, .on = {Log003, Log004, Log005, Log008, Log017}, .int001 = 2},
    {.reset = EReset::LogFlags, .on = {Log017}, .int001 = 1},
    {.reset = EReset::LogFlags, .on = {Log003, Log005, Log007, Log009, Log017}, .int001 = 3},
    {.reset = EReset::LogFlags, .on = {Log003, Log013, Log014, Log017}},
    {.reset = EReset::LogFlags, .on = {Log003, Log004, Log005, Log017}, .int001 = 2},
    {.reset = EReset::LogFlags, .on = {Log017}, .int001 = 1},
    {.reset = EReset::LogFlags, .on = {Log003, Log005, Log007, Log013, Log017}, .int001 = 3},
    {.reset = EReset::LogFlags, .on = {Log003, Log013, Log014, Log017}},
};
// Presets are found by position, so an entry added or dropped without changing the count stops the
// build.
static_assert(std::size(kPresets) == kKpPresetCount);

CKpObjParam Build(const SPreset& preset)
{
    CKpObjParam block;
    // The reset has to come first, or it could wipe the flags set below.
    switch (preset.reset) {
    case EReset::SectionsOn:
        block.SetAllSectionsOn();
        break;
    case EReset::SectionsOff:
        block.SetAllSectionsOff();
        break;
    case EReset::LogFlags:
        block.ResetLogFlags();
        break;
    }
    for (const EFlag flag : preset.on) {
        // For preset 9, Log003 is 18 and sets m_strLog[2], Log017 sets m_strLog[16], and the
        // number 2 goes to m_nInt[0]. In preset 6, JeUkoList is 3 and sets m_strSectionFlags[3].
        QString& field = flag < Log001 ? block.m_strSectionFlags[flag] : block.m_strLog[flag - Log001];
        field = QStringLiteral("A");
    }
    // The default of -1 means no number was given; 0 would count as a value and be written.
    if (preset.int001 >= 0)
        block.m_nInt[0] = preset.int001;
    return block;
}

} // namespace

const std::array<CKpObjParam, kKpPresetCount>& QelKpPresets()
{
    // The static is initialised once, even if several threads make the first call together.
    static const std::array<CKpObjParam, kKpPresetCount> presets = [] {
        std::array<CKpObjParam, kKpPresetCount> built;
        // Index i holds preset i + 1, so preset 18 is at index 17.
        for (size_t i = 0; i < kKpPresetCount; ++i)
            built[i] = Build(kPresets[i]);
        return built;
    }();
    return presets;
}
