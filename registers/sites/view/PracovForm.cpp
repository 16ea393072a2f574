#include "registers/sites/view/PracovForm.h"

#include "codelists/RsOrp.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracovStru.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/sites/view/SpojePracovList.h"

namespace {

using L = EZyrControlLink;

constexpr int kContactsTab = 0;
constexpr int kDescriptionTab = 1;

} // namespace

CPracovForm::CPracovForm()
    : CEntityForm({
          .templateId = kTplPracovForm,
          .newTemplateId = kTplPracovFormAdd,
          .focusId = kNazPracov,
          .controls =
              {
                  {.id = kNazPracov,
                   .field = QelField<QE::NazPracov>,
                   .column = "NazPracov",
                   .label = "Název pracoviště:",
                   .required = kCapNazPracov,
                   .group = kZakladni},
                  {.id = kIdePracov,
                   .field = QelField<QE::IdePracov>,
                   .column = "IdePracov",
                   .label = "Ident.:",
                   .group = kZakladni},
                  {.id = kNazPriciny,
                   .field = ZyrEditField,
                   .column = "CharPracov",
                   .label = "Charakteristika:",
                   .group = kZakladni},
                  {.id = kPoznPracov,
                   .field = ZyrEditField,
                   .column = "PoznPracov",
                   .label = "Poznámka:",
                   .group = kZakladni},
                  {.id = kKrizRiz,
                   .field = ZyrCheckField,
                   .column = "JeKrizRiz",
                   .label = "Je pro krizové řízení ?",
                   .group = kZakladni},
                  {.id = kObnova,
                   .field = ZyrCheckField,
                   .column = "JeObnova",
                   .label = "Je pro obnovu ?",
                   .group = kZakladni,
                   .row = kKrizRiz},

                  {.id = kNazBudovy,
                   .field = QelField<QE::NazBudovy>,
                   .column = "Budovy.NazBudovy",
                   .label = "Název budovy (areálu):",
                   .group = kUmisteni},
                  {.id = kPickBudovy,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kUmisteni,
                   .row = kNazBudovy,
                   .picks = kNazBudovy},
                  {.id = kBudovaVice,
                   .field = ZyrCommandButtonField,
                   .label = "O budově (areálu) více",
                   .group = kUmisteni,
                   .row = kNazBudovy,
                   .more = {.templateId = kTplBudovyForm, .field = kNazBudovy}},
                  {.id = kUlice,
                   .field = QelReadOnlyMember<QE::Ulice>,
                   .column = "Adresy.Ulice",
                   .label = "Adresa:",
                   .group = kUmisteni},
                  {.id = kPSC,
                   .field = QelReadOnlyMember<QE::PSC>,
                   .column = "Adresy.PSC",
                   .label = "PSČ:",
                   .group = kUmisteni},
                  {.id = kMisto,
                   .field = QelReadOnlyMember<QE::Misto>,
                   .column = "Adresy.Misto",
                   .label = "Obec:",
                   .group = kUmisteni},
                  {.id = kNazOrp,
                   .field = QelReadOnlyMember<QE::NazOrp>,
                   .column = "Orp.NazOrp",
                   .label = "Obec s r.p.:",
                   .group = kUmisteni},
                  {.id = kMistnost,
                   .field = ZyrEditField,
                   .column = "MistnostPracov",
                   .label = "Mistnost:",
                   .group = kUmisteni},
                  {.id = kNazOrgZpr,
                   .field = QelReadOnlyMember<QE::NazOrg>,
                   .column = "Org.NazOrg",
                   .label = "Organizace zpracov.:",
                   .group = kUmisteni},
                  {.id = kOrgVice,
                   .field = ZyrCommandButtonField,
                   .label = "O zpracov. více",
                   .group = kUmisteni,
                   .row = kNazOrgZpr,
                   .more = {.templateId = kTplOrgExtForm, .field = kNazOrgZpr}},
                  {.id = kNazShp,
                   .field = QelField<QE::NazShp>,
                   .column = "Shp.NazShp",
                   .label = "Název map.objektu:",
                   .group = kUmisteni},
                  {.id = kPickShp,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kUmisteni,
                   .row = kNazShp,
                   .picks = kNazShp},
                  {.id = kShpVice,
                   .field = ZyrCommandButtonField,
                   .label = "O map.objektu více",
                   .group = kUmisteni,
                   .row = kNazShp,
                   .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true}},
                  {.id = kIdeShp,
                   .field = QelReadOnlyMember<QE::IdeShp>,
                   .column = "Shp.IdeShp",
                   .label = "Ident. map.objektu:",
                   .group = kUmisteni,
                   .follows = kNazShp,
                   .link = L::Dependent},
                  {.id = kCmdShowInMap,
                   .field = ZyrCommandButtonField,
                   .label = "Zobrazit v mapě",
                   .group = kUmisteni,
                   .row = kIdeShp},
                  {.id = kRizikovaMista,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam rizikových míst",
                   .group = kUmisteni,
                   .row = kIdeShp},

                  {.id = kNazPracovVys, .field = ZyrEditField, .label = "Řídící pracoviště:", .group = kRizeni},
                  {.id = kPickPracov,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kRizeni,
                   .row = kNazPracovVys},
                  {.id = kPracovVice,
                   .field = ZyrCommandButtonField,
                   .label = "O řídícím pracovišti více",
                   .group = kRizeni,
                   .row = kNazPracovVys},
                  {.id = kSeznamPracujicich,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam pracujících osob",
                   .group = kRizeni},

                  {.id = kZdrojeSil,
                   .field = ZyrCommandButtonField,
                   .label = "Zdroje sil  na pracovišti",
                   .group = kSilySluzby},
                  {.id = kZdrojeSluzeb,
                   .field = ZyrCommandButtonField,
                   .label = "Zdroje služeb na pracovišti",
                   .group = kSilySluzby,
                   .row = kZdrojeSil},
                  {.id = kPodrizenaPracoviste,
                   .field = ZyrCommandButtonField,
                   .label = "Podřízená pracoviště",
                   .group = kProstory},
                  {.id = kSeznamSkladu,
                   .field = ZyrCommandButtonField,
                   .label = "Podřízené sklady",
                   .group = kProstory,
                   .row = kPodrizenaPracoviste},

                  {.id = kTypSpoje,
                   .field = QelField<QS::NazTypuSpoje>,
                   .column = "SpojeNove.nTypuSpoje",
                   .label = "Typ spojení:",
                   .tab = kContactsTab},
                  {.id = kKodSpoje,
                   .field = QelField<QE::KodSpoje>,
                   .column = "SpojeNove.KodSpoje",
                   .label = "Spojení:",
                   .tab = kContactsTab},
                  {.id = kPopisSpoje,
                   .field = QelField<QE::PopisSpoje>,
                   .column = "SpojeNove.PopisSpoje",
                   .label = "Název/pozn.:",
                   .tab = kContactsTab},
                  {.id = kPorCisSpoje,
                   .field = ZyrLongField,
                   .column = "SpojeNove.PorCisSpoje",
                   .label = "Poř.spoje:",
                   .tab = kContactsTab},
                  {.id = kJeKrizovy,
                   .field = ZyrCheckField,
                   .column = "SpojeNove.JeKrizovy",
                   .label = "Krizové ?",
                   .tab = kContactsTab,
                   .row = kPorCisSpoje},
                  {.id = kNoveSpojeni,
                   .field = ZyrCommandButtonField,
                   .label = "Nové spojení",
                   .tab = kContactsTab,
                   .row = kKodSpoje},
                  {.id = kSpojeList, .field = ZyrListPlaceField, .tab = kContactsTab},

                  {.id = kPopisPracov,
                   .field = ZyrFieldOf<CZyrRichEditCtrl>,
                   .column = "Doc.DataDoc",
                   .tab = kDescriptionTab,
                   .fill = EZyrFill::Page},
              },
          .groups = {{.id = kZakladni, .caption = "Základní údaje"},
                     // The placement, beside the other groups, takes what the frame gains.
                     {.id = kUmisteni, .caption = "Umístění", .resize = EZyrResize::Right},
                     {.id = kRizeni, .caption = "Řízení"},
                     {.id = kSilySluzby, .caption = "Seznam sil a služeb"},
                     {.id = kProstory, .caption = "Řízené prostory"}},
          .tabs = {{.captionId = kCapTabSpojeniPracov, .caption = "Spojení na pracoviště"},
                   {.captionId = kCapTabPopisPracov, .caption = "Popis pracoviště"}},
          // The placement stands beside the rest, so that the form fits the screen.
          .columns = {{kZakladni, kRizeni, kSilySluzby, kProstory}, {kUmisteni}},
      })
{
    SetHasFormatBar();
}

