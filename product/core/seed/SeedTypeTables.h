#pragma once

#include "product/core/seed/SeedType.h"

#include <span>

// The built-in rows of the code tree Typy, one table per seeding step, each in the order of
// writing. Every row has a GUID that is the same in every installation: other nodes and other
// parts of the program find the rows by it.

// "Adresy", "Organizace", "Osoby", "Dokumenty", "Spojení", "Smlouvy", "Projekty", "Krizové stavy".
std::span<const CSeedType> RegisterTypeRows();
// "Události": the old two-level catalogue of threat types, then the new flat one.
std::span<const CSeedType> EventTypeRows();
// "Obory událostí".
std::span<const CSeedType> EventBranchRows();
// "Zdroje": means, services, premises and the purposes of railway-restoration material.
std::span<const CSeedType> ResourceTypeRows();
// "Oblasti krizového plánu".
std::span<const CSeedType> PlanAreaRows();
// "Typové plány", "Rozsah dopadů TP", "Intenzita dopadů TP".
std::span<const CSeedType> TypePlanRows();
// "Typové plány 2003".
std::span<const CSeedType> TypePlan2003Rows();
// "Neplatné typy": retired types; an older database gets its rows moved under this root.
std::span<const CSeedType> InvalidTypeRows();
// "Parametry prostředků a služeb".
std::span<const CSeedType> MeansParameterRows();
// "Skupiny krizového řízení".
std::span<const CSeedType> CrisisGroupKindRows();
// "Parametry zdrojů".
std::span<const CSeedType> ResourceParameterRows();
// "Kontrola na ZEPO": the check groups and the difference kinds of the register comparison.
std::span<const CSeedType> ZepoCheckKindRows();
