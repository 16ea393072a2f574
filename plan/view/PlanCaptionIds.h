#pragma once

#include "product/core/ids/QelCaptionIds.h"

// Caption ids of the planning module's columns and fields (the rows of PlanCaptions.inc) that more than one of its
// files name. A caption is named after the column it heads.
inline constexpr int kCapNazKp = 4492;
inline constexpr int kCapNazDokumentu = 4493;
inline constexpr int kCapNazZalozky = 4605;
// The processor's name as the processors register heads it.
inline constexpr int kCapZprOddeleni = 4611;

// The chapter overview's captions, and the report code's.
inline constexpr int kCapNazKpObj = 4494;
inline constexpr int kCapNazKpObjVys = 4495;
inline constexpr int kCapKodTypuKpObj = 4786;
inline constexpr int kCapKodSestavy = 4331;

// The document lists' captions that no other module heads.
inline constexpr int kCapSlozkaUziv = 4781;
inline constexpr int kCapPoznSoub = 4782;
inline constexpr int kCapDatPlatOd = 4783;
inline constexpr int kCapDatAkt = 4784;
inline constexpr int kCapNazKodStavuKp = 4785;

// The insert wizard's document page's subtitle and its progress window's status (its title and its processor
// page's subtitle are shared).
inline constexpr int kStrInsertKpDocumentPage = 3094;
inline constexpr int kStrInsertKpStatus = 3096;

// The card wizard's title and its pages' subtitles.
inline constexpr int kStrNsrkTitle = 3461;
inline constexpr int kStrNsrkFilePage = 3462;
inline constexpr int kStrNsrkProcessorPage = 3463;
inline constexpr int kStrNsrkDataPage = 3464;
