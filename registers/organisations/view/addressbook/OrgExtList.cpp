/*
 * Fills and drives the list of organisations, whose content depends on an overview kind and an
 * optional activity, both settled when the list is constructed. AcceptRecord builds the query for
 * them by switching on the lookups and attaching contact or building details, and DefineColumns
 * picks from one static table the columns that fit the same kind, the edition and the catalogue
 * flag. The two must agree, because column names refer to source names that AcceptRecord assigns.
 * ShowInMap works apart from the list's own recordset: it reads the chosen organisations again by
 * key and hands their map objects to the map command.
 */
#include "registers/organisations/view/addressbook/OrgExtList.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/bases/BaseForm.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace {

constexpr int kQryOrgExt = 1238;
// Common start of each sort order here; the contacts overview appends its own terms to it.
const QString kBaseSort = QStringLiteral("Org.nUzlu, NazOrg");

// When a column of the address book is shown: by overview kind, edition and field-catalogue mode.
enum class EShown
{
    Always,
    Buildings,
    Contacts,
    Pklt,
    NoPklt,
    NoTpkv,
    NoTpkvPklt,
    Catalogue,
    CatalogueNotContacts,
};

// One row of the column table: the declaration, the condition for showing it and, where set, an
// explicit sort expression. Fields left out of an initialiser take the defaults, so a plain row is
// shown in every overview and has no sort text.
struct SOrgColumn
{
    CZyrColumnDecl column;
    EShown shown = EShown::Always;
    const char* sort = nullptr;
};

constexpr int kCapDocPopOrg = 5002;