bool CPracovForm::PrepareRecord(CRsPracov& workplace)
{
    workplace.Initialize();
    workplace.m_pShp->SetUsed();
    workplace.m_pShp->Initialize();
    workplace.m_pShp->SetDefaultMapObjKind(kMapObjPoint);
    CRsBudovy* building = workplace.m_pBudovy;
    building->SetUsed();
    building->Initialize();
    building->m_pOrg->SetUsed();
    building->m_pAdresy->SetUsed();
    building->m_pAdresy->Initialize();
    if (CRsOrp* orp = building->m_pAdresy->m_pOrp) {
        orp->SetUsed();
        orp->Initialize();
    }
    // The building's address and processor are shown; a workplace never writes them.
    building->m_pOrg->SetReadOnly(true);
    building->m_pAdresy->SetReadOnly(true);
    workplace.m_pDocPopPracov->SetUsed();
    if (m_contacts.contacts)
        return true;
    m_contacts = QelAttachContactEntry(workplace, QStringLiteral("nPracov"), QStringLiteral("Spoje_nPracov_Mf"),
                                       &CRsSpoje::m_nPracov, kKodSpoje);
    m_pContactsList = new CSpojePracovList(m_contacts.contacts);
    AddDetailList(m_pContactsList)->EmbedInForm(kSpojeList);
    return true;
}

