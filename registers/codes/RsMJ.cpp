/*
 * Binds CRsMJ to table MJ, sets its lookup behaviour and declares its unique key.
 */
#include "registers/codes/RsMJ.h"

namespace {

constexpr int kTextLength = 255;

} // namespace

CRsMJ::CRsMJ(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("MJ"));
    SetKeyMember(&m_nMJ);
    SetKeyColumn(QStringLiteral("nMJ"));
    SetGuidColumn(&m_gMJ, QStringLiteral("gMJ"));
    AddColumn(QStringLiteral("nMJ"), &m_nMJ);
    AddColumn(QStringLiteral("gMJ"), &m_gMJ, kTextLength);
    AddColumn(QStringLiteral("IdeMJ"), &m_strIdeMJ, kTextLength);
    AddColumn(QStringLiteral("NazMJ"), &m_strNazMJ, kTextLength);
    AddColumn(QStringLiteral("KodMJ"), &m_strKodMJ, kTextLength);
    AddColumn(QStringLiteral("JeZruseno"), &m_strJeZruseno, kTextLength);
    AddColumn(QStringLiteral("JeTpkv"), &m_strJeTpkv, kTextLength);
    // The four switches are set one by one here instead of through CCodeListRules: as a lookup, a
    // row may be found or inserted, but is neither owned nor updated by the master.
    SetLookupOwned(false);
    SetLookupFind(true);
    SetLookupUpdate(false);
    SetLookupInsert(true);
}

// Within a node IdeMJ must be unique; NazMJ and KodMJ are not checked by this key.
void CRsMJ::DefineUniqueKey()
{
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddText(&m_strIdeMJ, QStringLiteral("IdeMJ"));
    AddUniqueFilter(unique);
}
