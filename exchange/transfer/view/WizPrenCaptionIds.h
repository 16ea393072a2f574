#pragma once

// Texts of the transfer wizard: the header subtitles of its pages.
inline constexpr int kStrPrenSelBase = 3132;
inline constexpr int kStrPrenSelExp = 3133;
inline constexpr int kStrPrenExpPop = 3134;
inline constexpr int kStrPrenSelImp = 3135;
inline constexpr int kStrPrenExpSec = 3136;
inline constexpr int kStrPrenExpKey = 3137;
inline constexpr int kStrPrenExpNode = 3138;
inline constexpr int kStrPrenExpSkup = 3139;
inline constexpr int kStrPrenSelNode = 3140;
inline constexpr int kStrPrenExpTpkv = 3141;
inline constexpr int kStrPrenExpEvidUct = 3142;
// The subtitles of the crisis-plan pages and of the workbook pages.
inline constexpr int kStrPrenExpKpZpr = 3143;
inline constexpr int kStrPrenExpKpKp = 3144;
inline constexpr int kStrPrenExpKpKpobj = 3145;
inline constexpr int kStrPrenExpXls = 3146;
inline constexpr int kStrPrenExpXls2 = 3147;
inline constexpr int kStrPrenExpXls3 = 3148;