// Columns are added in the order of this table. A dotted name needs its prefix to match a source
// name used in the query: Nuts3, Nuts4 and OrgBud are set in AcceptRecord, so renaming one there
// means renaming it here too.
constexpr SOrgColumn kColumns[] = {
    {{.column = "NazOrg", .captionId = kCapNazOrg, .width = 200}},
    {{.column = "IdeOrg", .captionId = kCapIdeOrg, .width = 70}},
    {{.column = "varOrgAdresa", .captionId = kCapOrgAdresa, .width = 180, .computed = true}},
    {{.column = "OrgBud.IdeBudovy", .captionId = kCapIdeBudovySidla, .width = 85}, EShown::Buildings},
    {{.column = "OrgBud.NazBudovy", .captionId = kCapNazBudovySidla, .width = 200}, EShown::Buildings},
    {{.column = "PorCisSpoje", .captionId = kCapPorCisSpoje, .align = kColumnCentre, .width = 60}, EShown::Contacts},
    {{.column = "Typy.NazTypu", .captionId = kCapNazTypuSpoje, .width = 80}, EShown::Contacts},
    {{.column = "KodSpoje", .captionId = kCapKodSpoje, .width = 125}, EShown::Contacts},
    {{.column = "PopisSpoje", .captionId = kCapPopisSpoje, .width = 125}, EShown::Contacts},
    {{.column = "JeHlavni", .captionId = kCapJeHlavni, .align = kColumnCentre, .width = 50}, EShown::Contacts},
    {{.column = "JeKrizovy", .captionId = kCapJeKrizovy, .align = kColumnCentre, .width = 70}, EShown::Contacts},
    {{.column = "NazCinnosti", .captionId = kCapNazCinnosti, .width = 200}},
    {{.column = "JePrimRiz", .captionId = kCapJePrimRiz, .width = 80}, EShown::Pklt},
    {{.column = "JeOstPrimRiz", .captionId = kCapJeOstPrimRiz, .width = 80}, EShown::Pklt},
    {{.column = "JeOrgSlSt", .captionId = kCapJeOrgSlSt, .width = 80}, EShown::Pklt},
    {{.column = "JeUrcVzdZar", .captionId = kCapJeUrcVzdZar, .width = 80}, EShown::Pklt},
    {{.column = "UzivRozlis", .captionId = kCapUzivRozlis, .width = 100}},
    {{.column = "Ico", .captionId = kCapIco, .width = 100}},
    {{.column = "Dic", .captionId = kCapDic, .width = 100}},
    {{.column = "RedIzo", .captionId = kCapRedIzo, .width = 100}, EShown::NoTpkvPklt},
    {{.column = "Orp.NazOrp", .captionId = kCapOrpSidla, .width = 160},
     EShown::NoTpkv,
     "Orp.NazOrp, Adresy.Misto, Adresy.Ulice"},
    {{.column = "Nuts4.NazCzNuts", .captionId = kCapOkresSidla, .width = 140}, EShown::NoTpkv},
    {{.column = "Nuts3.NazCzNuts", .captionId = kCapKrajSidla, .width = 140}, EShown::NoTpkv},
    {{.column = "Adresy.Misto", .captionId = kCapMistoSidla, .width = 120}},
    {{.column = "Adresy.PSC", .captionId = kCapPscSidla, .width = 70}},
    {{.column = "Adresy.Ulice", .captionId = kCapUliceSidla, .width = 100}},
    {{.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80}},
    {{.column = "IdeShp", .captionId = kCapIdeShp, .width = 100}},
    {{.column = "NazShp", .captionId = kCapNazShpBod, .width = 200}},
    {{.column = "JeSubjHM", .captionId = kCapJeSubjHM, .width = 80}, EShown::NoPklt},
    {{.column = "JeSubjND", .captionId = kCapJeSubjND, .width = 80}, EShown::NoPklt},
    {{.column = "JeSubjMD", .captionId = kCapJeSubjMD, .width = 80}, EShown::NoPklt},
    {{.column = "JeOchrOrg", .captionId = kCapJeOchrOrg, .width = 80}, EShown::NoPklt},
    {{.column = "JeVlastVle", .captionId = kCapJeVlastVle, .width = 80}, EShown::NoPklt},
    {{.column = "Org.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120}},
    {{.column = "Org.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120}},
    {{.column = "nDocPopOrg", .captionId = kCapDocPopOrg, .width = 450, .content = EZyrColumnContent::DocumentText},
     EShown::Catalogue},
    {{.column = "varTelHlv", .captionId = kCapTelHlv, .width = 100, .computed = true}, EShown::CatalogueNotContacts},
    {{.column = "varFaxHlv", .captionId = kCapFaxHlv, .width = 100, .computed = true}, EShown::CatalogueNotContacts},
    {{.column = "varEmailHlv", .captionId = kCapEmailHlv, .width = 100, .computed = true},
     EShown::CatalogueNotContacts},
    {{.column = "varWWWHlv", .captionId = kCapWWWHlv, .width = 100, .computed = true}, EShown::CatalogueNotContacts},
    {{.column = "varMobHlv", .captionId = kCapMobHlv, .width = 100, .computed = true}, EShown::CatalogueNotContacts},
    {{.column = "varDatSchrHlv", .captionId = kCapDatSchrHlv, .width = 100, .computed = true},
     EShown::CatalogueNotContacts},
    {{.column = "varKontakt1", .captionId = kCapKontakt1, .width = 200, .computed = true},
     EShown::CatalogueNotContacts},
    {{.column = "varKontakt2", .captionId = kCapKontakt2, .width = 200, .computed = true},
     EShown::CatalogueNotContacts},
    {{.column = "varKontakt3", .captionId = kCapKontakt3, .width = 200, .computed = true},
     EShown::CatalogueNotContacts},
};

} // namespace

// A negative activity in the context is raised to 0, which AcceptRecord takes as no activity
// filter.
COrgExtList::COrgExtList()
    : m_nOverviewKind(GetContext().OverviewKind), m_nActivity(std::max(0L, GetContext().CurCinnosti))
{
    SetNewTemplateId(kTplOrgExtFormAdd);
    SetDetailTemplateId(kTplOrgExtForm);
    SetSearchTemplateId(kQryOrgExt);
    SetReportTemplateId(kRptOrgExtReport);
}

// Delegates first, so the template ids and the activity still come from the default constructor;
// only the kind taken from the context is replaced.
COrgExtList::COrgExtList(long overviewKind) : COrgExtList()
{
    m_nOverviewKind = overviewKind;
}

// Gives each overview kind its own text, since the kinds show different columns. The number is
// padded with zeros to at least three digits: kind 2 gives "002".
QString COrgExtList::GetSettingsVersion()
{
    return QStringLiteral("%1").arg(m_nOverviewKind, 3, 10, QLatin1Char('0'));
}

// Configures the recordset before it is read. It can run more than once on the same object, so
// details are looked up by relation name before being added, while filters and sorts are set after
// Initialize.
bool COrgExtList::AcceptRecord(CRsOrg& org)
{
    org.Initialize();
    org.m_pTypyDopravy->SetUsed();
    org.m_pTypyDopravy->Initialize();
    org.PrepareAddressText();
    CRsAdresy& seat = *org.m_pAdresy;
    CRsOrp& municipality = *seat.m_pOrp;
    municipality.SetUsed();
    municipality.Initialize();
    // The region and the district are both CzNuts lookups, so each needs its own source name to be
    // told apart in one query; the columns Nuts3.NazCzNuts and Nuts4.NazCzNuts rely on these
    // names.
    municipality.m_pCzNuts3->SetSourceName(QStringLiteral("Nuts3"));
    municipality.m_pCzNuts3->SetUsed();
    municipality.m_pCzNuts4->SetSourceName(QStringLiteral("Nuts4"));
    municipality.m_pCzNuts4->SetUsed();
    org.m_pCinnosti->SetUsed();
    org.m_pCinnosti->Initialize();
    org.m_pShp->SetUsed();
    org.m_pShp->Initialize();
    org.SetSort(kBaseSort);
    // The term is added only for a positive activity; with 5 it compares Org.nCinnosti with 5,
    // with 0 organisations of every activity stay in.
    if (m_nActivity > 0)
        org.AddFilter(SqlKeyTerm(QStringLiteral("Org.nCinnosti"), QLatin1StringView("="), m_nActivity));
    if (m_nOverviewKind == kKindContacts) {
        const QString relation = QStringLiteral("Org_nOrg_Mf");
        // A reload runs here again on the same recordset: the detail is attached once.
        auto* contacts = static_cast<CRsSpoje*>(org.FindDetail(relation));
        // The cast above is unchecked, so nothing but a CRsSpoje may be attached under this
        // relation name.
        if (!contacts)
            contacts = org.AddDetail(QStringLiteral("nOrg"), relation, std::make_unique<CRsSpoje>(org.GetDatabase()));
        contacts->Initialize();
        contacts->m_pTypySpoje->SetUsed();
        // Replaces the base sort set earlier, keeping an organisation's contacts together and
        // ordering them by number, then by the name of their type.
        org.SetSort(kBaseSort + QStringLiteral(", PorCisSpoje, Typy.NazTypu"));
    } else if (m_nOverviewKind == kKindBuildings) {
        const QString alias = QStringLiteral("AdresyBud");
        const QString relation = QStringLiteral("AdresyBud_Org_Mf");
        // The building detail hangs on the address detail created in this same block, so finding
        // the outer relation means that the inner one was already dealt with.
        if (!seat.FindDetail(relation)) {
            // The other addresses with the seat's place, postcode and street: those of buildings.
            const QString source = seat.GetSourceName();
            // The seat address matches itself on place, postcode and street, so the differing
            // address type is what keeps it out of the joined rows. The alias in this text must
            // equal the source name given to the detail below.
            const QString join = CRsAdresy::SameAddressJoin(alias, source) + QStringLiteral(" AND ") + alias +
                                 QStringLiteral(".nTypuAdresy <> ") + source + QStringLiteral(".nTypuAdresy");
            auto* others = seat.AddDetailNamed(join, relation, std::make_unique<CRsAdresy>(org.GetDatabase()));
            others->InitializeWithoutLookups();
            others->SetSourceName(alias);
            // The buildings are a table of a module above this one.
            if (std::unique_ptr<CZyrRecordset> rows =
                    ZyrCreateRecordsetOfClass(QStringLiteral("CRsBudovy"), org.GetDatabase())) {
                // Joined through the matching address, not through the organisation: a building
                // appears because it shares the seat's address. The OrgBud name is what the two
                // building columns refer to.
                auto* buildings =
                    others->AddDetail(QStringLiteral("nAdresy"), QStringLiteral("OrgBud_nAdresy_Mf"), std::move(rows));
                buildings->InitializeWithoutLookups();
                buildings->SetSourceName(QStringLiteral("OrgBud"));
            }
        }
    }
    // Same flag that lets DefineColumns add the catalogue columns, so the main contacts and
    // contact persons are prepared only when it is set.
    if (GetExtraColumnsFlag()) {
        org.PrepareContacts();
        org.PrepareContactPersons();
    }
    return true;
}

void COrgExtList::DefineColumns()
{
    CEntityList::DefineColumns();
    const bool pklt = IsPkltEdition();
    const bool tpkv = IsTpkvEdition();
    const bool catalogue = GetExtraColumnsFlag();
    const auto shown = [&](EShown when) {
        switch (when) {
        case EShown::Always:
            return true;
        case EShown::Buildings:
            return m_nOverviewKind == kKindBuildings;
        case EShown::Contacts:
            return m_nOverviewKind == kKindContacts;
        case EShown::Pklt:
            return pklt;
        case EShown::NoPklt:
            return !pklt;
        case EShown::NoTpkv:
            return !tpkv;
        case EShown::NoTpkvPklt:
            return !tpkv && pklt;
        case EShown::Catalogue:
            return catalogue;
        case EShown::CatalogueNotContacts:
            return catalogue && m_nOverviewKind != kKindContacts;
        }
        // Reached only by a value outside the enumeration; such a column stays hidden.
        return false;
    };
    for (const SOrgColumn& c : kColumns) {
        if (!shown(c.shown))
            continue;
        const QString name = QString::fromUtf8(c.column.column);
        // The sort text is tested first, so a row that has one is added through AddColumnEx and
        // its computed and content settings are not used. Orp.NazOrp is such a row: it sorts by
        // municipality, then place, then street.
        if (c.sort) {
            AddColumnEx(name, c.column.captionId, c.column.align, c.column.width, QString::fromUtf8(c.sort));
        } else if (c.column.computed) {
            AddComputedColumn(name, c.column.captionId, c.column.align, c.column.width);
        } else {
            AddColumn(name, c.column.captionId, c.column.align, c.column.width)->SetContent(c.column.content);
        }
    }
    AddKeyColumn(QStringLiteral("gOrg"));
}

bool COrgExtList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    ShowInMap();
    return true;
}

// Enables the map command only while the current row has a set key, the same test with which
// ShowInMap begins.
bool COrgExtList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    cmdUI.Enable(ZyrIsSetKey(GetCurrentKey()));
    return true;
}

// The current row decides whether the map opens at all: it must be readable, have a map object and
// have coordinates. Other selected rows are not tested for coordinates.
void COrgExtList::ShowInMap()
{
    const long key = GetCurrentKey();
    if (!ZyrIsSetKey(key) || !GetRecordset())
        return;
    CZyrDatabase* db = GetRecordset()->GetDatabase();
    // The organisation of a key with its map object; false when it cannot be read.
    const auto read = [](CRsOrg& org, long orgKey) {
        org.Initialize();
        // The map object lookup must be in use before opening, because the coordinate flag is read
        // from it below.
        org.m_pShp->SetUsed();
        org.SetKeyFilter(orgKey);
        return org.Open() && !org.IsEOF();
    };
    CRsOrg current(db);
    if (!read(current, key))
        return;
    if (!ZyrIsSetKey(current.m_nShp)) {
        ZyrWarn(QStringLiteral("U organizace nebyl zadán název mapového objektu!"));
        return;
    }
    if (current.m_pShp->m_strJeXY != u"A") {
        ZyrWarn(QStringLiteral("Mapový objekt nemá souřadnice!"));
        return;
    }
    QelGetParam()->SetMapObjKind(0);
    QelGetParam()->SetMapObjId(current.m_nShp);
    CQelShowInMapParam request;
    QModelIndexList selected = selectionModel()->selectedRows();
    // With no row or one row selected, the current organisation alone makes the filter: map object
    // 57 gives "Org.nShp = 57". With more rows the filter keeps a % and the keys travel in a
    // separate list.
    if (selected.size() <= 1) {
        request.m_strFilter = QStringLiteral("Org.nShp = ") + QString::number(current.m_nShp);
    } else {
        request.m_strFilter = QStringLiteral("Org.nShp = %");
        request.m_pSourceList = this;
        request.m_keys.emplace();
        // Qt does not promise selected rows in row order, so they are sorted to make the keys
        // follow the list from top to bottom.
        std::sort(selected.begin(), selected.end(),
                  [](const QModelIndex& a, const QModelIndex& b) { return a.row() < b.row(); });
        for (const QModelIndex& index : selected) {
            CRsOrg org(db);
            // One selected row that cannot be read ends the whole command without opening the map,
            // whereas a row that merely lacks a map object is skipped. Organisations sharing a map
            // object add its key repeatedly.
            if (!read(org, GetRowKey(index.row())))
                return;
            if (ZyrIsSetKey(org.m_nShp))
                request.m_keys->push_back(org.m_nShp);
        }
    }
    OpenDocument(kCmdShowDataInMap, &request);
}
