/*
 * Builds the three-page form of a situation report and keeps its event, person, parameter values
 * and pdf document consistent. Controls declares the fields, PrepareRecord joins the rows they
 * read, and OnInitialUpdate links the controls that depend on each other. The format and allowed
 * values of the current parameter decide which value control is shown, and the same two flags
 * decide in DoDataExchange which one is saved. Commands that hand the report to another tool or
 * window save pending edits first, and changes to the document pass through MayChange.
 */
#include "notify/reports/view/HlasSitForm.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditMultiFields.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFolders.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "notify/reports/RsHlasCast.h"
#include "notify/reports/RsHlasPar.h"
#include "notify/reports/RsSitPar.h"
#include "notify/reports/RsSitParHodn.h"
#include "notify/reports/TrSumHlas.h"
#include "notify/reports/view/HlasCaptionIds.h"
#include "notify/reports/view/HlasCastCtrlList.h"
#include "notify/reports/view/HlasEd.h"
#include "notify/reports/view/HlasParCtrlList.h"
#include "notify/reports/view/HodnParCb.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "notify/reports/view/TrQelWrdHlas.h"
#include "product/core/RsSoub.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelEditMemberDates.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "product/entity/fields/QelShownRadio.h"
#include "registers/contracts/view/SmlouvyPdf.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/view/NazOrgZprEd.h"

#include <QUrl>

