/*
 * Supplies the column tables and joins that person lists share. AddOsobyColumns walks the given
 * tables, drops the columns that the overview kind or the edition rules out, and adds the rest
 * together with hidden source columns for the composed texts. The JoinOsoby functions prepare the
 * recordset those columns read from: JoinOsobyBasics for the organisation and addresses, the other
 * two for a detail with a row per function or contact. A list needs the joins that match its kind,
 * because the columns refer to tables by alias.
 */
#include "registers/persons/view/addressbook/OsobyListing.h"

#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/RsTypyBranch.h"
#include "product/entity/bases/BaseList.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"

namespace {

// With no application object or no version object the answer is false, so the NotTpkv columns are
// shown.
bool IsTpkvEdition()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    return edition && edition->IsTpkvEdition();
}

// Each column carries one condition: those bound to a kind ignore the edition, and NotTpkv ignores
// the kind.
bool IsShown(EOsobyShown shown, long overviewKind, bool tpkv)
{
    switch (shown) {
    case EOsobyShown::Always:
        return true;
    case EOsobyShown::Contacts:
        return overviewKind == kOverviewContacts;
    case EOsobyShown::Functions:
        return overviewKind == kOverviewFunctions;
    case EOsobyShown::Buildings:
        return overviewKind == kOverviewBuildings;
    case EOsobyShown::NotTpkv:
        return !tpkv;
    }
    // Reached only by a value outside the enumeration; such a column stays hidden.
    return false;
}

using S = EOsobyShown;

// The last two entries leave out the condition and so remain in the TPKV edition, where the others
// disappear. Their Osoby prefix ties them to the person's own row among the joined tables.
constexpr COsobyColumn kClearanceColumns[] = {
    {"JeRaDevi", kCapJeRaDevi, kColumnCentre, 60, S::NotTpkv},
    {"varKodBezpProv", kCapKodBezpProv, kColumnLeft, 140, S::NotTpkv},
    {"IdeBezpOsv", kCapIdeBezpOsv, kColumnLeft, 100, S::NotTpkv},
    {"DatBezpOsvOd", kCapDatBezpOsvOd, kColumnLeft, 90, S::NotTpkv},
    {"DatBezpOsvDo", kCapDatBezpOsvDo, kColumnLeft, 90, S::NotTpkv},
    {"varKodBezpPouc", kCapKodBezpPouc, kColumnLeft, 90, S::NotTpkv},
    {"JeBezpPoucEu", kCapJeBezpPoucEu, kColumnCentre, 90, S::NotTpkv},
    {"JeBezpPoucNato", kCapJeBezpPoucNato, kColumnCentre, 100, S::NotTpkv},
    {"JeBezpOsvCizi", kCapJeBezpOsvCizi, kColumnCentre, 110, S::NotTpkv},
    {"varKodZvlSku", kCapKodZvlSku, kColumnLeft, 100, S::NotTpkv},
    {"IdeZvlUrc", kCapIdeZvlUrc, kColumnLeft, 100, S::NotTpkv},
    {"DatZvlUrcOd", kCapDatZvlUrcOd, kColumnLeft, 90, S::NotTpkv},
    {"DatZvlUrcDo", kCapDatZvlUrcDo, kColumnLeft, 90, S::NotTpkv},
    {"Osoby.w_datupd", CBaseList::kCapDatUpd, kColumnLeft, 120},
    {"Osoby.w_osoupd", CBaseList::kCapOsoUpd, kColumnLeft, 120},
};

// No entry has a condition, so a list that takes this table shows all of it in each kind and
// edition.
constexpr COsobyColumn kUnitPersonColumns[] = {
    {"PoznOsoby", kCapPoznOsoby, kColumnLeft, 150},
    {"OrgKontakt", kCapOrgKontakt, kColumnCentre, 60},
    {"varOsobaAdresaTrv", kCapOsobaAdresaTrv, kColumnLeft, 180},
    {"varOsobaAdresaPrech", kCapOsobaAdresaPrech, kColumnLeft, 180},
    {"JeStatutar", kCapJeStatutar, kColumnCentre, 90},
    {"JeOdpZdrojeProstr", kCapJeOdpZdrojeProstr, kColumnCentre, 90},
};

// The names and addresses the composed texts are made of, fetched but not shown.
constexpr const char* kHiddenColumns[] = {
    "Osoby.Prijmeni",  "Osoby.Jmeno",   "Osoby.TitulPred",   "Osoby.TitulZa",     "AdresyTrv.Ulice",
    "AdresyTrv.Misto", "AdresyTrv.PSC", "AdresyPrech.Ulice", "AdresyPrech.Misto", "AdresyPrech.PSC",
};