QString CPracovForm::ControlText(int nId) const
{
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nId));
    return edit ? edit->GetText() : QString();
}

long CPracovForm::WorkplaceKey() const
{
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    const long key = Record().m_nPracov;
    return key > 0 && key != kPseudoNullLong ? key : 0;
}

void CPracovForm::OnBeginEdit()
{
    CEntityForm::OnBeginEdit();
    QelShowContactEntryType(*this, m_contacts, kTypSpoje);
}

void CPracovForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    ShowManagingWorkplace();
}

void CPracovForm::ShowManagingWorkplace()
{
    // The managing workplace of the shown one, read from its link.
    QString managing;
    if (const long key = WorkplaceKey()) {
        CRsPracovStru link(GetRecordset()->GetDatabase());
        link.Initialize();
        link.m_pPracovVys->SetUsed();
        link.m_pPracovVys->SetSourceName(QStringLiteral("Pracov"));
        link.m_pPracovVys->Initialize();
        link.SetFilter(QStringLiteral("PracovStru.nPracov = ") + QString::number(key));
        if (link.Open()) {
            if (!link.IsEOF())
                managing = link.m_pPracovVys->m_strNazPracov;
            link.Close();
        }
    }
    if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kNazPracovVys))) {
        // No column of the workplace holds the name: the field keeps it for the save, and typing edits the record.
        if (!edit->IsBound())
            edit->BindValue(this, kNazPracovVys, &m_strManaging);
        edit->setText(managing);
    }
    m_strStoredManaging = managing;
}

