/*
 * Binds the OsobyVojak table to the record's fields and joins the organisation row that nOrgUvs
 * refers to. The constructor only registers columns, lookup and save policy with the base class,
 * which reads and writes through the registered member addresses. Two free functions turn a rank
 * code into its text and back through the same code list.
 */
#include "registers/persons/RsOsobyVojak.h"

#include "product/core/KodEnums.h"
#include "registers/organisations/RsOrg.h"

CRsOsobyVojak::CRsOsobyVojak(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("OsobyVojak"));
    AddKeyColumn(QStringLiteral("nOsobyVojak"), &m_nOsobyVojak);
    AddGuidColumn(QStringLiteral("gOsobyVojak"), &m_gOsobyVojak);
    AddColumn(QStringLiteral("KodHodnosti"), &m_nKodHodnosti);
    AddColumn(QStringLiteral("CjZprosteni"), &m_strCjZprosteni);
    AddColumn(QStringLiteral("CvoPred"), &m_strCvoPred);
    AddColumn(QStringLiteral("CvoZar"), &m_strCvoZar);
    AddColumn(QStringLiteral("nOrgUvs"), &m_nOrgUvs);
    AddColumn(QStringLiteral("DatPovolani"), &m_datPovolani);
    AddColumn(QStringLiteral("DatZprosteniOd"), &m_datZprosteniOd);
    AddColumn(QStringLiteral("DatZprosteniDo"), &m_datZprosteniDo);
    m_pOrgUvs = AddLookup(&m_nOrgUvs, QStringLiteral("nOrgUvs"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgUvs->SetSourceName(QStringLiteral("OrgUvs"));
    // The person's own row: deleted with him and when replaced, found, updated and inserted from
    // the person's form.
    SetLookupPolicy(EZyrLookupPolicy::OwnedFindOrInsertAndUpdate);
}

QString FormatHodnost(long code)
{
    return CKodHodnosti().CodeListTextAt(code);
}

long FindHodnostByText(const QString& text)
{
    // An empty text is no miss: it gives 0, which FormatHodnost shows as empty again.
    return CKodHodnosti().CodeListIndexOf(text);
}