namespace {

using L = EZyrControlLink;

// The declaration is ignored and the control gets no column from Controls; OnInitialUpdate binds
// it to the solver's row instead.
QWidget* SolverField(const CZyrControlDecl&)
{
    return new CNazOrgResEd;
}

// The combo is used only to turn the code into its name. It is disabled because the state belongs
// to the event, which this form does not change.
QWidget* ShownCrisisState(const CZyrControlDecl& declaration)
{
    QWidget* combo = QelField<QS::NazTypuKrizStavu>(declaration);
    combo->setEnabled(false);
    return combo;
}

// The order of the declarations matters where two controls share a column, as with the value edits
// and their combos. The page is not given per control: the loop at the end derives it from the
// group, so a new control needs only the right group, and a new group falls on the third page
// unless it is named there.
std::vector<CZyrControlDecl> Controls()
{
    std::vector<CZyrControlDecl> controls = {
        {.id = kNazOwner, .field = SolverField, .label = "Název řešitele:", .group = kGroupUdalost},
        {.id = kNazTypuKrizStavu,
         .field = ShownCrisisState,
         .column = "Udal.nTypuKrizStavu",
         .label = "Krizový stav:",
         .group = kGroupUdalost},
        {.id = kNazAnPrjHlv,
         .field = QelReadOnlyMember<QE::NazAnPrjHlv>,
         .column = "AnPrj.NazAnPrj",
         .label = "Název řeš. události:",
         .group = kGroupUdalost},
        {.id = kIdeAnPrjHlv,
         .field = QelReadOnlyMember<QE::IdeAnPrjHlv>,
         .column = "AnPrj.IdeAnPrj",
         .label = "Ident. opatření:",
         .group = kGroupUdalost},
        // A report without its event would be saved as a template.
        {.id = kIdeEvidUdal,
         .field = QelField<QE::IdeEvidUdalHlas>,
         .column = "Udal.IdeEvidUdal",
         .label = "Evid.č.kriz.sit.:",
         .required = kCapIdeEvidUdal,
         .group = kGroupUdalost},
        // The event is shown here and changed in its own forms.
        {.id = kSimulovana,
         .field = QelShownRadioField,
         .column = "AnPrj.KodReseni",
         .label = "Simulovaná mimořádná událost",
         .group = kGroupUdalost},
        {.id = kSkutecna,
         .field = QelShownRadioMemberField,
         .label = "Skutečná mimořádná událost",
         .group = kGroupUdalost},
    };
    // Adds a plain text field. The last argument is the caption of a required field; left at 0,
    // the field may stay empty, as with the comments below.
    const auto text = [&controls](int id, const char* column, const char* label, int group, int required = 0) {
        controls.push_back(
            {.id = id, .field = ZyrEditField, .column = column, .label = label, .required = required, .group = group});
    };
    text(kNazHlas, "NazHlas", "Název hlášení:", kGroupSablona, kCapNazHlas);
    text(kIdeHlas, "IdeHlas", "Ident. šabl.:", kGroupSablona, kCapIdeHlas);
    text(kKomVypln, "KomVypln", "Komentář k vyplnění:", kGroupSablona);
    text(kKomTermin, "KomTermin", "Komentář k termínu:", kGroupSablona);
    text(kKomPredl, "KomPredl", "Komentář k předložení:", kGroupSablona);
    text(kKdoPredkl, "KdoPredkl", "Kdo předkládá:", kGroupSablona);
    text(kKdoPrebir, "KdoPrebir", "Kdo přebírá:", kGroupSablona);
    text(kKdoNavedomi, "KdoNavedomi", "Komu na vědomí:", kGroupSablona);
    // The date and the hour of one moment are two controls over one column, DatSit or DatHlas.
    // They must know each other to keep the value whole, which OnInitialUpdate arranges. The
    // person's fields follow one another from the organisation through surname and first name to
    // the identifier, so a change higher up reaches those below.
    controls.insert(
        controls.end(),
        {
            {.id = kPorHlas, .field = ZyrLongField, .column = "PorHlas", .label = "Č. hláš.:", .group = kGroupHlaseni},
            {.id = kDatSit,
             .field = QelField<QE::DatSit>,
             .column = "DatSit",
             .label = "Datum a čas situace:",
             .group = kGroupHlaseni},
            {.id = kDatSitHod, .field = QelField<QE::DatSitHod>, .column = "DatSit", .group = kGroupHlaseni},
            {.id = kDatHlas,
             .field = QelField<QE::DatHlas>,
             .column = "DatHlas",
             .label = "Datum a čas hlášení:",
             .group = kGroupHlaseni},
            {.id = kDatHlasHod, .field = QelField<QE::DatHlasHod>, .column = "DatHlas", .group = kGroupHlaseni},
            {.id = kMistoHlas,
             .field = ZyrEditField,
             .column = "MistoHlas",
             .label = "Místo hlášení:",
             .group = kGroupHlaseni},
            {.id = kNazOrg,
             .field = QelField<QE::NazOrg>,
             .column = "Org.NazOrg",
             .label = "Z organ.:",
             .group = kGroupHlaseni},
            {.id = kPickOrg, .field = ZyrCommandButtonField, .label = "...", .group = kGroupHlaseni, .picks = kNazOrg},
            {.id = kOrgVice,
             .field = ZyrCommandButtonField,
             .label = "O org. více",
             .group = kGroupHlaseni,
             .more = {.templateId = kTplOrgExtForm, .field = kNazOrg, .itsNode = true}},
            {.id = kPrijmeni,
             .field = QelField<QE::PrijmeniFunkce>,
             .column = "Osoby.Prijmeni",
             .label = "Hlásí (příjmení a jméno):",
             .group = kGroupHlaseni,
             .follows = kNazOrg,
             .link = L::Linked},
            {.id = kJmeno,
             .field = QelField<QE::Jmeno>,
             .column = "Osoby.Jmeno",
             .label = "Jméno:",
             .group = kGroupHlaseni,
             .follows = kPrijmeni,
             .link = L::Linked},
            {.id = kIdeOsoby,
             .field = QelField<QE::IdeOsoby>,
             .column = "Osoby.IdeOsoby",
             .label = "Ident. osoby:",
             .group = kGroupHlaseni,
             .follows = kJmeno,
             .link = L::Linked},
            {.id = kPickOsoby,
             .field = ZyrCommandButtonField,
             .label = "...",
             .group = kGroupHlaseni,
             .picks = kPrijmeni},
            {.id = kOsobaVice,
             .field = ZyrCommandButtonField,
             .label = "O osobě více",
             .group = kGroupHlaseni,
             .more = {.templateId = kTplOsobyForm, .field = kPrijmeni, .itsNode = true, .saveFirst = true}},
            {.id = kPoznHlas,
             .field = ZyrEditField,
             .column = "PoznHlas",
             .label = "Poznámka k hlášení:",
             .group = kGroupHlaseni},
            {.id = kPartList, .field = ZyrListPlaceField, .group = kGroupCasti},
            {.id = kPorHlasCast,
             .field = ZyrLongField,
             .column = "HlasCast.PorHlasCast",
             .label = "Část hlášení:",
             .group = kGroupCasti},
            {.id = kNazHlasCast,
             .field = ZyrEditField,
             .column = "HlasCast.NazHlasCast",
             .label = "Název části:",
             .group = kGroupCasti},
            {.id = kKodSitPar,
             .field = ZyrEditField,
             .column = "HlasCast.PoznHlasCast",
             .label = "Poznámka k části hlášení:",
             .group = kGroupCasti},
            {.id = kParList, .field = ZyrListPlaceField, .group = kGroupParametry},
            {.id = kPorHlasPar,
             .field = ZyrLongField,
             .column = "HlasPar.PorHlasPar",
             .label = "Situační parametr:",
             .group = kGroupParametry},
            {.id = kNazSitPar,
             .field = ZyrReadOnlyField,
             .column = "SitPar.NazSitPar",
             .label = "Název parametru:",
             .group = kGroupParametry},
            // The free edit before its combo: where the definition lists its values, the combo's value is saved.
            {.id = kHodnParText,
             .field = ZyrEditField,
             .column = "HlasPar.HodnParText",
             .label = "Vyplňte hodnotu sit. par.:",
             .group = kGroupParametry},
            {.id = kHodnParTextCb,
             .field = QelField<QS::HodnParText>,
             .column = "HlasPar.HodnParText",
             .label = "Vyplňte hodnotu sit. par.:",
             .group = kGroupParametry},
            {.id = kHodnParNum,
             .field = ZyrEditField,
             .column = "HlasPar.HodnParNum",
             .label = "Vyplňte hodnotu sit. par.:",
             .group = kGroupParametry},
            {.id = kHodnParNumCb,
             .field = QelField<QS::HodnParNum>,
             .column = "HlasPar.HodnParNum",
             .label = "Vyplňte hodnotu sit. par.:",
             .group = kGroupParametry},
            {.id = kHodnParDat,
             .field = ZyrDateField,
             .column = "HlasPar.HodnParDat",
             .label = "Vyplňte hodnotu sit. par.:",
             .group = kGroupParametry},
            {.id = kPoznHlasPar,
             .field = ZyrEditField,
             .column = "HlasPar.PoznHlasPar",
             .label = "Poznámka k sit. parametru:",
             .group = kGroupParametry},
        });
    // The defaults describe an ordinary command button on a row of its own. Only the pdf buttons
    // override them: Show and Remove name kInsertPdf as their row, and all three use the state
    // button.
    struct SButton
    {
        int id;
        const char* label;
        int group;
        int row = 0;
        CZyrFieldFactory field = ZyrCommandButtonField;
    };
    for (const SButton& button : {
             SButton{kZepo, "Vytvořit doc", kGroupHlaseni},
             SButton{kSum, "Sečíst", kGroupHlaseni},
             // The document's commands share one row, each keeping its place while the report's state hides it:
             // inserting or removing the document moves nothing below.
             SButton{kInsertPdf, "Vložit pdf", kGroupHlaseni, 0, ZyrStateButtonField},
             SButton{kShowPdf, "Zobrazit pdf", kGroupHlaseni, kInsertPdf, ZyrStateButtonField},
             SButton{kRemovePdf, "Odstranit pdf", kGroupHlaseni, kInsertPdf, ZyrStateButtonField},
             SButton{kSend, "Odeslat", kGroupHlaseni},
             SButton{kParametersOfReport, "Všechny parametry hlášení", kGroupZobrazit},
             SButton{kParametersAtTime, "Všechny parametry v čase", kGroupZobrazit},
             SButton{kParametersOfSituation, "Všechny parametry za situaci", kGroupZobrazit},
             SButton{kParameterAtTime, "Jeden parametr v čase", kGroupZobrazit},
             SButton{kParameterOfSituation, "Jeden parametr za situaci", kGroupZobrazit},
             SButton{kReportsAtTime, "Všechna hlašení v čase", kGroupZobrazit},
             SButton{kReportsOfSituation, "Všechna hlašení za situaci", kGroupZobrazit},
             SButton{kSolverParameters, "Parametry řešitele za situaci", kGroupZobrazit},
         })
        controls.push_back(
            {.id = button.id, .field = button.field, .label = button.label, .group = button.group, .row = button.row});
    // Three pages, so that the form fits the screen: the event with the report, the template's texts with the
    // overviews, the parts with their parameters.
    for (CZyrControlDecl& control : controls)
        control.tab = control.group == kGroupUdalost || control.group == kGroupHlaseni    ? 0
                      : control.group == kGroupSablona || control.group == kGroupZobrazit ? 1
                                                                                          : 2;
    return controls;
}

// An unset number would print as its internal marker value, so it becomes "0" in file names and
// messages; 12 stays "12".
QString Number(long value)
{
    return QString::number(ZyrIsSetKey(value) ? value : 0);
}

} // namespace

