/*
 * Lists the differences between reference and checked data, and opens either side of the selected
 * one. The derived lists differ only in area, templates and columns; AcceptRecord derives joins,
 * filter and sort from the area. OpenDetail and OpenSecondDetail read the selected difference
 * again by its key, settle its area and pass both to OpenReference or OpenChecked. These follow
 * the pairing row to the compared record and open it by a filter, and a custodian's store or means
 * also needs SwitchToCustodian first.
 */
#include "stock/reserves/view/ZepoCheckList.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsEvidSklady.h"
#include "stock/reserves/RsZepoEvidSklady.h"
#include "stock/reserves/RsZepoEvidSkladySpar.h"
#include "stock/reserves/RsZepoKont.h"
#include "stock/reserves/RsZepoMat.h"
#include "stock/reserves/RsZepoMatSpar.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoProstrSpar.h"
#include "stock/reserves/RsZepoStavSpar.h"
#include "stock/reserves/RsZepoUctStavSpar.h"
#include "stock/reserves/view/ZepoRefOpen.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

#include <QStringList>

namespace {

using C = CZyrColumnDecl;

// Needs the node join, which AcceptRecord leaves out for the register area.
constexpr C kNode{.column = "Uzle.NazUzlu", .captionId = kCapNazUzluOchr, .align = kColumnLeft, .width = 200};
constexpr C kGroup{.column = "TypySkup.NazTypu", .captionId = kCapNazSkupKont, .align = kColumnLeft, .width = 240};
constexpr C kKindNumber{
    .column = "ZepoKont.PorZepoKont", .captionId = kCapPorZepoKont, .align = kColumnCentre, .width = 85};
constexpr C kKind{.column = "Typy.NazTypu", .captionId = kCapNazTypuKont, .align = kColumnLeft, .width = 360};
constexpr C kNumber{
    .column = "ZepoKontSpar.PorZepoKontSpar", .captionId = kCapPorZepoKontSpar, .align = kColumnCentre, .width = 85};
constexpr C kKey{.column = "ZepoKontSpar.KlicSpar", .captionId = kCapKlicSpar, .align = kColumnLeft, .width = 200};
constexpr C kReference{.column = "ZepoKontSpar.HodnRef", .captionId = kCapHodnRef, .align = kColumnLeft, .width = 200};
constexpr C kChecked{.column = "ZepoKontSpar.HodnKont", .captionId = kCapHodnKont, .align = kColumnLeft, .width = 200};
constexpr C kDate{.column = "ZepoKont.w_datupd", .captionId = kCapDatKont, .align = kColumnLeft, .width = 120};
// This and the other ZepoUctStavSpar columns need the lookup that AcceptRecord switches on for the
// accounting area and for the list without an area.
constexpr C kCntZepo{
    .column = "ZepoUctStavSpar.CntZepo", .captionId = kCapCntZepo, .align = kColumnCentre, .width = 95};
constexpr C kCntZdroje{
    .column = "ZepoUctStavSpar.CntZdroje", .captionId = kCapCntZdroje, .align = kColumnCentre, .width = 95};
constexpr C kMnoZepo{
    .column = "ZepoUctStavSpar.MnoUctZepo", .captionId = kCapMnoUctZepo, .align = kColumnRight, .width = 90};
constexpr C kMnoZdroje{
    .column = "ZepoUctStavSpar.MnoUctZdroje", .captionId = kCapMnoUctZdroje, .align = kColumnRight, .width = 90};
constexpr C kCenZepo{
    .column = "ZepoUctStavSpar.CenCelkZepo", .captionId = kCapCenCelkZepo, .align = kColumnRight, .width = 100};
constexpr C kCenZdroje{
    .column = "ZepoUctStavSpar.CenCelkZdroje", .captionId = kCapCenCelkZdroje, .align = kColumnRight, .width = 100};

// Serves both the stores and the means, whose differences show the same columns.
constexpr C kStoreColumns[] = {kNode, kKindNumber, kKind, kNumber, kKey, kReference, kChecked, kDate, kGroup};
// Has no node column, because the register list does not join the node table.
constexpr C kRegisterColumns[] = {kKindNumber, kKind, kNumber, kKey, kReference, kChecked, kDate, kGroup};
constexpr C kStateColumns[] = {kNode,    kKindNumber, kKind,    kNumber,    kKey,     kReference, kChecked, kDate,
                               kCntZepo, kCntZdroje,  kMnoZepo, kMnoZdroje, kCenZepo, kCenZdroje, kGroup};
// The group stands right after the node here, since this list mixes areas and the group tells them
// apart.
constexpr C kNodeColumns[] = {kNode, kGroup,   kKindNumber, kKind,    kNumber,    kKey,     kReference, kChecked,
                              kDate, kCntZepo, kCntZdroje,  kMnoZepo, kMnoZdroje, kCenZepo, kCenZdroje};

// Must stay equal to the column text of kGroup, and kNodeColumn to that of kNode: they are used to
// find these columns in the list.
const QString kGroupColumn = QStringLiteral("TypySkup.NazTypu");
const QString kNodeColumn = QStringLiteral("Uzle.NazUzlu");

QString KeyTerm(const QString& column, long key)
{
    // The table name is part of the column text where a list or form takes the filter, for example
    // "ZepoMat.nZepoMat = 15".
    return column + QStringLiteral(" = ") + QString::number(key);
}

// The row of the key into the recordset; false when the key has no value or names no row.
template <typename Rs> bool ReadKey(Rs& rows, long key)
{
    // An unset key is an ordinary case, for example a difference without a pair, and is answered
    // without a query.
    if (!ZyrIsSetKey(key))
        return false;
    rows.InitializeWithoutLookups();
    rows.SetKeyFilter(key);
    return rows.Open() && !rows.IsEOF();
}

// The first row whose GUID column holds the text, which came from another node's data.
template <typename Rs> bool ReadGuid(Rs& rows, const QString& column, const QString& guid)
{
    // An empty GUID must not reach the filter, where it could match rows that have none either.
    if (guid.isEmpty())
        return false;
    rows.InitializeWithoutLookups();
    // The GUID is text, so the condition is built by QelEquals and not by KeyTerm.
    rows.SetFilter(QelEquals(column, guid));
    return rows.Open() && !rows.IsEOF();
}

// The members of a compared account item, each term built from a row that has a value.
template <typename Term> QString StateTerms(CZyrDatabase* db, long accountKey, Term term)
{
    CRsZepoStavSpar members(db);
    members.InitializeWithoutLookups();
    members.SetFilter(KeyTerm(QStringLiteral("nZepoUctStavSpar"), accountKey));
    QStringList terms;
    // The filter above is only text until Open, so testing the key here still keeps an unset one
    // away from the database.
    if (!ZyrIsSetKey(accountKey) || !members.Open())
        return QString();
    // A member for which the term is empty is skipped, so no blank condition gets between two ORs.
    for (; !members.IsEOF(); members.MoveNext())
        if (const QString text = term(members); !text.isEmpty())
            terms << text;
    // Members with the states 12, unset and 15 give "ZepoStav.nZepoStav = 12 OR ZepoStav.nZepoStav
    // = 15". No usable member gives an empty string, which the callers must treat as not found,
    // since an empty filter would restrict nothing.
    return terms.join(QStringLiteral(" OR "));
}

} // namespace

