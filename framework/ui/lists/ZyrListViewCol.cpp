/*
 * Fills in the declaration of one list column, and narrows what the column is offered for once its
 * cells hold something other than text.
 */
#include "framework/ui/lists/ZyrListViewCol.h"

CZyrListViewInsertCol::CZyrListViewInsertCol(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                             bool bSelectOnly, bool bComputed, bool bRunningTotal,
                                             const QString& addField, const QString& sortExpression)
    : CZyrListViewCol(nCaptionId, QString(), name, nWidth, false), m_eKind(kPlain), m_nFormat(nFormat),
      m_bSelectOnly(bSelectOnly), m_bComputed(bComputed), m_bRunningTotal(bRunningTotal), m_strAddField(addField),
      m_strSortExpression(sortExpression)
{
}

// The expression also goes to the base class as the name, so GetName and GetKeyName agree for this
// kind. m_bComputed is false because the SELECT evaluates the expression.
CZyrListViewInsertCol::CZyrListViewInsertCol(const QString& expression, const QString& alias, int nCaptionId,
                                             int nFormat, int nWidth, bool bSelectOnly, bool bRunningTotal,
                                             const QString& addField, const QString& sortExpression)
    : CZyrListViewCol(nCaptionId, QString(), expression, nWidth, false), m_eKind(kExpression),
      m_strExpression(expression), m_strAlias(alias), m_nFormat(nFormat), m_bSelectOnly(bSelectOnly),
      m_bComputed(false), m_bRunningTotal(bRunningTotal), m_strAddField(addField), m_strSortExpression(sortExpression)
{
}

void CZyrListViewInsertCol::SetContent(EZyrColumnContent content)
{
    m_eContent = content;
    // The two offers are withdrawn here but not given back: a later call with Text leaves them
    // off.
    if (content != EZyrColumnContent::Text) {
        m_bOfferedForFilter = false;
        m_bOfferedForSort = false;
    }
}