// The key of the last counted definition starts as unset, so the first parameter with a real key
// always gets its allowed values counted.
CHlasSitForm::CHlasSitForm()
    : CHlasForm({
          .templateId = kTplHlasSitForm,
          .newTemplateId = kTplHlasSitFormAdd,
          .focusId = kNazHlas,
          .controls = Controls(),
          .groups = {{.id = kGroupUdalost, .caption = "Událost"},
                     {.id = kGroupSablona, .caption = "Situační šablona"},
                     {.id = kGroupHlaseni, .caption = "Situační hlášení"},
                     {.id = kGroupCasti, .caption = "Části hlášení"},
                     {.id = kGroupParametry, .caption = "Situační parametry k vybrané části hlášení"},
                     {.id = kGroupZobrazit, .caption = "Zobrazit:"}},
          .tabs = {{.caption = "Situační hlášení"}, {.caption = "Situační šablona"}, {.caption = "Části hlášení"}},
      }),
      m_nAllowedKey(kPseudoNullLong)
{
    // A user bound to one solver changes the reports of that solver.
    SetRight(CZyrUser::kSolver, m_nRightRecord);
    // The value combos list the allowed values of the parameter the form moved to.
    SetRefillOnMove(true);
}

CHlasSitFormAdd::CHlasSitFormAdd()
{
    SetAddForm(true);
}

