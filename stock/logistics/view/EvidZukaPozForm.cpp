#include "stock/logistics/view/EvidZukaPozForm.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/QelControlIds.h"
#include "product/core/QelTemplateIds.h"
#include "product/core/RsSoub.h"
#include "product/core/RsTypy.h"
#include "product/entity/CodeListCb.h"
#include "product/entity/QelEditMemberDates.h"
#include "product/entity/QelField.h"
#include "product/entity/QelNodeScope.h"
#include "product/entity/QelReadOnlyMember.h"
#include "registers/codes/RsMJ.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "stock/logistics/view/EvidDoklOsobyList.h"
#include "stock/logistics/view/EvidZukaBodyList.h"
#include "stock/logistics/view/LogisticsCb.h"
#include "stock/logistics/view/LogisticsControlIds.h"
#include "stock/operations/RsEvidDoklOsoby.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockBt.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockCb.h"
#include "stock/view/StockControlIds.h"
#include "stock/view/StockEd.h"
#include "stock/view/StockFormParts.h"
#include "stock/view/StockTemplateIds.h"

namespace {

using L = EZyrControlLink;
using R = EZyrResize;

const SEvidZukaFormKind kKind{
    .pdfPrefix = "Požadavek OSS ",
    .pdfQuestion = "Přejete si opravdu odstranit pdf dokument z požadavku OSS '",
};

constexpr int kRequestTab = 0;
constexpr int kPersonsTab = 1;
constexpr int kItemsTab = 2;

// The check box whose click saves the request and marks it complete.
QWidget* CompleteField(const CZyrControlDecl& declaration)
{
    auto* button = new CJeStavAktBt;
    button->setText(declaration.label);
    return button;
}

CZyrControlDecl Button(int id, const char* label, int row)
{
    return {.id = id, .field = ZyrCommandButtonField, .label = label, .row = row, .resize = R::RightMove};
}

// The person pickers open their list themselves: the person fields have no lookup of their own.
CZyrControlDecl PersonPicker(int id, int edit)
{
    return {.id = id, .field = ZyrCommandButtonField, .label = "...", .row = edit, .resize = R::RightMove};
}

CZyrControlDecl Picker(int id, int edit)
{
    return {
        .id = id, .field = ZyrCommandButtonField, .label = "...", .row = edit, .resize = R::RightMove, .picks = edit};
}

CZyrControlDecl Plain(int id, const char* column, const char* label = "", int row = 0)
{
    return {.id = id,
            .field = ZyrEditField,
            .column = column,
            .label = label,
            .row = row,
            .resize = row ? R::RightMove : R::Right};
}

// A field that its master refills or clears.
CZyrControlDecl Following(CZyrControlDecl control, int master, L link)
{
    control.follows = master;
    control.link = link;
    return control;
}

std::vector<CZyrControlDecl> OnTab(int tab, std::vector<CZyrControlDecl> controls)
{
    for (CZyrControlDecl& control : controls)
        control.tab = tab;
    return controls;
}

std::vector<CZyrControlDecl> Request()
{
    return {
        {.id = kIdeEvidDokl,
         .field = QelField<QE::IdeEvidDokl>,
         .column = "IdeEvidDokl",
         .label = "Ident. požad. OSS:"},
        {.id = kDatEvidDokl,
         .field = ZyrDateField,
         .column = "DatEvidDokl",
         .label = "Datum pož. OSS:",
         .row = kIdeEvidDokl,
         .resize = R::RightMove},
        Plain(kCisloJednaci, "CisloJednaci", "Číslo jednací ZUKA:"),
        {.id = kCisloJednaci2,
         .field = ZyrEditField,
         .column = "CisloJednaci2",
         .label = "Číslo jednací OSS:",
         .required = kCapCisloJednaciOss,
         .resize = R::Right},
        {.id = kKodPoz, .field = QelField<QL::KodPoz>, .column = "KodPoz", .label = "Stav požadavku:"},
        {.id = kJeStavAktDokl,
         .field = CompleteField,
         .column = "JeStavAkt",
         .label = "Je úplný?",
         .row = kKodPoz,
         .resize = R::RightMove},
        {.id = kNazOrgOss, .field = QelField<QS::NazOrgOss>, .column = "NazOrg1", .label = "OSS:", .resize = R::Right},
        Button(kOssVice, "O OSS více", kNazOrgOss),
        {.id = kNazOrgOjOss,
         .field = QelField<QS::NazOrgOjOss>,
         .column = "NazOrgStrukt1",
         .label = "OJ OSS:",
         .follows = kNazOrgOss,
         .link = L::Linked,
         .resize = R::Right},
        Button(kOjOssVice, "O OJ OSS více", kNazOrgOjOss),
        Following(Plain(kUlice1, "Ulice1", "Adresa:"), kNazOrgOss, L::Linked),
        Following(Plain(kPSC1, "PSC1"), kNazOrgOss, L::Linked),
        Following(Plain(kMisto1, "Misto1", "", kPSC1), kNazOrgOss, L::Linked),
        Plain(kPozn, "Pozn", "Poznámka:"),
        {.id = kDatZacDokl, .field = QelField<QE::DatZac>, .column = "DatZac", .label = "Datum od:"},
        {.id = kDatZacHod,
         .field = QelField<QE::DatZacHod>,
         .column = "DatZac",
         .label = "Čas od:",
         .row = kDatZacDokl,
         .resize = R::RightMove},
        {.id = kDatKonDokl, .field = QelField<QE::DatKon>, .column = "DatKon", .label = "Datum do:"},
        {.id = kDatKonHodDokl,
         .field = QelField<QE::DatKonHod>,
         .column = "DatKon",
         .label = "Čas do:",
         .row = kDatKonDokl,
         .resize = R::RightMove},
    };
}

// The receiving branch with its organisation, address and contact person, and the department's manager.
std::vector<CZyrControlDecl> Branch()
{
    const auto fromBranch = [](CZyrControlDecl control) { return Following(control, kNazOrgStruktPob, L::Linked); };
    return {
        {.id = kNazOrgStruktPob,
         .field = QelField<QS::NazOrgStruktPob>,
         .column = "NazOrgStrukt2",
         .label = "Pobočka:",
         .resize = R::Right},
        Button(kPobVice, "O pob. více", kNazOrgStruktPob),
        fromBranch({.id = kNazOrg2,
                    .field = QelShownOnlyMember<QE::NazOrg2>,
                    .column = "NazOrg2",
                    .label = "Organ. pob.:",
                    .resize = R::Right}),
        Button(kOrgPobVice, "O org. pob. více", kNazOrg2),
        fromBranch(Plain(kUlice2, "Ulice2", "Adresa:")),
        fromBranch(Plain(kPSC2, "PSC2")),
        fromBranch(Plain(kMisto2, "Misto2", "", kPSC2)),
        {.id = kNazOsoby2,
         .field = QelField<QE::NazOsoby2>,
         .column = "NazOsoby2",
         .label = "Osoba pob.:",
         .resize = R::Right},
        PersonPicker(kPickNazOsoby2, kNazOsoby2),
        Button(kOsoba2Vice, "O osobě více", kNazOsoby2),
        Plain(kIdeOsoby2, "IdeOsoby2", "Ident. osoby:"),
        Plain(kKodSpoje2, "KodSpoje2", "", kIdeOsoby2),
        Plain(kNazFunkce2, "NazFunkce2", "Funkce:"),
        {.id = kNazOsoby3,
         .field = QelField<QE::NazOsoby3>,
         .column = "NazOsoby3",
         .label = "Manažer:",
         .resize = R::Right},
        PersonPicker(kPickNazOsoby3, kNazOsoby3),
        Button(kOsoba3Vice, "O manažeru více", kNazOsoby3),
        Plain(kIdeOsoby3, "IdeOsoby3", "Ident. manažera:"),
        Plain(kKodSpoje3, "KodSpoje3", "", kIdeOsoby3),
        Plain(kNazFunkce3, "NazFunkce3", "Funkce manažera:"),
    };
}

// The current authorised person above the list of all of them.
std::vector<CZyrControlDecl> Persons()
{
    return {
        {.id = kNazOrgStruktPov1,
         .field = QelField<QS::NazOrgStruktPov1>,
         .column = "EvidDoklOsoby.NazOrgStrukt1",
         .label = "OJ pov. osob:",
         .resize = R::Right},
        {.id = kNazOrgStruktPov2,
         .field = QelField<QS::NazOrgStruktPov2>,
         .column = "EvidDoklOsoby.NazOrgStrukt2",
         .label = "OJ2 pov. osob:",
         .resize = R::Right},
        {.id = kNazOsobyPov,
         .field = QelField<QE::NazOsobyPov>,
         .column = "EvidDoklOsoby.NazOsoby",
         .label = "Pověř. osoba:",
         .resize = R::Right},
        PersonPicker(kPickNazOsobyPov, kNazOsobyPov),
        Button(kOsobaPovVice, "O osobě více", kNazOsobyPov),
        Plain(kIdeOsobyPov, "EvidDoklOsoby.IdeOsoby", "", kNazOsobyPov),
        {.id = kPorCisOsobyPov,
         .field = ZyrLongField,
         .column = "EvidDoklOsoby.PorCisEvidDoklOsoby",
         .label = "Poř. os.:"},
        Button(kNovaOsobaPov, "Nová pov. osoba", kPorCisOsobyPov),
        Plain(kKodSpojePov, "EvidDoklOsoby.KodSpoje", "Spojení:"),
        {.id = kEvidDoklOsobyPlace, .field = ZyrListPlaceField, .resize = R::BottomRight},
    };
}

// The current item above the list of all of them.
std::vector<CZyrControlDecl> Items()
{
    return {
        {.id = kNazProstr,
         .field = QelField<QE::NazPozProstr>,
         .column = "Prostr.NazProstr",
         .label = "Název prostředku:",
         .resize = R::Right},
        Picker(kPickProstr, kNazProstr),
        {.id = kProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O prostředku více",
         .row = kNazProstr,
         .resize = R::RightMove,
         .more = {.templateId = kTplProstrForm, .field = kNazProstr, .itsNode = true}},
        {.id = kTypProstr,
         .field = QelField<QE::NazTypu>,
         .column = "Typy.NazTypu",
         .label = "Typ prostředku:",
         .resize = R::Right},
        {.id = kMnoPol, .field = QelField<QE::Mno>, .column = "EvidDoklPol.Mno", .label = "Množství:"},
        {.id = kIdeMJ,
         .field = QelField<QE::IdeMJ>,
         .column = "MJ.IdeMJ",
         .label = "MJ:",
         .row = kMnoPol,
         .resize = R::RightMove},
        {.id = kIdeAnZdroje,
         .field = QelField<QE::IdeAnZdrojeProstrZuka>,
         .column = "AnZdroje.IdeAnZdroje",
         .label = "Ident.zdr.:"},
        Picker(kPickIdeProstr, kIdeAnZdroje),
        {.id = kZdrojProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O zdroji více",
         .row = kIdeAnZdroje,
         .resize = R::RightMove,
         .more = {.templateId = kTplZdrojeProstrForm, .field = kIdeAnZdroje, .itsNode = true}},
        Button(kParametryZdrojeProstr, "Parametry zdroje", kIdeAnZdroje),
        Button(kNovaPolozkaDokl, "Nový prostředek", kIdeAnZdroje),
        {.id = kEvidDoklPolPlace, .field = ZyrListPlaceField, .resize = R::BottomRight},
    };
}

std::vector<CZyrControlDecl> Buttons()
{
    return StockButtonRow({
        {kInsertPdf, "Vložit pdf dokument"},
        {kShowPdf, "Zobrazit pdf dokument"},
        {kRemovePdf, "Odstranit pdf dokument"},
        {kVytvoritNprik, "Vytvořit naskladňovací příkaz"},
        {kVytvoritVprik, "Vytvořit vyskladňovací příkaz"},
        {kVytvoritPvst, "Vytvořit povolení ke vstupu"},
        {kNprikList, "Naskladňovací příkazy"},
        {kNasklList, "Naskladnění"},
        {kNasklPolozky, "Naskladněné položky"},
        {kVprikList, "Vyskladňovací příkazy"},
        {kVysklList, "Vyskladnění"},
        {kVysklPolozky, "Vyskladněné položky"},
        {kPvstList, "Povolení ke vstupu"},
    });
}

CZyrFormDecl Declaration()
{
    return {.templateId = kTplEvidZukaPozForm,
            .newTemplateId = kTplEvidZukaPozFormAdd,
            .focusId = kIdeEvidDokl,
            .controls = StockJoinedControls({OnTab(kRequestTab, Request()), OnTab(kRequestTab, Branch()),
                                             OnTab(kPersonsTab, Persons()), OnTab(kItemsTab, Items()), Buttons()}),
            .tabs = {{.caption = "Požadavek"}, {.caption = "Pověřené osoby"}, {.caption = "Prostředky"}}};
}

// The fields of the form; a complete request locks all but the check box, the branch's organisation, the means'
// type and unit and the lists.
constexpr int kFields[] = {
    kIdeEvidDokl,
    kDatEvidDokl,
    kCisloJednaci,
    kCisloJednaci2,
    kKodPoz,
    kJeStavAktDokl,
    kNazOrgOss,
    kNazOrgOjOss,
    kUlice1,
    kMisto1,
    kPSC1,
    kPozn,
    kDatZacDokl,
    kDatZacHod,
    kDatKonDokl,
    kDatKonHodDokl,
    kNazOrgStruktPov1,
    kNazOrgStruktPov2,
    kNazOsobyPov,
    kIdeOsobyPov,
    kPorCisOsobyPov,
    kKodSpojePov,
    kNazOrgStruktPob,
    kNazOrg2,
    kUlice2,
    kMisto2,
    kPSC2,
    kNazOsoby2,
    kIdeOsoby2,
    kNazFunkce2,
    kKodSpoje2,
    kNazOsoby3,
    kIdeOsoby3,
    kNazFunkce3,
    kKodSpoje3,
    kNazProstr,
    kTypProstr,
    kMnoPol,
    kIdeMJ,
    kIdeAnZdroje,
};

} // namespace

