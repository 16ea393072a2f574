/*
 * Sets up the look of a chapter's table in the constructor.
 */
#include "plan/generation/view/WtKpDoc.h"

#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpObj.h"

CWtKpDoc::CWtKpDoc(CZyrMsWord& word, const CRsKpObj* chapter) : CZyrMsWordTable(word), m_pChapter(chapter)
{
    SetHeaderShading(true);
    SetRepeatHeaderRow();
    // With a null chapter, an unset key or the null marker, no total width is set here.
    if (m_pChapter && ZyrIsSetKey(m_pChapter->m_nTabSirka) && m_pChapter->m_nTabSirka != kNoWidth)
        SetTotalWidth(static_cast<int>(m_pChapter->m_nTabSirka));
    QString font;
    int size = 0;
    word.GetDefaultFont(font, size);
    // A size of 0 or less gives 12 pt.
    SetFontSize(static_cast<float>(size > 0 ? size : kFallbackFontSize));
}