// Builds the chain from report to event, measure, solver and solver's organisation, and beside it
// from report to person and the person's organisation. The order is fixed: a row is initialised
// before its own lookups are reached, the needed lookups are named before the unused ones are
// removed, and the parts and parameters are attached last.
bool CHlasSitForm::PrepareRecord(CRsHlas& report)
{
    // An open recordset already has its joins, and building them again under it would disturb the
    // rows in use.
    if (report.IsOpen())
        return true;
    report.Initialize();
    CRsUdal& event = *report.m_pUdal;
    event.Initialize();
    CRsAnPrj& measure = *event.m_pAnPrj;
    measure.Initialize();
    CRsOsoby& person = *report.m_pOsobyHlas;
    // The person's organisation is joined only when the person does not have it yet, so a second
    // pass adds no second join on nOrg.
    if (!person.m_pOrg)
        person.m_pOrg =
            person.AddLookup(&person.m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(report.GetDatabase()));
    person.m_pOrg->InitializeWithoutLookups();
    // Both organisations are listed, the person's and the solver's. They come from the same
    // recordset class, so one of them needs a source name of its own to keep "Org.NazOrg" pointing
    // at the person's organisation.
    QelUseLookups({&event, &measure, measure.m_pRes, measure.m_pRes->m_pOrg, &person, person.m_pOrg, report.m_pSoub});
    // The person's organisation keeps its name; the solver's is the other one.
    measure.m_pRes->m_pOrg->SetSourceName(QStringLiteral("OrgRes"));
    // The event, its solution and solver are shown here and changed in their own forms.
    for (CZyrRecordset* shown :
         std::initializer_list<CZyrRecordset*>{&event, &measure, measure.m_pRes, measure.m_pRes->m_pOrg})
        shown->SetLookupPolicy(EZyrLookupPolicy::Find);
    // Runs after the list above, since it drops the lookups nobody asked for; a field added to
    // Controls from another table needs its lookup in that list too.
    report.RemoveUnusedLookups();
    AddPartsAndParameters<CHlasSitCastCtrlList, CHlasSitParCtrlList>(report);
    return true;
}

// The controls are linked first and the base is called last, so the links and the solver's binding
// are in place when the base class does its part. Each cast is tested, and a control that is
// absent or of another class simply stays unlinked.
void CHlasSitForm::OnInitialUpdate()
{
    // The binding reaches through the event and the measure to the solver, so it needs the chain
    // that PrepareRecord has built.
    if (auto* solver = dynamic_cast<CZyrEditMultiFields*>(GetControl(kNazOwner)); solver && GetRecordset())
        solver->Bind(GetContent(), kNazOwner, Record().m_pUdal->m_pAnPrj->m_pRes);
    // The surname control is given the organisation's edit, so that it can take the name shown
    // there into account.
    if (auto* surname = dynamic_cast<CPrijmeniEd*>(GetControl(kPrijmeni))) {
        surname->m_pOrgNameEdit = dynamic_cast<CZyrEdit*>(GetControl(kNazOrg));
        // Another surname typed is another person: the identifier of the one shown goes with the first name, or the
        // save would find that person by it and drop what was typed.
        if (auto* identifier = dynamic_cast<CZyrBoundEdit*>(GetControl(kIdeOsoby)))
            surname->AddLinkedEdit(identifier);
    }
    // Partners are set in both directions, and only when both controls exist, so neither side
    // points to a missing one.
    for (const auto& [date, time] : {std::pair{kDatSit, kDatSitHod}, std::pair{kDatHlas, kDatHlasHod}}) {
        auto* day = dynamic_cast<CDatDt*>(GetControl(date));
        auto* hour = dynamic_cast<CDatHodDt*>(GetControl(time));
        if (day && hour) {
            day->m_pPartner = hour;
            hour->m_pPartner = day;
        }
    }
    CHlasForm::OnInitialUpdate();
}

