/*
 * Maps a store under which states are held, joins it to its reference record store and takes the
 * find-or-insert lookup policy. One filter makes the node, record store, department and kind of
 * reserve unique together. A delete that starts here registers the store's states as dependants.
 */
#include "stock/reserves/RsZepoStavSklady.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/RsZepoStav.h"
#include "stock/reserves/ZepoDeleteTexts.h"

CRsZepoStavSklady::CRsZepoStavSklady(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("ZepoStavSklady"));
    AddKeyColumn(QStringLiteral("nZepoStavSkladu"), &m_nZepoStavSkladu);
    AddGuidColumn(QStringLiteral("gZepoStavSkladu"), &m_gZepoStavSkladu);
    AddColumn(QStringLiteral("nZepoEvidSkladu"), &m_nZepoEvidSkladu);
    AddColumn(QStringLiteral("IdeRezortu"), &m_strIdeRezortu);
    AddColumn(QStringLiteral("IdeDruhZasob"), &m_strIdeDruhZasob);
    m_pZepoEvidSklady = AddLookup(&m_nZepoEvidSkladu, QStringLiteral("nZepoEvidSkladu"),
                                  std::make_unique<CRsZepoEvidSklady>(pDatabase));
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
}

QString CRsZepoStavSklady::GetDeleteQuestion() const
{
    return ZepoDeleteQuestion(QStringLiteral("Přejete si opravdu odstranit záznam stavu skladu ZEPO,\n"),
                              {"- stavů Zepo\n"});
}

QString CRsZepoStavSklady::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu vymazat záznam ve stavech skladu ZEPO !\n\n");
}

void CRsZepoStavSklady::ClearLookupText()
{
    // The key is a number, so it is reset to kPseudoNullLong where the texts are emptied. These
    // three members are the unique key without its node; a field added to the key belongs here as
    // well.
    m_nZepoEvidSkladu = kPseudoNullLong;
    m_strIdeRezortu.clear();
    m_strIdeDruhZasob.clear();
}

void CRsZepoStavSklady::DefineUniqueKey()
{
    // The four values identify a row only together: one record store and department with two kinds
    // of reserve make two rows, and the same four values in another node make a third.
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddKey(&m_nZepoEvidSkladu, QStringLiteral("nZepoEvidSkladu"));
    unique.AddText(&m_strIdeRezortu, QStringLiteral("IdeRezortu"));
    unique.AddText(&m_strIdeDruhZasob, QStringLiteral("IdeDruhZasob"));
    AddUniqueFilter(unique);
}

void CRsZepoStavSklady::InitForDelete()
{
    CRsBase::InitForDelete();
    if (IsCascadeChild() || !IsDeleteDependants())
        return;
    AddDeleteDependant<CRsZepoStav>(QStringLiteral("nZepoStavSkladu"),
                                    QStringLiteral("ZepoStavSkladyZepoStav_nZepoStavSkladu"));
}
