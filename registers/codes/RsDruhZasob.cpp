/*
 * Binds CRsDruhZasob to table DruhZasob, declares its unique key and derives a variant that
 * narrows the base filter to valid rows.
 */
#include "registers/codes/RsDruhZasob.h"

#include "app/core/CodeListRules.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsDruhZasob::CRsDruhZasob(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("DruhZasob"));
    SetKeyMember(&m_nDruhZasob);
    SetKeyColumn(QStringLiteral("nDruhZasob"));
    SetGuidColumn(&m_gDruhZasob, QStringLiteral("gDruhZasob"));
    AddColumn(QStringLiteral("nDruhZasob"), &m_nDruhZasob);
    AddColumn(QStringLiteral("gDruhZasob"), &m_gDruhZasob, kTextLength);
    AddColumn(QStringLiteral("IdeDruhZasob"), &m_strIdeDruhZasob, kTextLength);
    AddColumn(QStringLiteral("NazDruhZasob"), &m_strNazDruhZasob, kTextLength);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, kTextLength);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, kTextLength);
    AddColumn(QStringLiteral("IdeTpkv"), &m_strIdeTpkv, kTextLength);
    CCodeListRules::SetLookupSwitches(*this);
}

// The key is node plus identifier. The same IdeDruhZasob may occur in two nodes, and the name is
// free to repeat.
void CRsDruhZasob::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeDruhZasob, QStringLiteral("IdeDruhZasob"));
    AddUniqueFilter(unique);
}

// The filter is composed at each call, so one set later on the recordset is still combined with
// the valid-rows rule, and the source name is the one in force at that moment.
QString CRsDruhZasobPlatny::GetBaseFilter() const
{
    return CCodeListRules::ValidRowsFilter(CRsDruhZasob::GetBaseFilter(), GetSourceName());
}