// Text is the answer whenever there is no usable parameter: no row, an unset key, a key of zero or
// below, or no definition row. UpdateControlStates therefore still shows a text control and the
// note in these cases.
long CHlasSitForm::CurrentFormat() const
{
    if (!m_pParRow || !ZyrIsSetKey(m_pParRow->m_nHlasPar) || m_pParRow->m_nHlasPar <= 0 || !m_pParRow->m_pSitPar)
        return CRsSitPar::kFormatText;
    return m_pParRow->m_pSitPar->m_nKodSitPar;
}

// Finds out whether the definition of the current parameter lists allowed texts or numbers. Both
// UpdateControlStates and DoDataExchange call it, so what is shown and what is saved rest on the
// same flags.
void CHlasSitForm::RefreshAllowedValues()
{
    if (!m_pParRow)
        return;
    const long key = m_pParRow->m_nSitPar;
    // The counts are made once per definition: moving between parameters that share one, or
    // refreshing the states again, costs no query.
    if (!ZyrIsSetKey(key) || key == m_nAllowedKey)
        return;
    const QString condition = SqlKeyTerm(QStringLiteral("nSitPar"), QLatin1StringView(" = "), key);
    // Texts and numbers are counted separately with the same condition, since the flags steer two
    // different pairs of controls.
    CRsSitParHodnText texts(m_pParRow->GetDatabase());
    CRsSitParHodnNum numbers(m_pParRow->GetDatabase());
    m_bHasTexts = texts.CountWhere(condition) > 0;
    m_bHasNumbers = numbers.CountWhere(condition) > 0;
    // The key is remembered after both counts. If one of them ended in an exception, the
    // definition would still be taken as uncounted and the next call would try again.
    m_nAllowedKey = key;
}

void CHlasSitForm::UpdateControlStates()
{
    CHlasForm::UpdateControlStates();
    // The base class may update states before the data are open; from here on the current record
    // is read, so nothing more is done then.
    if (!GetRecordset() || !GetRecordset()->IsOpen())
        return;
    RefreshAllowedValues();
    const long format = CurrentFormat();
    const bool text = format == CRsSitPar::kFormatText;
    const bool number = format == CRsSitPar::kFormatNumber;
    // At most one of the five controls is visible. A number whose definition lists values shows
    // only kHodnParNumCb; without listed values it shows only kHodnParNum. A date has one control
    // and needs no flag.
    const std::pair<int, bool> shown[] = {
        {kHodnParText, text && !m_bHasTexts},
        {kHodnParTextCb, text && m_bHasTexts},
        {kHodnParNum, number && !m_bHasNumbers},
        {kHodnParNumCb, number && m_bHasNumbers},
        {kHodnParDat, format == CRsSitPar::kFormatDate},
    };
    for (const auto& [id, visible] : shown)
        ZyrShowControl(GetControl(id), visible);
    // With a format that is neither text, number nor date, the note is hidden together with all
    // the value controls.
    ZyrShowControl(GetControl(kPoznHlasPar), text || number || format == CRsSitPar::kFormatDate);

    // The document commands are offered only while browsing, so none of the three shows during an
    // edit. An own report without a document offers only Insert, an own report with one offers
    // Show and Remove, and a report of another node offers at most Show.
    const bool browsing = GetState() == kBrowse;
    // Both an unset key and zero mean that the report has no document.
    const bool hasDocument = ZyrIsSetKey(Record().m_nSoub) && Record().m_nSoub != 0;
    CQelParam* param = QelGetParam();
    // Without the user parameters no report counts as an own one, which leaves only Show
    // available.
    const bool own = param && Record().m_nUzlu == param->GetOwnNode();
    ZyrShowControl(GetControl(kInsertPdf), browsing && own && !hasDocument);
    ZyrShowControl(GetControl(kShowPdf), browsing && hasDocument);
    ZyrShowControl(GetControl(kRemovePdf), browsing && own && hasDocument);
}

// The visible controls depend on the record, its node, document and parameter, so they are worked
// out again after each record shown, once the base class has finished with it.
void CHlasSitForm::OnRecordShown()
{
    CHlasForm::OnRecordShown();
    UpdateControlStates();
}

