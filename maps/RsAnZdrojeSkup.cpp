/*
 * Maps rows of AnZdrojeSkup to members and can narrow the recordset to one kind of group. The kind
 * filter works in three places that have to agree: the base filter lists rows of that kind,
 * BeforeSave writes it into the row, and the unique key compares by it. CRsAnZdrojeSkupMobily is
 * the same recordset with the filter set in its constructor.
 */
#include "maps/RsAnZdrojeSkup.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "registers/resources/RsAnZdrojeSkupPol.h"

CRsAnZdrojeSkup::CRsAnZdrojeSkup(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnZdrojeSkup"));
    AddKeyColumn(QStringLiteral("nAnZdrojeSkup"), &m_nAnZdrojeSkup);
    AddGuidColumn(QStringLiteral("gAnZdrojeSkup"), &m_gAnZdrojeSkup);
    AddColumn(QStringLiteral("NazAnZdrojeSkup"), &m_strNazAnZdrojeSkup);
    AddColumn(QStringLiteral("KodTypuSkup"), &m_nKodTypuSkup);
}

QString CRsAnZdrojeSkup::GetBaseFilter() const
{
    const QString base = CRsBase::GetBaseFilter();
    if (!HasKindFilter())
        return base;
    // With the kind 4 the added term ends in .KodTypuSkup = 4, joined by AND only when the base
    // class gives a filter of its own.
    const QString kind = GetSourceName() + QStringLiteral(".KodTypuSkup = ") + QString::number(m_nKindFilter);
    return base.isEmpty() ? kind : base + QStringLiteral(" AND ") + kind;
}

QString CRsAnZdrojeSkup::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu skupinu zdrojů odstranit ?");
}

QString CRsAnZdrojeSkup::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání skupiny zdrojů !\n\n");
}

void CRsAnZdrojeSkup::InitForDelete()
{
    CRsBase::InitForDelete();
    AddDeleteDependant<CRsAnZdrojeSkupPol>(QStringLiteral("nAnZdrojeSkup"),
                                           QStringLiteral("AnZdrojeSkupPol_nAnZdrojeSkup"));
}

bool CRsAnZdrojeSkup::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // A different kind that the caller put into the member is overwritten here.
    if (HasKindFilter())
        m_nKodTypuSkup = m_nKindFilter;
    return true;
}

void CRsAnZdrojeSkup::DefineUniqueKey()
{
    CRsBase::DefineUniqueKey();
    CZyrUniqFilter group(this);
    group.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    // A filtered recordset writes its kind into the row, so its rows compare by that kind.
    group.AddKey(HasKindFilter() ? &m_nKindFilter : &m_nKodTypuSkup, QStringLiteral("KodTypuSkup"), true);
    group.AddText(&m_strNazAnZdrojeSkup, QStringLiteral("NazAnZdrojeSkup"));
    AddUniqueFilter(group);
}

CRsAnZdrojeSkupMobily::CRsAnZdrojeSkupMobily(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetKindFilter(kMobileKind);
}
