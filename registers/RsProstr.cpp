/*
 * Binds the members of CRsProstr to table Prostr and joins the type row through nTypuProstr.
 */
#include "registers/RsProstr.h"

#include "app/seed/RsTypy.h"

CRsProstr::CRsProstr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Prostr"));
    SetKeyMember(&m_nProstr);
    SetKeyColumn(QStringLiteral("nProstr"));
    SetGuidColumn(&m_gProstr, QStringLiteral("gProstr"));
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddColumn(QStringLiteral("gProstr"), &m_gProstr, 255);
    AddColumn(QStringLiteral("NazProstr"), &m_strNazProstr, 255);
    AddColumn(QStringLiteral("nTypuProstr"), &m_nTypuProstr);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, 1);
    // The header only forward-declares CRsTypy; make_unique needs the full class, hence the
    // include above.
    m_pTypy = AddLookup(&m_nTypuProstr, QStringLiteral("nTypuProstr"), std::make_unique<CRsTypy>(pDatabase));
}

// m_pTypy does not own its lookup, so it is rechecked once lookups are removed.
void CRsProstr::OnLookupsRemoved()
{
    ClearIfNotLookup(m_pTypy);
}