void CHlasSitForm::DoDataExchange(CDataExchange* pDX)
{
    CHlasForm::DoDataExchange(pDX);
    // The checks below concern saving the whole form. Loading has nothing to check, and an
    // exchange of a single control must not demand the other fields.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // The texts are read from the controls, so the checks see what the user typed, whether or not
    // it has led to a person's row.
    const QString firstName = ControlText(kJmeno);
    const QString surname = ControlText(kPrijmeni);
    // A person is typed by the surname: a first name or an identifier of no person needs it.
    if (!firstName.isEmpty() || !ControlText(kIdeOsoby).isEmpty())
        DDV_Required(pDX, surname, kCapPrijmeni, GetControl(kPrijmeni));
    // A person is reported from an organisation, so either name asks for one. With "Jan" as the
    // first name and all else empty, the surname is missing and so is the organisation; with
    // nothing typed about the person, neither is required.
    if (!firstName.isEmpty() || !surname.isEmpty())
        DDV_Required(pDX, ControlText(kNazOrg), kCapNazOrg, GetControl(kNazOrg));
    // Both controls of a value hold the column: the one the definition's allowed values ask for is saved.
    RefreshAllowedValues();
    // This second exchange comes after the base one, so the control chosen here has the last word
    // on the column. With listed texts and no listed numbers the loop takes kHodnParTextCb and
    // kHodnParNum. A control left out here may hold an old text, which must not be the one that
    // stays.
    for (const int id : {m_bHasTexts ? kHodnParTextCb : kHodnParText, m_bHasNumbers ? kHodnParNumCb : kHodnParNum}) {
        if (auto* value = dynamic_cast<CZyrFieldControl*>(GetControl(id)))
            value->ExchangeWith(pDX, GetRecordset());
    }
}

bool CHlasSitForm::NeedsCodeListCheck(int nCtrlId)
{
    // An empty field has nothing to look up, so each of these controls is checked only when it
    // holds text.
    switch (nCtrlId) {
    case kNazOrg:
        return !ControlText(kNazOrg).isEmpty();
    case kPrijmeni:
        // When an identifier is filled in, the person is found by that, and a check by surname as
        // well could ask about people who merely share the name.
        return !ControlText(kPrijmeni).isEmpty() && ControlText(kIdeOsoby).isEmpty();
    case kIdeEvidUdal:
    case kIdeOsoby:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return CHlasForm::NeedsCodeListCheck(nCtrlId);
    }
}

bool CHlasSitForm::OffersSaveOfNewOnClose()
{
    return false;
}

// Routes the return from another form and the finding of a person into the same path as a pick, so
// all three refresh the same fields. When an identifier is typed, loading turns kIdeOsoby into
// kPickOsoby, then the organisation is taken, then the person, then the first name and identifier
// are written.
bool CHlasSitForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the organisation's or the person's own form, or a person found by the identifier typed, its fields
    // are refreshed as after a pick.
    if (nCtrlId == kOrgVice)
        nCtrlId = kPickOrg;
    else if (nCtrlId == kOsobaVice || (nCtrlId == kIdeOsoby && !bSave))
        nCtrlId = kPickOsoby;
    // Everything but the loading of a person goes to the base class, though with the replaced
    // number: a return through kOrgVice arrives there as kPickOrg.
    if (bSave || !GetRecordset() || nCtrlId != kPickOsoby)
        return CHlasForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // A picked person brings its organisation first, since a new organisation clears the person's fields.
    const auto* picked = dynamic_cast<CRsOsoby*>(pValue);
    // The organisation is taken by the key in the picked person's row. If the value is not a
    // person's row, the cast gives null and only the base exchange runs.
    if (picked && Record().m_pOsobyHlas)
        TakeRowOfClass(kPickOrg, Record().m_pOsobyHlas->m_pOrg, picked->m_nOrg, ZyrRecordsetClassOf<CRsOrg>());
    const bool exchanged = CHlasForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // These texts are written after the base exchange on purpose: the identifier is linked to the
    // surname, so text set earlier could be lost when the surname changes.
    if (picked) {
        ZyrSetWindowText(GetControl(kJmeno), picked->m_strJmeno);
        ZyrSetWindowText(GetControl(kIdeOsoby), picked->m_strIdeOsoby);
    }
    return exchanged;
}

// The node is asked about only while browsing, where a command would change a stored record
// directly. In any other state the form has already been let into editing or adding, and that is
// enough.
bool CHlasSitForm::MayChange()
{
    return GetRecordset() && (GetState() != kBrowse || IsOwnNodeRecord());
}

// The right is asked again although OnCommand asked before the file dialog, so the method holds
// the rule by itself whoever calls it.
void CHlasSitForm::StorePdf(const QString& path)
{
    if (MayChange())
        QelStoreRecordPdf(*this, Record().m_pSoub, path, QStringLiteral("Soubor dokumentu"));
}

// Takes the user's answer as an argument, so the question stays in OnCommand and the removal
// itself shows no dialog. Both the document row and the report's key to it are passed, since both
// are involved in the removal.
void CHlasSitForm::RemovePdf(bool confirmed)
{
    // The document row goes with its data once nothing refers to it.
    if (confirmed && MayChange())
        QelRemoveRecordPdf(*this, Record().m_pSoub, Record().m_nSoub);
}