CEvidZukaPozForm::CEvidZukaPozForm() : CEntityForm(Declaration()), m_commands(*this, kKind)
{
    SetRefillOnMove(true);
    for (const int field : {kTypProstr, kIdeMJ, kIdeAnZdroje})
        ZyrLinkControls(GetControl(kNazProstr), GetControl(field), L::Dependent);
    for (const int field : {kNazProstr, kTypProstr, kMnoPol, kIdeMJ})
        ZyrLinkControls(GetControl(kIdeAnZdroje), GetControl(field), L::Dependent);
    for (const int field : {kNazOsobyPov, kIdeOsobyPov, kKodSpojePov}) {
        ZyrLinkControls(GetControl(kNazOrgStruktPov1), GetControl(field), L::Dependent);
        ZyrLinkControls(GetControl(kNazOrgStruktPov2), GetControl(field), L::Dependent);
    }
    ZyrLinkControls(GetControl(kNazOrgStruktPov1), GetControl(kNazOrgStruktPov2), L::Dependent);
    for (const int field : {kNazOsoby2, kIdeOsoby2, kNazFunkce2, kKodSpoje2})
        ZyrLinkControls(GetControl(kNazOrgStruktPob), GetControl(field), L::Dependent);
    if (auto* oss = dynamic_cast<CNazOrgOssCb*>(GetControl(kNazOrgOss)))
        oss->m_pUnitCombo = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrgOjOss));
    if (auto* second = dynamic_cast<CNazOrgStruktPov2Cb*>(GetControl(kNazOrgStruktPov2)))
        second->m_pParentCombo = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrgStruktPov1));
    // The request takes resources of its OSS and unit, or of none.
    if (auto* resource = dynamic_cast<CIdeAnZdrojeProstrZukaEd*>(GetControl(kIdeAnZdroje))) {
        resource->m_pOrgField = GetControl(kNazOrgOss);
        resource->m_pOrgStruktField = GetControl(kNazOrgOjOss);
        resource->m_pConditionEdit = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazProstr));
        resource->m_bAllowEmpty = true;
    }
}