// The detail of the class under the relation; two details of a list may share one relation name.
template <typename T> T* FindDetailOf(const CRsOsoby& persons, const QString& relation)
{
    for (const auto& detail : persons.GetDetails()) {
        // Both tests are needed: contacts and functions can be joined under the same name
        // Osoby_nOsoby_Mf, and the name alone could find the wrong class. The detail stays owned
        // by the recordset.
        if (auto* typed = dynamic_cast<T*>(detail.get()); typed && detail->GetRelationName() == relation)
            return typed;
    }
    return nullptr;
}

} // namespace

// The tables have internal linkage; these spans, declared extern in the header, let other sources
// read them without a copy.
const std::span<const COsobyColumn> kOsobyClearanceColumns = kClearanceColumns;
const std::span<const COsobyColumn> kOsobyUnitPersonColumns = kUnitPersonColumns;

void AddOsobyColumns(CZyrListView& list, std::initializer_list<std::span<const COsobyColumn>> tables, long overviewKind)
{
    // The edition is asked once and holds for the whole run over the tables.
    const bool tpkv = IsTpkvEdition();
    for (const std::span<const COsobyColumn>& columns : tables) {
        for (const COsobyColumn& column : columns) {
            if (!IsShown(column.shown, overviewKind, tpkv))
                continue;
            const QString name = QString::fromUtf8(column.column);
            // The prefix is tested first, so a sort text on a computed column would be ignored.
            // For example, varKodBezpProv becomes a computed column, NazOrg with its sort text
            // goes to AddColumnEx, and JeRaDevi to AddColumn.
            if (name.startsWith(QLatin1String("var")))
                list.AddComputedColumn(name, column.captionId, column.align, column.width);
            else if (column.sort)
                list.AddColumnEx(name, column.captionId, column.align, column.width, QString::fromUtf8(column.sort));
            else
                list.AddColumn(name, column.captionId, column.align, column.width);
        }
    }
    // Added for each kind and edition, so a caller must have joined both addresses under AdresyTrv
    // and AdresyPrech.
    for (const char* column : kHiddenColumns)
        list.AddKeyColumn(QString::fromLatin1(column));
}

void AddOsobyClearanceCodes(CZyrListView& list)
{
    // There is no edition test here: the codes are fetched even where the texts made of them are
    // hidden.
    for (const char* column : {"KodBezpProv", "KodBezpPouc", "KodZvlSku"})
        list.AddKeyColumn(QString::fromLatin1(column));
}

// Comes before the steps that extend the organisation or the addresses, such as the joins of
// municipalities and buildings.
void JoinOsobyBasics(CRsOsoby& persons)
{
    persons.Initialize();
    persons.m_pOrg->SetUsed();
    persons.m_pOrg->Initialize();
    persons.JoinAddresses();
}

CRsOsobyFunkce& JoinOsobyFunctions(CRsOsoby& persons, const QString& relation)
{
    // A repeated call returns the existing detail as it is, so the functions are not joined twice
    // under one relation.
    if (auto* joined = FindDetailOf<CRsOsobyFunkce>(persons, relation))
        return *joined;
    // The person recordset takes ownership; the pointer and the returned reference are valid only
    // while it keeps the detail.
    auto* functions =
        persons.AddDetail(QStringLiteral("nOsoby"), relation, std::make_unique<CRsOsobyFunkce>(persons.GetDatabase()));
    functions->Initialize();
    functions->m_pFunkce->SetUsed();
    functions->m_pFunkce->Initialize();
    // The unit is reached through the function, so the function is marked and initialised before
    // it.
    functions->m_pFunkce->m_pOrgStrukt->SetUsed();
    functions->m_pFunkce->m_pOrgStrukt->Initialize();
    return *functions;
}

void JoinOsobyContacts(CRsOsoby& persons)
{
    const QString relation = QStringLiteral("Osoby_nOsoby_Mf");
    // Contacts already joined under this relation are left untouched, which makes a second call
    // harmless.
    if (FindDetailOf<CRsSpoje>(persons, relation))
        return;
    auto* contacts =
        persons.AddDetail(QStringLiteral("nOsoby"), relation, std::make_unique<CRsSpoje>(persons.GetDatabase()));
    contacts->Initialize();
    contacts->m_pTypySpoje->SetUsed();
}