void CHlasSitForm::ShowPdf()
{
    // A report without document data ends here without a message; the button is normally hidden
    // then.
    if (!GetRecordset() || !Record().m_pSoub || !Record().m_pSoub->HasFileData())
        return;
    const CRsSoub& document = *Record().m_pSoub;
    // A report of another node may carry any extension: only a pdf is written out, and under a name of our own.
    if (document.m_strExtSoub.compare(QLatin1String("pdf"), Qt::CaseInsensitive) != 0) {
        // The message names the document by the report number and its stored extension, for
        // example "Hlaseni 12.doc".
        ZyrWarn(QStringLiteral("Soubor dokumentu 'Hlaseni ") + Number(Record().m_nPorHlas) + u'.' +
                document.m_strExtSoub + QStringLiteral("' nemá příponu 'pdf' !"));
        return;
    }
    // Report 12 is written out as "Hlaseni 12.pdf"; the extension is the fixed one, not the stored
    // text.
    const QString name = QStringLiteral("Hlaseni ") + Number(Record().m_nPorHlas) + QStringLiteral(".pdf");
    const QString path = SaveLongBinaryToTempFile(document.m_DataSoub, name);
    // An empty path means that the file could not be written, so there is nothing to open.
    if (path.isEmpty()) {
        ZyrWarn(QStringLiteral("Nepodařilo se vytvořit dočasný soubor dokumentu '") + name + QStringLiteral("' !"));
        return;
    }
    if (!QelOpenUrl(QUrl::fromLocalFile(path)))
        ZyrWarn(QString::fromUtf8(kPdfViewerFailedText));
}

// Sends the one current report through the transfer command, with a proposed file on the desktop.
// Unlike the overviews it asks MayChange, so while browsing only a report of the own node can be
// sent.
void CHlasSitForm::Send()
{
    // Pending edits are saved before anything else, because the request carries only the record's
    // key and unsaved values would stay behind in the form.
    if (!MayChange() || !SaveIfEditing())
        return;
    CQelParam* param = QelGetParam();
    if (!param)
        return;
    CRsUzle node(Record().GetDatabase());
    node.InitializeWithoutLookups();
    node.SetKeyFilter(param->GetOwnNode());
    if (!node.Open())
        return;
    QString name = QStringLiteral("Hlaseni");
    // With node number 7 and report number 12 the name is "Hlaseni_7_12.nst"; if no node row is
    // found, the node part is left out and it is "Hlaseni_12.nst".
    if (!node.IsEOF())
        name += u'_' + Number(node.m_nPorUzlu);
    node.Close();
    name += u'_' + Number(Record().m_nPorHlas) + QStringLiteral(".nst");
    // The transfer carries the own node's data with the report; the wizard opens on that page with the file.
    CQelCommandParam request;
    request.m_pCallerView = this;
    request.m_nExportMode = kExportModeOwnNode;
    request.m_strFileName = GetDesktopFolder() + name;
    // The transfer takes a list of keys, here with a single member.
    request.m_recordKeys = {Record().m_nHlas};
    OpenDocument(kCmdTransfer, &request);
}