bool CEvidZukaPozForm::PrepareRecord(CRsEvidZukaPoz& request)
{
    // The recordset may be prepared more than once; the persons, the items and the lists are attached once.
    if (request.IsOpen() || m_pItem)
        return true;
    CZyrDatabase* database = request.GetDatabase();
    request.Initialize();
    ResourcesUseLookup(request.m_pSoub);
    request.RemoveUnusedLookups();

    auto* persons = request.AddChild(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDoklOsoby_nEvidDokl_Mf"),
                                     std::make_unique<CRsEvidDoklOsoby>(database));
    auto person = std::make_unique<CRsEvidDoklOsoby>(database);
    person->InitializeWithoutLookups();
    long* personOwner = &person->m_nEvidDokl;
    m_pPerson = request.AddSubRecord(persons, std::move(person), personOwner, kNazOsobyPov);
    m_pPersonList = new CEvidDoklOsobyList(persons);
    m_pPersonList->TakeFormWidth();
    AddDetailList(m_pPersonList)->EmbedInForm(kEvidDoklOsobyPlace);

    auto* items = request.AddChild(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDoklPol_nEvidDokl_Mf"),
                                   std::make_unique<CRsEvidDoklPol>(database));
    auto item = std::make_unique<CRsEvidDoklPol>(database);
    item->Initialize();
    item->m_nDefaultZnam = request.GetZnam();
    CRsAnZdrojeProstr* resource = item->m_pAnZdroje;
    ResourcesUseLookup(resource);
    ResourcesUseLookup(resource->m_pOrg);
    ResourcesUseLookup(resource->m_pOrgStrukt);
    if (resource->m_pOrgStrukt)
        ResourcesUseLookup(resource->m_pOrgStrukt->m_pOrg, QStringLiteral("OrgOrgStrukt"));
    CRsProstr& means = *resource->m_pProstr;
    ResourcesUseLookup(&means);
    ResourcesUseLookup(means.m_pTypy);
    ResourcesUseLookup(means.m_pMJ);
    means.RemoveUnusedLookups();
    resource->RemoveUnusedLookups();
    item->RemoveUnusedLookups();
    long* itemOwner = &item->m_nEvidDokl;
    m_pItem = request.AddSubRecord(items, std::move(item), itemOwner, kNazProstr);
    m_pItemList = new CEvidZukaPozBodyList(items);
    m_pItemList->TakeFormWidth();
    AddDetailList(m_pItemList)->EmbedInForm(kEvidDoklPolPlace);
    m_commands.SetPersons(m_pPerson, m_pPersonList);
    m_commands.SetItems(m_pItem, m_pItemList);
    return true;
}

void CEvidZukaPozForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    const auto filled = [this](std::initializer_list<int> ids) {
        return std::ranges::any_of(ids, [this](int id) { return !ZyrGetWindowText(GetControl(id)).isEmpty(); });
    };
    // A person's identifier is asked for as soon as anything of the person is, even a contact line alone.
    if (filled({kNazOrgStruktPov1, kNazOrgStruktPov2, kNazOsobyPov, kPorCisOsobyPov, kKodSpojePov})) {
        pDX->PrepareCtrl(kIdeOsobyPov);
        DDV_Required(pDX, ZyrGetWindowText(GetControl(kIdeOsobyPov)), kCapIdeOsobyPov);
    }
    if (filled({kNazProstr, kIdeAnZdroje})) {
        pDX->PrepareCtrl(kMnoPol);
        DDV_Required(pDX, ZyrGetWindowText(GetControl(kMnoPol)), kCapMnozstvi);
    }
}

bool CEvidZukaPozForm::PrepareNewResource()
{
    CRsAnZdrojeProstr* resource = m_pItem ? m_pItem->m_pAnZdroje.get() : nullptr;
    if (!resource || !resource->m_strIdeAnZdroje.isEmpty() || m_pItem->m_strMno.isEmpty())
        return true;
    if (resource->m_nUzlu <= 0)
        resource->m_nUzlu = QelOwnNode();
    resource->AssignIdentifier();
    if (resource->m_strIdeAnZdroje.isEmpty())
        return false;
    const CRsEvidDokl& request = Record();
    if (resource->m_pOrg)
        resource->m_pOrg->m_strNazOrg = request.m_strNazOrg1;
    if (resource->m_pOrgStrukt) {
        resource->m_pOrgStrukt->m_strNazOrgStrukt = request.m_strNazOrgStrukt1;
        if (resource->m_pOrgStrukt->m_pOrg)
            resource->m_pOrgStrukt->m_pOrg->m_strNazOrg = request.m_strNazOrg1;
    }
    return true;
}