void CPracovForm::OnAfterSave()
{
    CEntityForm::OnAfterSave();
    SaveManagingWorkplace();
    // The link holds no workplace of the name left after the save (the workplace itself, renamed), and the next save
    // of the same window starts from what is stored.
    ShowManagingWorkplace();
}

bool CPracovForm::ValidateRecord()
{
    // The managing workplace is linked by its name after the save: a typed name of no workplace would be dropped
    // there.
    auto* field = dynamic_cast<CZyrEdit*>(GetControl(kNazPracovVys));
    const QString name = ControlText(kNazPracovVys);
    if (!field || !field->isModified() || name.isEmpty() || FindManagingWorkplace(WorkplaceKey()) != 0)
        return CEntityForm::ValidateRecord();
    ZyrWarn(ZyrUiFormatString(kStrNotInCodeList, ZyrFieldName(field), name));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

long CPracovForm::FindManagingWorkplace(long nPracov) const
{
    const QString name = ControlText(kNazPracovVys);
    if (name.isEmpty() || !GetRecordset())
        return 0;
    CRsPracov& workplace = Record();
    CRsPracov found(workplace.GetDatabase());
    found.InitializeWithoutLookups();
    found.SetFilter(QStringLiteral("Pracov.nUzlu = ") + QString::number(workplace.GetOwnNode()) +
                    QStringLiteral(" AND ") + SqlTextEquals(QStringLiteral("Pracov.NazPracov"), name));
    if (nPracov)
        found.AddFilter(QStringLiteral("Pracov.nPracov <> ") + QString::number(nPracov));
    long managing = 0;
    if (found.Open()) {
        if (!found.IsEOF())
            managing = found.m_nPracov;
        found.Close();
    }
    return managing;
}

void CPracovForm::SaveManagingWorkplace()
{
    CRsPracov& workplace = Record();
    const long key = workplace.m_nPracov > 0 && workplace.m_nPracov != kPseudoNullLong ? workplace.m_nPracov : 0;
    // The name need not find the stored link's workplace again (the workplace managing itself, a name another user
    // changed): what the user left alone stays as stored.
    if (!key || ControlText(kNazPracovVys) == m_strStoredManaging)
        return;
    const long managing = FindManagingWorkplace(key);
    CRsPracovStru link(workplace.GetDatabase());
    link.InitializeWithoutLookups();
    link.SetFilter(QStringLiteral("PracovStru.nPracov = ") + QString::number(key));
    if (!link.Open())
        return;
    if (link.IsEOF()) {
        if (managing) {
            link.AddNew();
            link.m_nPracov = key;
            link.m_nPracovVys = managing;
            link.Update();
        }
    } else if (managing) {
        link.Edit();
        link.m_nPracovVys = managing;
        link.Update();
    } else {
        link.Delete();
    }
    link.Close();
}

bool CPracovForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazBudovy:
    case kNazShp:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

bool CPracovForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from a linked form, the field is refreshed as after a pick.
    nCtrlId = MoreAboutTarget(nCtrlId);
    if (nCtrlId == kNazPracovVys) {
        // The managing workplace is kept by its name until the workplace is saved.
        if (auto* picked = dynamic_cast<CRsPracov*>(pValue))
            if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kNazPracovVys)))
                edit->setText(picked->m_strNazPracov);
        return true;
    }
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    auto* picked = dynamic_cast<CRsBudovy*>(pValue);
    if (nCtrlId == kPickBudovy && picked && !bSave && GetRecordset())
        TakeBuilding(picked->m_nBudovy);
    return exchanged;
}

