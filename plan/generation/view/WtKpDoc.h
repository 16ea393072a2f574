#pragma once

#include "framework/office/ZyrMsWordTable.h"

class CRsKpObj;

// A chapter's table: its header row shaded and repeated on every page, the chapter's table width
// when it has one, the office program's default font size in all cells.
class CWtKpDoc : public CZyrMsWordTable
{
public:
    // The integer null marker of the recordsets: the chapter has no table width.
    static constexpr long kNoWidth = 32484;
    static constexpr int kFallbackFontSize = 12;

    // The chapter may be null (a table outside the chapter loop).
    CWtKpDoc(CZyrMsWord& word, const CRsKpObj* chapter);

private:
    const CRsKpObj* m_pChapter;
};