bool CEvidZukaPozForm::CheckResourceOwner()
{
    const auto text = [this](int id) { return ZyrGetWindowText(GetControl(id)); };
    const QString oss = text(kNazOrgOss);
    const QString unit = text(kNazOrgOjOss);
    const QString identifier = text(kIdeAnZdroje);
    if ((oss.isEmpty() && unit.isEmpty()) || identifier.isEmpty())
        return true;
    CRsAnZdroje resources(GetRecordset()->GetDatabase());
    resources.Initialize();
    ResourcesUseLookup(resources.m_pOrg);
    ResourcesUseLookup(resources.m_pOrgStrukt);
    resources.RemoveUnusedLookups();
    const QString source = resources.GetSourceName();
    resources.SetFilter(source + QStringLiteral(".nUzlu = ") + QString::number(QelOwnNode()) + QStringLiteral(" AND ") +
                        source + QStringLiteral(".KodTypu = 1 AND ") +
                        QelEquals(source + QStringLiteral(".IdeAnZdroje"), identifier));
    if (!resources.Open())
        return false;
    if (resources.IsEOF())
        return true;
    const QString ownOss = resources.m_pOrg->m_strNazOrg;
    const QString ownUnit = resources.m_pOrgStrukt->m_strNazOrgStrukt;
    resources.Close();
    const QString head = QStringLiteral("Zdroj prostředku '") + identifier;
    if (!ownOss.isEmpty() && ownOss != oss) {
        ZyrShowMessage(EZyrMessage::Warning, head + QStringLiteral("' je evidován pro OSS '") + ownOss +
                                                 QStringLiteral("'.\n\nNelze ho proto vložit do požadavku určeného pro "
                                                                "OSS '") +
                                                 oss + QStringLiteral("' !"));
        return false;
    }
    if (!ownUnit.isEmpty() && ownUnit != unit) {
        ZyrShowMessage(EZyrMessage::Warning, head + QStringLiteral("' je evidován pro OJ OSS '") + ownUnit +
                                                 QStringLiteral("'.\n\nNelze ho proto vložit do požadavku určeného pro "
                                                                "OJ OSS '") +
                                                 unit + QStringLiteral("' !"));
        return false;
    }
    return true;
}

