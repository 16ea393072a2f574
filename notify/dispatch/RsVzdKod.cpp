/*
 * Maps table VzdKod, which holds two kinds of activation code, and lets one class serve both or
 * just one of them. The kind given at construction narrows the base filter, is stamped on rows
 * before they are written and sets the range in which identifiers are numbered. The two subclasses
 * differ from the base in that fixed kind, and the solution class also in a default.
 */
#include "notify/dispatch/RsVzdKod.h"

#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/platform/values/PseudoNull.h"
#include "measures/RsOpa.h"
#include "notify/NodeKeys.h"
#include "notify/dispatch/KodReseni.h"
#include "registers/resources/RsSkupiny.h"

#include <QScopedValueRollback>

CRsVzdKod::CRsVzdKod(CZyrDatabase* pDatabase) : CRsVzdKod(pDatabase, true, kPseudoNullLong) {}

CRsVzdKod::CRsVzdKod(CZyrDatabase* pDatabase, bool attachLookups) : CRsVzdKod(pDatabase, attachLookups, kPseudoNullLong)
{
}

// The other constructors and both subclasses end up here. The pseudo-null kind means both kinds;
// another value is the one KodVzdKod to filter by and write.
CRsVzdKod::CRsVzdKod(CZyrDatabase* pDatabase, bool attachLookups, long kind) : CZyrDynCreate(pDatabase), m_nKind(kind)
{
    SetDefaultSQL(QStringLiteral("VzdKod"));
    AddKeyColumn(QStringLiteral("nVzdKod"), &m_nVzdKod);
    AddGuidColumn(QStringLiteral("gVzdKod"), &m_gVzdKod);
    AddColumn(QStringLiteral("nAnPrj"), &m_nAnPrj);
    AddColumn(QStringLiteral("nSkupiny"), &m_nSkupiny);
    AddColumn(QStringLiteral("KodVzdKod"), &m_nKodVzdKod);
    AddColumn(QStringLiteral("IdeVzdKod"), &m_strIdeVzdKod);
    AddColumn(QStringLiteral("NazVzdKod"), &m_strNazVzdKod);
    AddColumn(QStringLiteral("TextZpravy"), &m_strTextZpravy);
    AddColumn(QStringLiteral("JeEmail"), &m_strJeEmail);
    AddColumn(QStringLiteral("JeHlavniMobil"), &m_strJeHlavniMobil);
    AddColumn(QStringLiteral("KodReseni"), &m_nKodReseni);
    AddColumn(QStringLiteral("DatZacRes"), &m_dtDatZacRes);
    AddVariable(QStringLiteral("varNazKodReseni"), &m_varNazKodReseni, QStringLiteral("VzdKod.KodReseni"));
    if (attachLookups) {
        m_pAnPrj = AddLookup(&m_nAnPrj, QStringLiteral("nAnPrj"), std::make_unique<CRsOpaKp>(pDatabase));
        m_pSkupiny = AddLookup(&m_nSkupiny, QStringLiteral("nSkupiny"), std::make_unique<CRsSkupiny>(pDatabase));
    }
}

CRsVzdKod::~CRsVzdKod() = default;

QString CRsVzdKod::GetBaseFilter() const
{
    // Built from m_nKind on each call, which is why BeforeSave can lift the kind term by changing
    // that member for a moment.
    return NotifyKindFilter(CRsBase::GetBaseFilter(), GetSourceName(), QStringLiteral("KodVzdKod"), m_nKind);
}

QString CRsVzdKod::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu aktivační kód odstranit ?");
}

QString CRsVzdKod::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání aktivačního kódu !\n\n");
}

void CRsVzdKod::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // A new code starts without a solution kind; CRsVzdKodRes sets its own value afterwards.
    m_nKodReseni = kPseudoNullLong;
}

void CRsVzdKod::ApplyKind()
{
    // Without a fixed kind the row keeps the KodVzdKod it already has.
    if (m_nKind != kPseudoNullLong)
        m_nKodVzdKod = m_nKind;
}

void CRsVzdKod::BeforeWrite()
{
    // The unique key is checked before the save rules run: it must already see the row's kind.
    ApplyKind();
}

bool CRsVzdKod::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    ApplyKind();
    // A row whose kind is unknown belongs to no numbering range, so its identifier stays empty.
    if (m_strIdeVzdKod.isEmpty() && m_nKodVzdKod != kPseudoNullLong) {
        // Each kind is numbered on its own within the node: the condition stands for the base filter, whose kind
        // term is off for the call.
        const QScopedValueRollback noKind(m_nKind, kPseudoNullLong);
        // The kind is passed from the row's m_nKodVzdKod because m_nKind holds the pseudo-null
        // inside this block. The rollback object restores m_nKind when the block ends, even by an
        // exception.
        m_strIdeVzdKod = NotifyNodeKindIdentifier(*this, m_nUzlu, QStringLiteral("KodVzdKod"), m_nKodVzdKod,
                                                  QStringLiteral("IdeVzdKod"), 3);
    }
    return true;
}

void CRsVzdKod::DefineUniqueKey()
{
    // The node and the kind narrow both alternatives without making either apply on their own.
    AddNodeKindIdentifierKey(*this, &m_nUzlu, &m_nKodVzdKod, QStringLiteral("KodVzdKod"), &m_strIdeVzdKod,
                             QStringLiteral("IdeVzdKod"));
    // A second key, on the name: two solutions in one node may not share a name, while a
    // notification and a solution may.
    CZyrUniqFilter name(this);
    name.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    name.AddLong(&m_nKodVzdKod, QStringLiteral("KodVzdKod"), true);
    name.AddText(&m_strNazVzdKod, QStringLiteral("NazVzdKod"));
    AddUniqueFilter(name);
}

void CRsVzdKod::OnRowChanged()
{
    CRsBase::OnRowChanged();
    m_varNazKodReseni.clear();
    if (IsEOF())
        return;
    const QString kind = GetFieldTextByName(QStringLiteral("VzdKod.KodReseni"));
    // An empty code leaves the text cleared, so nothing carries over from the previous row.
    if (!kind.isEmpty())
        m_varNazKodReseni = CKodReseni().CodeListTextAt(TextToLong(kind));
}

void CRsVzdKod::ClearComputedFields()
{
    m_varNazKodReseni.clear();
}

void CRsVzdKod::CalculateFields()
{
    m_varNazKodReseni = CKodReseni().CodeListTextAt(m_nKodReseni);
}

// Both subclasses attach the lookups and fix their kind for the object's lifetime.
CRsVzdKodVyr::CRsVzdKodVyr(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, true, kNotification) {}

CRsVzdKodRes::CRsVzdKodRes(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, true, kSolution) {}

void CRsVzdKodRes::SetDefaultValues()
{
    // Must run first: it sets m_nKodReseni to the pseudo-null and would otherwise wipe out the 0
    // below.
    CRsVzdKod::SetDefaultValues();
    m_nKodReseni = 0;
}
