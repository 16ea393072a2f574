/*
 * Binds a row of AnZdrojePrj to its columns and two lookups, the project and the resource, and
 * hands deletion to DeleteResourceRow with its own question and error text.
 */
#include "registers/resources/RsAnZdrojePrj.h"

#include "registers/resources/ResourceDelete.h"
#include "registers/resources/RsAnZdroje.h"

CRsAnZdrojePrj::CRsAnZdrojePrj(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnZdrojePrj"));
    AddKeyColumn(QStringLiteral("nAnZdrojePrj"), &m_nAnZdrojePrj);
    AddGuidColumn(QStringLiteral("gAnZdrojePrj"), &m_gAnZdrojePrj);
    AddColumn(QStringLiteral("nAnPrjHlv"), &m_nAnPrjHlv);
    AddColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddColumn(QStringLiteral("MnoStavPoc"), &m_dMnoStavPoc);
    CZyrDatabase* database = GetDatabase();
    // Without a database or a class registered for AnPrj the pointer is null and no project lookup
    // is added. m_pAnPrjHlv then stays as it was constructed, so code that uses it has to allow
    // for that.
    if (const CZyrRecordsetClass* projects = database ? database->FindRecordsetClass(QStringLiteral("AnPrj")) : nullptr)
        m_pAnPrjHlv = AddLookup(&m_nAnPrjHlv, QStringLiteral("nAnPrjHlv"), projects->CreateObject(database));
    m_pAnZdroje = AddLookup(&m_nAnZdroje, QStringLiteral("nAnZdroje"), std::make_unique<CRsAnZdroje>(pDatabase));
}

void CRsAnZdrojePrj::Delete()
{
    DeleteResourceRow(*this);
}

QString CRsAnZdrojePrj::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu projekt zdroje odstranit ?");
}

QString CRsAnZdrojePrj::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání projektu zdroje !\n\n");
}
