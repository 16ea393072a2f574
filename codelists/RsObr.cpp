/*
 * Binds the pictures to their table, with a lookup of the image group. Defaults leave the
 * identifier empty, and the save then fills it in along with a missing extension.
 */
#include "codelists/RsObr.h"

#include "codelists/NodeIdentifier.h"
#include "codelists/RsObrSkup.h"

CRsObr::CRsObr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Obr"));
    AddKeyColumn(QStringLiteral("nObr"), &m_nObr);
    AddGuidColumn(QStringLiteral("gObr"), &m_gObr);
    AddColumn(QStringLiteral("nObrSkup"), &m_nObrSkup);
    AddColumn(QStringLiteral("IdeObr"), &m_strIdeObr);
    // The identifier may be a mere running number, so equal values need not mean the same picture;
    // this rule therefore takes no part in import matching.
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("IdeObr"), {}, EZyrImportMatch::Never);
    SetIdentifierColumn(QStringLiteral("IdeObr"));
    AddColumn(QStringLiteral("NazObr"), &m_strNazObr);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazObr"));
    AddColumn(QStringLiteral("ExtObr"), &m_strExtObr);
    AddColumn(QStringLiteral("DataObr"), &m_DataObr);
    SetHasBinaryData();
    m_pObrSkup = AddLookup(&m_nObrSkup, QStringLiteral("nObrSkup"), std::make_unique<CRsObrSkup>(pDatabase));
}

void CRsObr::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    m_strIdeObr.clear();
}

bool CRsObr::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // An entered identifier is kept; only an empty one is numbered, from the rows of m_nUzlu.
    if (m_strIdeObr.isEmpty())
        m_strIdeObr = NodeAutoIdentifier(*this, m_nUzlu, QStringLiteral("IdeObr"));
    if (m_strExtObr.isEmpty())
        m_strExtObr = QStringLiteral("jpg");
    return true;
}
