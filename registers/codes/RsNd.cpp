/*
 * Binds CRsNd to table Nd, joins the department through nRezortu and declares the unique key.
 */
#include "registers/codes/RsNd.h"

#include "app/core/CodeListRules.h"
#include "registers/codes/RsRezorty.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsNd::CRsNd(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Nd"));
    SetKeyMember(&m_nNd);
    SetKeyColumn(QStringLiteral("nNd"));
    SetGuidColumn(&m_gNd, QStringLiteral("gNd"));
    AddColumn(QStringLiteral("nNd"), &m_nNd);
    AddColumn(QStringLiteral("gNd"), &m_gNd, kTextLength);
    AddColumn(QStringLiteral("IdeNd"), &m_strIdeNd, kTextLength);
    AddColumn(QStringLiteral("NazNd"), &m_strNazNd, kTextLength);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, kTextLength);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, kTextLength);
    AddColumn(QStringLiteral("IdeTpkv"), &m_strIdeTpkv, kTextLength);
    AddColumn(QStringLiteral("nRezortu"), &m_nRezortu);
    // AddLookup takes ownership of the new recordset; m_pRezorty is only a way to reach it.
    m_pRezorty = AddLookup(&m_nRezortu, QStringLiteral("nRezortu"), std::make_unique<CRsRezorty>(pDatabase));
    CCodeListRules::SetLookupSwitches(*this);
}

// nRezortu is not in the key, so one IdeNd cannot be used twice in a node even under two different
// departments.
void CRsNd::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeNd, QStringLiteral("IdeNd"));
    AddUniqueFilter(unique);
}

// Once the lookups are removed, m_pRezorty could point to a destroyed recordset, so it is checked
// here.
void CRsNd::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pRezorty);
}
