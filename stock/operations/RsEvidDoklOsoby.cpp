/*
 * Maps the persons named on a document, with the document itself as a lookup over the same
 * nEvidDokl member. The unique filter is built from the node, the document and the personal
 * number, so the name plays no part in finding duplicates.
 */
#include "stock/operations/RsEvidDoklOsoby.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "stock/documents/RsEvidDokl.h"

CRsEvidDoklOsoby::CRsEvidDoklOsoby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("EvidDoklOsoby"));
    AddKeyColumn(QStringLiteral("nEvidDoklOsoby"), &m_nEvidDoklOsoby);
    AddGuidColumn(QStringLiteral("gEvidDoklOsoby"), &m_gEvidDoklOsoby);
    AddColumn(QStringLiteral("nEvidDokl"), &m_nEvidDokl);
    AddColumn(QStringLiteral("PorCisEvidDoklOsoby"), &m_nPorCisEvidDoklOsoby);
    AddColumn(QStringLiteral("NazOrgStrukt1"), &m_strNazOrgStrukt1);
    AddColumn(QStringLiteral("NazOrgStrukt2"), &m_strNazOrgStrukt2);
    AddColumn(QStringLiteral("NazOsoby"), &m_strNazOsoby);
    AddColumn(QStringLiteral("IdeOsoby"), &m_strIdeOsoby);
    AddColumn(QStringLiteral("KodSpoje"), &m_strKodSpoje);
    m_pEvidDokl = AddLookup(&m_nEvidDokl, QStringLiteral("nEvidDokl"), std::make_unique<CRsEvidDokl>(pDatabase));
    // The document an item or a person is exported with does not bring its other rows along.
    m_pEvidDokl->SetMemoItems(false);
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

QString CRsEvidDoklOsoby::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu jeden řádek s údaji o osobě odstranit ?");
}

QString CRsEvidDoklOsoby::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání jednoho řádku s údaji o osobě !\n\n");
}

void CRsEvidDoklOsoby::ClearLookupText()
{
    // Only the personal number is emptied; the other columns keep their values.
    m_strIdeOsoby.clear();
}

void CRsEvidDoklOsoby::DefineUniqueKey()
{
    // Number "12" may stand on two documents but not twice on one. Persons with the same name and
    // different numbers do not collide.
    CZyrUniqFilter person(this);
    person.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    person.AddKey(&m_nEvidDokl, QStringLiteral("nEvidDokl"));
    person.AddText(&m_strIdeOsoby, QStringLiteral("IdeOsoby"));
    AddUniqueFilter(person);
}
