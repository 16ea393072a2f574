#pragma once

class CRsInfraDopravny;

// The source names under which a row's two traffic points are joined. Lists show them as
// "DopravnyZ" and "DopravnyDo"; the train form's specification rows take names of their own, so
// that the fields of each tab find their row's points and not those of another tab.
struct STrainStretchNames
{
    const char* from;
    const char* to;
};

inline constexpr STrainStretchNames kStretchShown{.from = "DopravnyZ", .to = "DopravnyDo"};
inline constexpr STrainStretchNames kStretchVlaku{.from = "DopravnyVlakuZ", .to = "DopravnyVlakuDo"};
inline constexpr STrainStretchNames kStretchVozidla{.from = "DopravnyVozidlaZ", .to = "DopravnyVozidlaDo"};

// Both points initialised, joined and named.
void JoinStretch(CRsInfraDopravny& from, CRsInfraDopravny& to, const STrainStretchNames& names);