// The span owns no elements; the lists below pass arrays of this file, which live as long as the
// program.
CZepoCheckList::CZepoCheckList(std::optional<EZepoCheckArea> area, int nTemplateId, int nReportId,
                               std::span<const CZyrColumnDecl> columns)
    : m_area(area), m_columns(columns)
{
    SetDetailTemplateId(nTemplateId);
    SetReportTemplateId(nReportId);
}

CZepoCheckEvidSkladyList::CZepoCheckEvidSkladyList()
    : CZepoCheckList(EZepoCheckArea::Stores, kTplZepoCheckEvidSkladyList, kRptZepoCheckEvidSkladyReport, kStoreColumns)
{
}

CZepoCheckMatList::CZepoCheckMatList()
    : CZepoCheckList(EZepoCheckArea::Register, kTplZepoCheckMatList, kRptZepoCheckMatReport, kRegisterColumns)
{
}

CZepoCheckProstrList::CZepoCheckProstrList()
    : CZepoCheckList(EZepoCheckArea::Means, kTplZepoCheckProstrList, kRptZepoCheckProstrReport, kStoreColumns)
{
}

CZepoCheckUctStavList::CZepoCheckUctStavList()
    : CZepoCheckList(EZepoCheckArea::States, kTplZepoCheckUctStavList, kRptZepoCheckUctStavReport, kStateColumns)
{
}

