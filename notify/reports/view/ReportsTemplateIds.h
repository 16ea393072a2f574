#pragma once

// The situation reports' templates, named here below the module's view so that the report views and the module's
// tables share them.

// Template ids of report templates, situation reports and situation parameters; each id is also the command that opens
// its template. "Add" after a form: the form of a new record.
inline constexpr int kTplHlasSablList = 1725;
inline constexpr int kTplHlasSablForm = 1727;
inline constexpr int kTplHlasSablFormAdd = 1728;
inline constexpr int kTplHlasSitList = 1729;
inline constexpr int kTplHlasSitFormAdd = 1732;
inline constexpr int kTplSitParList = 1733;
inline constexpr int kTplSitParForm = 1735;
inline constexpr int kTplSitParFormAdd = 1736;
inline constexpr int kTplHlasParList = 1738;

// Report templates, named after their report class.
inline constexpr int kRptHlasSablReport = 1726;
inline constexpr int kRptHlasSitReport = 1730;
inline constexpr int kRptSitParReport = 1734;
inline constexpr int kRptHlasParReport = 1739;
