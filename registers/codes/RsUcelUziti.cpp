/*
 * Binds CRsUcelUziti to table UcelUziti, applies the common lookup switches and declares the
 * unique key.
 */
#include "registers/codes/RsUcelUziti.h"

#include "app/core/CodeListRules.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsUcelUziti::CRsUcelUziti(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("UcelUziti"));
    // The key and guid are named twice on purpose: these calls give them their role, and the
    // AddColumn calls below bind them as columns.
    SetKeyMember(&m_nUcelUziti);
    SetKeyColumn(QStringLiteral("nUcelUziti"));
    SetGuidColumn(&m_gUcelUziti, QStringLiteral("gUcelUziti"));
    AddColumn(QStringLiteral("nUcelUziti"), &m_nUcelUziti);
    AddColumn(QStringLiteral("gUcelUziti"), &m_gUcelUziti, kTextLength);
    AddColumn(QStringLiteral("IdeUcelUziti"), &m_strIdeUcelUziti, kTextLength);
    AddColumn(QStringLiteral("NazUcelUziti"), &m_strNazUcelUziti, kTextLength);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, kTextLength);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, kTextLength);
    AddColumn(QStringLiteral("IdeTpkv"), &m_strIdeTpkv, kTextLength);
    CCodeListRules::SetLookupSwitches(*this);
}

// IdeUcelUziti is unique within the node, cancelled rows included, because JeZruseno is not in the
// key. The same identifier in another node is allowed.
void CRsUcelUziti::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeUcelUziti, QStringLiteral("IdeUcelUziti"));
    AddUniqueFilter(unique);
}
