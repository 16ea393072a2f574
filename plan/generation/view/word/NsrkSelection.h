#pragma once

#include <QString>
#include <functional>

class CRsAnPrj;
class CRsKpObj;
class CTrWizWrdKp;

// The national crisis-response chapters print the measures of the plan's processor that carry the kind's flag,
// narrowed by the chapter's measure group and its performer and cooperator filters.

inline constexpr const char* kNsrkCardFlag = " AND JeKartaNsrk = 'A'";
inline constexpr const char* kCatalogueSheetFlag = " AND JeKatList = 'A'";

// The measure recordset's filter and sort for the chapter; the group is looked up among the own node's groups.
void QelSetNsrkSelection(CRsAnPrj& measures, const CRsKpObj& chapter, const char* flagCondition);

// Opens the selected measures and writes a block for each, every block after the first on a new page; without a
// measure, the text that says so, naming the kind of block and the chapter's filter values.
void QelWriteNsrkBlocks(CTrWizWrdKp& generator, CRsAnPrj& measures, const QString& blockType,
                        const std::function<void()>& writeBlock);