void CPracovForm::TakeBuilding(long nBudovy)
{
    // The building as the form shows it, whichever columns the picker's list joined.
    CRsPracov& workplace = Record();
    CRsBudovy building(workplace.GetDatabase());
    building.Initialize();
    building.m_pOrg->SetUsed();
    building.m_pAdresy->SetUsed();
    building.m_pAdresy->Initialize();
    building.m_pAdresy->m_pOrp->SetUsed();
    building.SetKeyFilter(nBudovy);
    if (!building.Open() || building.IsEOF())
        return;
    CRsBudovy* shown = workplace.m_pBudovy;
    const struct
    {
        int id;
        CZyrRecordset* target;
        CZyrRecordset* source;
        const char* column;
    } fields[] = {
        {kNazOrgZpr, shown->m_pOrg, building.m_pOrg, "NazOrg"},
        {kUlice, shown->m_pAdresy, building.m_pAdresy, "Ulice"},
        {kPSC, shown->m_pAdresy, building.m_pAdresy, "PSC"},
        {kMisto, shown->m_pAdresy, building.m_pAdresy, "Misto"},
        {kNazOrp, shown->m_pAdresy->m_pOrp, building.m_pAdresy->m_pOrp, "NazOrp"},
    };
    for (const auto& field : fields) {
        const QString column = QString::fromLatin1(field.column);
        const QString text = QelRowText(field.source, column);
        QelSetRowText(field.target, column, text);
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(field.id)))
            edit->setText(text);
    }
    const long nShp = building.m_nShp;
    building.Close();
    // The building's map object is proposed as the workplace's.
    if (nShp <= 0 || nShp == kPseudoNullLong)
        return;
    CRsShp shape(workplace.GetDatabase());
    shape.InitializeWithoutLookups();
    shape.SetKeyFilter(nShp);
    if (!shape.Open() || shape.IsEOF())
        return;
    CEntityForm::ExchangeSingleControl(kPickShp, &shape, false, workplace.m_pShp);
    if (auto* ident = dynamic_cast<CZyrEdit*>(GetControl(kIdeShp)))
        ident->setText(shape.m_strIdeShp);
}

void CPracovForm::OpenWorkplaceList(int nTemplateId, long nOverviewKind)
{
    const long key = WorkplaceKey();
    if (!key)
        return;
    QelGetParam()->SetCurBudovy(key);
    if (nOverviewKind)
        QelGetParam()->SetOverviewKind(nOverviewKind);
    OpenRelated(nTemplateId, false, nullptr);
}

void CPracovForm::ShowInMap()
{
    if (GetRecordset())
        QelShowRecordInMap(*this, Record().m_pShp, Record().m_nShp, kMapDataPracov, Record().GetSourceName());
}

bool CPracovForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kZdrojeSil:
        OpenWorkplaceList(kTplZdrojeSilyList);
        return true;
    case kZdrojeSluzeb:
        OpenWorkplaceList(kTplZdrojeSluzbyList);
        return true;
    case kPodrizenaPracoviste:
        OpenWorkplaceList(kTplPracovList);
        return true;
    case kSeznamSkladu:
        OpenWorkplaceList(kTplSkladyList);
        return true;
    case kSeznamPracujicich:
        OpenWorkplaceList(kTplOsobyList, 2);
        return true;
    case kCmdShowInMap:
        ShowInMap();
        return true;
    case kRizikovaMista:
        // The risk places of the stored workplace's map object.
        if (const long key = WorkplaceKey()) {
            QelGetParam()->SetCurBudovy(key);
            QelOpenRiskPlaces(*this, Record().m_nShp);
        }
        return true;
    case kNoveSpojeni:
        return ZyrSendCommand(m_pContactsList, kCmdNew);
    case kPickPracov: {
        // The managing workplace is no column of the workplace: its list is opened by hand, and returns to its
        // field, not to the button, whose id the name field's own pick returns to.
        const QString typed = ControlText(kNazPracovVys);
        OpenLookup(kTplPracovList, kNazPracovVys, nullptr,
                   typed.isEmpty() ? QString() : QelStartsWith(QStringLiteral("Pracov.NazPracov"), typed), QString());
        return true;
    }
    case kPracovVice:
        if (const long managing = FindManagingWorkplace(WorkplaceKey()))
            OpenTemplate(kTplPracovForm, QStringLiteral("Pracov.nPracov = ") + QString::number(managing), false);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