// No area means that the differences of several areas stand in one list, and AreaOf has to find
// the area row by row.
CZepoCheckUzlyList::CZepoCheckUzlyList()
    : CZepoCheckList(std::nullopt, kTplZepoCheckUzlyList, kRptZepoCheckUzlyReport, kNodeColumns)
{
}

bool CZepoCheckList::AcceptRecord(CRsZepoKontSpar& differences)
{
    // The recordset is initialised before its lookups are, and the kinds before their group is
    // joined to them.
    differences.Initialize();
    CRsZepoKont& kinds = *differences.m_pZepoKont;
    kinds.Initialize();
    kinds.SetUsed();
    ZepoJoinCheckKindGroup(kinds);
    const bool register_ = m_area == EZepoCheckArea::Register;
    if (!register_) {
        // The custodian is named by its node's GUID; a list read again keeps the one join.
        CRsUzle* nodes = differences.FindLookupOfClass<CRsUzle>();
        if (!nodes)
            nodes = differences.AddTextLookup(&differences.m_gUzluSpar, QStringLiteral("gUzluSpar"),
                                              std::make_unique<CRsUzle>(differences.GetDatabase()));
        nodes->Initialize();
        nodes->SetUsed();
    }
    // Only the accounting area and the mixed list show counts, quantities and prices, so the other
    // lists do without this join.
    if (!m_area || m_area == EZepoCheckArea::States)
        differences.m_pZepoUctStavSpar->SetUsed();
    // The stores list gets "ZepoKontSpar.nZepoEvidSkladuSpar IS NOT NULL", so the pairing column
    // that is filled decides the area. The mixed list instead keeps the rows whose node has a
    // name.
    const QString condition = m_area ? ZepoCheckAreaPairColumn(*m_area) + QStringLiteral(" IS NOT NULL")
                                     : QStringLiteral("Uzle.NazUzlu IS NOT NULL");
    differences.AddBaseFilter(condition);
    const QString sort = QStringLiteral("TypySkup.NazTypu, ZepoKont.PorZepoKont, ZepoKontSpar.PorZepoKontSpar");
    // The node leads the order wherever it is joined. In the register list the sort would
    // otherwise name a table that is not in the query.
    differences.SetSort(register_ ? sort : QStringLiteral("Uzle.NazUzlu, ") + sort);
    return true;
}

void CZepoCheckList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(m_columns);
}

std::optional<EZepoCheckArea> CZepoCheckList::AreaOf(const CRsZepoKontSpar& difference) const
{
    // A fixed area costs nothing; otherwise the kind's group is read from the database. No result
    // means that the group's name is unknown.
    return m_area ? m_area : ZepoCheckAreaOfKind(m_pSet->GetDatabase(), difference.m_nZepoKont);
}

bool CZepoCheckList::CanOpenDetail()
{
    // With the group column hidden, neither side can be opened.
    return CEntityList::CanOpenDetail() && !IsColumnHidden(kGroupColumn);
}