bool CEvidZukaPozForm::ValidateRecord()
{
    return CEntityForm::ValidateRecord() && PrepareNewResource() && CheckResourceOwner();
}

void CEvidZukaPozForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (!GetRecordset())
        return;
    m_commands.UpdateControlStates(kFields, {kJeStavAktDokl, kNazOrg2, kTypProstr, kIdeMJ});
    const bool chain = GetState() == kBrowse && Record().m_nUzlu == QelOwnNode() && m_commands.IsComplete();
    for (const int id : {kVytvoritNprik, kVytvoritVprik, kVytvoritPvst})
        ZyrShowControl(GetControl(id), chain);
}

bool CEvidZukaPozForm::CanDelete()
{
    return m_commands.CanDelete(CEntityForm::CanDelete() && IsOwnNodeRecord());
}

bool CEvidZukaPozForm::NeedsCodeListCheck(int nCtrlId)
{
    return (nCtrlId == kNazProstr || nCtrlId == kIdeAnZdroje) && !ZyrGetWindowText(GetControl(nCtrlId)).isEmpty();
}

bool CEvidZukaPozForm::PrepareLookup(int nPickerId)
{
    return m_commands.PrepareLookup(nPickerId) && CEntityForm::PrepareLookup(nPickerId);
}

bool CEvidZukaPozForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (!bSave && pValue && GetRecordset()) {
        if (const std::optional<bool> taken = m_commands.TakePick(nCtrlId, pValue))
            return *taken;
    }
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

bool CEvidZukaPozForm::OnCommand(int nId, qintptr argument)
{
    if (GetRecordset() && m_commands.OnCommand(nId))
        return true;
    return CEntityForm::OnCommand(nId, argument);
}