// Opens a list of parameters or reports with a filter put together from three pieces: the
// situation, the time and the current parameter. Each command combines the pieces it needs, so a
// change to one piece affects every overview that uses it.
void CHlasSitForm::OpenOverview(int nCommand)
{
    // Saving comes first, since the filter is built from the record and the opened list reads
    // stored rows.
    if (!SaveIfEditing() || !GetRecordset())
        return;
    const CRsUdal& event = *Record().m_pUdal;
    const CRsAnPrj& measure = *event.m_pAnPrj;
    // The situation is the same solution code together with an event identifier that begins with
    // this one. For "A1" the reports of "A1" and also of "A12" belong to it, so subordinate
    // identifiers are included.
    const QString situation =
        SqlAnd(SqlKeyTerm(QStringLiteral("AnPrj.KodReseni"), QLatin1StringView(" = "), measure.m_nKodReseni),
               SqlLike(QStringLiteral("Udal.IdeEvidUdal"), event.m_strIdeEvidUdal, EZyrLike::Prefix));
    // In SQL a comparison with NULL is never true, so a report without a time needs IS NULL to
    // find the others without one, and itself.
    const QString time = Record().m_DatSit.IsNullDate()
                             ? QStringLiteral("Hlas.DatSit IS NULL")
                             : QStringLiteral("Hlas.DatSit = ") + Record().m_DatSit.GetSqlTimestamp();
    // The parameter is described by the order of its part, its own order and the name of its
    // definition. The row's key would fit this one report only, while these three can match the
    // same parameter in other reports. The text stays empty until both a part and a parameter are
    // current.
    QString parameter;
    if (m_pPartRow && m_pParRow)
        parameter = SqlAnd(SqlAnd(SqlKeyTerm(QStringLiteral("HlasCast.PorHlasCast"), QLatin1StringView(" = "),
                                             m_pPartRow->m_nPorHlasCast),
                                  SqlKeyTerm(QStringLiteral("HlasPar.PorHlasPar"), QLatin1StringView(" = "),
                                             m_pParRow->m_nPorHlasPar)),
                           SqlTextTerm(QStringLiteral("SitPar.NazSitPar"),
                                       m_pParRow->m_pSitPar ? m_pParRow->m_pSitPar->m_strNazSitPar : QString()));
    // Parameters are the usual subject; only the two report overviews replace the template with
    // kTplHlasSitList.
    int templateId = kTplHlasParList;
    QString filter;
    switch (nCommand) {
    case kParametersOfReport:
        filter = SqlKeyTerm(QStringLiteral("Hlas.nHlas"), QLatin1StringView(" = "), Record().m_nHlas);
        break;
    case kParametersOfSituation:
        filter = situation;
        break;
    case kParametersAtTime:
        filter = SqlAnd(situation, time);
        break;
    case kParameterOfSituation:
        filter = SqlAnd(situation, parameter);
        break;
    case kParameterAtTime:
        filter = SqlAnd(SqlAnd(situation, time), parameter);
        break;
    case kSolverParameters:
        // The solver is added on top of the situation, because one situation can have reports of
        // several solvers.
        filter = SqlAnd(situation, SqlKeyTerm(QStringLiteral("Res.nRes"), QLatin1StringView(" = "), measure.m_nRes));
        break;
    case kReportsOfSituation:
        templateId = kTplHlasSitList;
        filter = situation;
        break;
    default:
        // Reached by kReportsAtTime, the one overview command from OnCommand without a case of its
        // own. Another command added there needs a case here, or it would open this list.
        templateId = kTplHlasSitList;
        filter = SqlAnd(situation, time);
        break;
    }
    // The overviews show the situation's reports of every node and solver.
    CQelParamCreate request;
    request.m_pCallerView = this;
    request.m_strFilter = filter;
    request.m_bSearchResult = true;
    request.m_bSolverScope = true;
    OpenDocument(templateId, &request);
}

// Handles the form's own commands and returns true for them even when nothing was done, so a
// refused or cancelled command is not passed on to the base class.
bool CHlasSitForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kZepo:
        // The document is made from the stored report by its key, so the edits are saved first; if
        // saving fails or is refused, no document is made.
        if (SaveIfEditing() && GetRecordset()) {
            CTrQelWrdHlas word(this, Record().m_nHlas);
            word.Execute();
        }
        return true;
    case kSum:
        if (SaveIfEditing() && GetRecordset()) {
            // The sum is worked out by its own command outside this form's recordset, so the form
            // reads its data again, but only after success.
            CTrSumHlas sum(Record().m_nHlas, this);
            if (sum.Execute())
                Requery(false);
        }
        return true;
    case kInsertPdf: {
        // Asked before the dialog, so the user does not choose a file that could not be stored.
        if (!MayChange())
            return true;
        CZyrFileDialog dialog(true, QStringLiteral("pdf"), QString(), false,
                              QStringLiteral("PDF soubor (*.pdf)|*.pdf||"), this);
        // A cancelled dialog stores nothing and still counts as handled.
        if (dialog.DoModal() == IDOK)
            StorePdf(dialog.GetPathName());
        return true;
    }
    case kShowPdf:
        ShowPdf();
        return true;
    case kRemovePdf:
        // The question is put only to a user who may change the report, and it names the report
        // number so the right one can be recognised. Only an explicit Yes becomes true for
        // RemovePdf.
        if (MayChange())
            RemovePdf(ZyrAsk(EZyrMessage::Question,
                             QStringLiteral("Přejete si opravdu odstranit pdf dokument z hlášení č. ") +
                                 Number(Record().m_nPorHlas) + QStringLiteral(" ?"),
                             EZyrButtons::YesNo) == EZyrAnswer::Yes);
        return true;
    case kSend:
        Send();
        return true;
    // All eight overviews share one method, and the command number tells it which filter and list
    // to use.
    case kParametersOfReport:
    case kParametersAtTime:
    case kParametersOfSituation:
    case kParameterAtTime:
    case kParameterOfSituation:
    case kReportsAtTime:
    case kReportsOfSituation:
    case kSolverParameters:
        OpenOverview(nId);
        return true;
    default:
        return CHlasForm::OnCommand(nId, argument);
    }
}