bool CZepoCheckList::CanOpenSecondDetail()
{
    // Asks the base and not the override above. Outside the register area the node column must be
    // visible as well, because SwitchToCustodian takes the node's name from it.
    return CEntityList::CanOpenDetail() && !IsColumnHidden(kGroupColumn) &&
           (m_area == EZepoCheckArea::Register || !IsColumnHidden(kNodeColumn));
}

bool CZepoCheckList::ReadSelected(CRsZepoKontSpar& difference) const
{
    // Reads the full row by key into a separate recordset, so the list's own position stays where
    // it is.
    return ReadKey(difference, GetCurrentKey());
}

void CZepoCheckList::OpenDetail()
{
    CRsZepoKontSpar difference(m_pSet->GetDatabase());
    // The permission is tested again here, before the database is read, so the method also holds
    // when called directly.
    if (!CanOpenDetail() || !ReadSelected(difference))
        return;
    // A difference whose area cannot be settled opens nothing and gives no message.
    if (const std::optional<EZepoCheckArea> area = AreaOf(difference))
        OpenReference(*area, difference);
}

void CZepoCheckList::OpenSecondDetail()
{
    CRsZepoKontSpar difference(m_pSet->GetDatabase());
    // Same course as OpenDetail, but with the stricter condition of the second detail.
    if (!CanOpenSecondDetail() || !ReadSelected(difference))
        return;
    if (const std::optional<EZepoCheckArea> area = AreaOf(difference))
        OpenChecked(*area, difference);
}

void CZepoCheckList::OpenReference(EZepoCheckArea area, const CRsZepoKontSpar& difference)
{
    CZyrDatabase* db = m_pSet->GetDatabase();
    const QString missing = QStringLiteral("Referenční údaj nebyl nalezen !");
    // The register and means cases only fill in this key and share the ending after the switch. If
    // no pair is read it keeps the pseudo-null, so the one warning there covers a missing pair and
    // a missing reference.
    long means = kPseudoNullLong;
    switch (area) {
    case EZepoCheckArea::Stores: {
        CRsZepoEvidSkladySpar pair(db);
        CRsZepoEvidSklady store(db);
        // The order matters: the store's key comes from the pair, and the second read runs only if
        // the first succeeded.
        if (!ReadKey(pair, difference.m_nZepoEvidSkladuSpar) || !ReadKey(store, pair.m_nZepoEvidSkladu)) {
            ZyrWarn(missing);
            return;
        }
        ZepoCheckOpen(*this, kTplZepoRefEvidSkladyForm,
                      KeyTerm(QStringLiteral("ZepoEvidSklady.nZepoEvidSkladu"), store.m_nZepoEvidSkladu), true, false);
        return;
    }
    case EZepoCheckArea::Register: {
        CRsZepoMatSpar pair(db);
        if (ReadKey(pair, difference.m_nZepoMatSpar))
            means = pair.m_nZepoProstr;
        break;
    }
    case EZepoCheckArea::Means: {
        CRsZepoProstrSpar pair(db);
        if (ReadKey(pair, difference.m_nZepoProstrSpar))
            means = pair.m_nZepoProstr;
        break;
    }
    case EZepoCheckArea::States: {
        // An account item can combine several states, so this case opens a list of them instead of
        // a form.
        const QString states = StateTerms(db, difference.m_nZepoUctStavSpar, [](const CRsZepoStavSpar& member) {
            return ZyrIsSetKey(member.m_nZepoStav) ? KeyTerm(QStringLiteral("ZepoStav.nZepoStav"), member.m_nZepoStav)
                                                   : QString();
        });
        if (states.isEmpty()) {
            ZyrWarn(missing);
            return;
        }
        // Lists are opened with the open flag off, the forms in this class with it on.
        ZepoCheckOpen(*this, kTplZepoImportStavyList, states, false, false);
        return;
    }
    }
    CRsZepoProstr reference(db);
    // Reached by the register and means areas alone; the other two cases have returned by now.
    if (!ReadKey(reference, means)) {
        ZyrWarn(missing);
        return;
    }
    ZepoCheckOpen(*this, kTplZepoRefProstrForm,
                  KeyTerm(QStringLiteral("ZepoProstr.nZepoProstr"), reference.m_nZepoProstr), true, false);
}

void CZepoCheckList::OpenChecked(EZepoCheckArea area, const CRsZepoKontSpar& difference)
{
    CZyrDatabase* db = m_pSet->GetDatabase();
    const QString missing = QStringLiteral("Kontrolovaný údaj nebyl nalezen !");
    switch (area) {
    case EZepoCheckArea::Stores: {
        CRsZepoEvidSkladySpar pair(db);
        CRsEvidSklady store(db);
        // The pair holds the custodian's store by GUID, not by key. The key used in the filter
        // below is that of the row found here.
        if (!ReadKey(pair, difference.m_nZepoEvidSkladuSpar) ||
            !ReadGuid(store, QStringLiteral("EvidSklady.gEvidSkladu"), pair.m_gEvidSkladu)) {
            ZyrWarn(missing);
            return;
        }
        // The switch comes after the store was found, so a failed search leaves the current node
        // unchanged. If the switch fails, it has already warned and nothing opens.
        if (SwitchToCustodian())
            ZepoCheckOpen(*this, kTplEvidSkladyForm,
                          KeyTerm(QStringLiteral("EvidSklady.nEvidSkladu"), store.m_nEvidSkladu), true, true);
        return;
    }
    case EZepoCheckArea::Register: {
        CRsZepoMatSpar pair(db);
        CRsZepoMat material(db);
        // Both sides of a register pair are named by key and belong to no custodian, so there is
        // no GUID search and no node switch.
        if (!ReadKey(pair, difference.m_nZepoMatSpar) || !ReadKey(material, pair.m_nZepoMat)) {
            ZyrWarn(missing);
            return;
        }
        ZepoCheckOpen(*this, kTplZepoRefMatForm, KeyTerm(QStringLiteral("ZepoMat.nZepoMat"), material.m_nZepoMat), true,
                      false);
        return;
    }
    case EZepoCheckArea::Means: {
        CRsZepoProstrSpar pair(db);
        CRsProstr means(db);
        // Works as for the stores: pair by key, means by GUID, then the node switch before the
        // form.
        if (!ReadKey(pair, difference.m_nZepoProstrSpar) ||
            !ReadGuid(means, QStringLiteral("Prostr.gProstr"), pair.m_gProstr)) {
            ZyrWarn(missing);
            return;
        }
        if (SwitchToCustodian())
            ZepoCheckOpen(*this, kTplProstrForm, KeyTerm(QStringLiteral("Prostr.nProstr"), means.m_nProstr), true,
                          true);
        return;
    }
    case EZepoCheckArea::States: {
        // The checked items are known by GUID only, so the filter is built from text conditions.
        // Members without a GUID drop out.
        const QString items = StateTerms(db, difference.m_nZepoUctStavSpar, [](const CRsZepoStavSpar& member) {
            return member.m_gAnZdroje.isEmpty() ? QString()
                                                : QelEquals(QStringLiteral("AnZdroje.gAnZdroje"), member.m_gAnZdroje);
        });
        if (items.isEmpty()) {
            ZyrWarn(missing);
            return;
        }
        // Opened for all nodes, so the items are found without a change of the current node.
        ZepoCheckOpen(*this, kTplEvidUctList, items, false, true);
        return;
    }
    }
}

bool CZepoCheckList::SwitchToCustodian()
{
    CQelParam* param = QelGetParam();
    // Node 0 stands for not found and also covers missing parameters, so param is not null after
    // the test below.
    const long node = param ? param->FindNodeByName(GetSelectedColumnValue(kNodeColumn)) : 0;
    if (node == 0) {
        ZyrWarn(QStringLiteral("Nebyl nalezen uzel v kontrolovaném údaji !"));
        return false;
    }
    // Changes the current node in the shared parameters, not just for this list, and nothing here
    // sets it back.
    param->SetCurNode(node);
    return true;
}
