/*
 * Lets the user choose what a new situation report is copied from: an earlier report by number or
 * a template by identifier, for an event picked through five dependent combos. Run loads the
 * wizard data, shows the page and hands the choice to the copy. The events are read once into
 * m_events when the page opens, and from then on the combos are refilled from memory. The texts
 * travel through m_choice: SetRecordsets fills it, OnInitDialog shows it and DoDataExchange reads
 * it back. The number and the identifier exclude each other, so each way of entering one clears
 * the other.
 */
#include "notify/reports/view/HlasNewPage.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/RsAnPrj.h"
#include "measures/RsHlas.h"
#include "measures/RsUdal.h"
#include "notify/reports/view/ReportsControlIds.h"
#include "notify/reports/view/ReportsTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/CodeListForm.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The right of a user bound to one solver.
constexpr int kSolverRight = 12;

// The combos from the top: each narrows the lists of those after it.
constexpr int kCombos[] = {kNazOrgRes, kNazRes, kNazUdalosti, kIdeUdalosti, kIdeEvidUdal};

using P = CHlasNewPage;

// Editable, so that a text missing from the list can still be shown: setCurrentText on a fixed
// list would ignore it. NoInsert keeps typed text out of the list, which holds only texts of
// m_events.
QWidget* EventCombo(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(40);
    return combo;
}

QWidget* TextEdit(const CZyrControlDecl&)
{
    return new QLineEdit;
}

// The caption doubles as the mark of a required field, which ValidateDeclaredRequired checks from
// the same declaration; all five combos are made here and so are all required.
CZyrControlDecl EventChoice(int id, const char* label, int caption)
{
    return {.id = id, .field = EventCombo, .label = QString::fromUtf8(label), .required = caption};
}

// The kind, the event's texts and the two alternatives, each under its question, with its picker.
const CZyrFormDecl kDeclaration{
    .templateId = P::kDialog,
    .controls =
        {
            {.id = kEventKind, .field = ZyrRadioField, .label = "Simulovaná mimořádná událost"},
            {.id = kReal, .field = ZyrRadioField, .label = "Skutečná mimořádná událost", .row = kEventKind},
            EventChoice(kNazOrgRes, "Název organizace řeš.:", P::kCapNazOrgRes),
            EventChoice(kNazRes, "Název řešitele:", P::kCapNazRes),
            EventChoice(kNazUdalosti, "Název řeš. události:", P::kCapNazUdalosti),
            EventChoice(kIdeUdalosti, "Ident. řeš. události:", P::kCapIdeUdalosti),
            EventChoice(kIdeEvidUdal, "Evid.č.kriz.sit.:", P::kCapIdeEvidUdal),
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Zadejte číslo hlášení, podle kterého se vytvoří nové hlášení:"},
            {.id = kPorHlas, .field = TextEdit, .fill = EZyrFill::Row},
            {.id = kPickPorHlas, .field = QelPushButtonField, .label = "...", .row = kPorHlas},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Nebo zadejte ident. situační šablony, podle které se vytvoří nové hlášení:"},
            {.id = kIdeHlas, .field = TextEdit, .fill = EZyrFill::Row},
            {.id = kPickIdeHlas, .field = QelPushButtonField, .label = "...", .row = kIdeHlas},
        },
};

// Limits the events, reports and templates offered to one node; 0 when there are no product
// parameters.
long OwnNode()
{
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

} // namespace

// The base class is constructed first from kDeclaration, so the controls exist when the members
// look them up. The casts are unchecked: the declaration has to keep radio buttons under
// kEventKind and kReal and line edits under kPorHlas and kIdeHlas.
CHlasNewPage::CHlasNewPage()
    : CZyrPropertyPageEx(kDeclaration, 0, kCapSheet, kCapSubtitle),
      m_pSimulated(static_cast<QRadioButton*>(GetControl(kEventKind))),
      m_pReal(static_cast<QRadioButton*>(GetControl(kReal))), m_pNumber(static_cast<QLineEdit*>(GetControl(kPorHlas))),
      m_pIdentifier(static_cast<QLineEdit*>(GetControl(kIdeHlas)))
{
    setWindowTitle(QStringLiteral("Nové situační hlášení"));
    for (const int id : kCombos) {
        // Qt emits activated only for a choice by the user, so the setCurrentText calls in the
        // handlers do not set off further handlers.
        QObject::connect(Combo(id), &QComboBox::activated, this, [this, id] {
            // The last three combos describe one event and are aligned with each other; the
            // organisation and the solver narrow what follows them.
            if (id == kNazUdalosti || id == kIdeUdalosti || id == kIdeEvidUdal)
                ShowEventOf(id);
            else
                RefillBelow(id);
        });
    }
    // The number and the identifier are alternatives: typing one empties the other.
    QObject::connect(m_pNumber, &QLineEdit::textEdited, this, [this] { m_pIdentifier->clear(); });
    // textEdited is not emitted by clear or setText, so emptying one field does not come back and
    // empty the other.
    QObject::connect(m_pIdentifier, &QLineEdit::textEdited, this, [this] { m_pNumber->clear(); });
    // clicked is likewise silent on setChecked, so setting the kind in OnInitDialog does not run
    // SetKind and lose the preset texts.
    QObject::connect(m_pSimulated, &QRadioButton::clicked, this, [this] { SetKind(0); });
    QObject::connect(m_pReal, &QRadioButton::clicked, this, [this] { SetKind(1); });
}

// Copies the starting texts out of the recordsets and keeps no pointer to them. Any of the four
// may be null; its fields then stay at their defaults.
void CHlasNewPage::SetRecordsets(CRsRes* pSolver, CRsUdal* pEvent, CRsHlasSit* pReport, CRsHlasSabl* pTemplate)
{
    m_choice = SHlasSourceChoice();
    if (pEvent) {
        m_choice.eventNumber = pEvent->m_strIdeEvidUdal;
        if (const CRsAnPrj* measure = pEvent->m_pAnPrj) {
            // Only 1 means a real event; every other value, an unset one included, counts as
            // simulated. ReadEvents uses the same rule, so the two can be compared.
            m_choice.kind = measure->m_nKodReseni == 1 ? 1 : 0;
            m_choice.measureName = measure->m_strNazAnPrj;
            m_choice.measureId = measure->m_strIdeAnPrj;
        }
    }
    if (pSolver) {
        m_choice.solver = pSolver->m_strNazRes;
        if (const CRsOrg* organisation = pSolver->m_pOrg)
            m_choice.organisation = organisation->m_strNazOrg;
    }
    // An unset or non-positive number leaves the field empty instead of showing a meaningless
    // value.
    if (pReport && ZyrIsSetKey(pReport->m_nPorHlas) && pReport->m_nPorHlas > 0)
        m_choice.reportNumber = QString::number(pReport->m_nPorHlas);
    if (pTemplate)
        m_choice.templateId = pTemplate->m_strIdeHlas;
}

// The order matters: Refill needs the events and the checked kind, and each combo needs the texts
// of those above it.
bool CHlasNewPage::OnInitDialog()
{
    ReadEvents();
    m_bFilling = true;
    (m_choice.kind == 1 ? m_pReal : m_pSimulated)->setChecked(true);
    // In the order of kCombos, because the loop pairs both by index.
    const QString* texts[] = {&m_choice.organisation, &m_choice.solver, &m_choice.measureName, &m_choice.measureId,
                              &m_choice.eventNumber};
    // From the top down: the solvers are listed for the organisation just set, the events for
    // both. The text is set after the refill, which would otherwise put the combo's old text back.
    for (size_t n = 0; n < std::size(kCombos); ++n) {
        Refill(kCombos[n]);
        Combo(kCombos[n])->setCurrentText(*texts[n]);
    }
    m_pNumber->setText(m_choice.reportNumber);
    m_pIdentifier->setText(m_choice.templateId);
    m_bFilling = false;
    return CZyrPropertyPageEx::OnInitDialog();
}

// Loads all events the user may choose from into m_events, sorted as the combos show them.
void CHlasNewPage::ReadEvents()
{
    m_events.clear();
    // A user bound to one solver is offered that solver's events alone.
    const CZyrUser* user = ZyrGetUser();
    // -1 stands for no restriction to a solver.
    const long bound = user && user->HasRight(kSolverRight) ? user->GetRightRecord(kSolverRight) : -1;
    CRsUdal events(nullptr);
    events.Initialize();
    CRsAnPrj* measure = events.m_pAnPrj;
    // The whole chain from measure to solver to organisation has to be marked before
    // RemoveUnusedLookups, as the filter, the sort and the columns below refer to it.
    for (CZyrRecordset* lookup :
         std::initializer_list<CZyrRecordset*>{measure, measure->m_pRes.get(), measure->m_pRes->m_pOrg.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    events.RemoveUnusedLookups();
    // Every column that the text lambda asks for by name has to be in this list.
    events.SetMultiFetch(20, QStringLiteral("AnPrj.KodReseni,Org.NazOrg,Res.NazRes,AnPrj.NazAnPrj,AnPrj.IdeAnPrj,"
                                            "Udal.IdeEvidUdal"));
    QString filter = SqlKeyTerm(QStringLiteral("Udal.nUzlu"), QLatin1StringView(" = "), OwnNode());
    if (bound != -1)
        filter = SqlAnd(filter, SqlKeyTerm(QStringLiteral("AnPrj.nRes"), QLatin1StringView(" = "), bound));
    events.SetFilter(filter);
    events.SetSort(QStringLiteral("Org.NazOrg, Res.NazRes, AnPrj.NazAnPrj, Udal.IdeEvidUdal"));
    try {
        if (!events.Open())
            return;
        const auto text = [&events](const char* column) {
            return events.GetFieldText(events.GetFetchColumnIndex(QString::fromLatin1(column)), true, true);
        };
        // Rows go straight into m_events, so those read before a database error are kept.
        for (; !events.IsEOF(); events.MoveNextRow())
            m_events.push_back({.kind = text("AnPrj.KodReseni").toInt() == 1 ? 1 : 0,
                                .organisation = text("Org.NazOrg"),
                                .solver = text("Res.NazRes"),
                                .measureName = text("AnPrj.NazAnPrj"),
                                .measureId = text("AnPrj.IdeAnPrj"),
                                .number = text("Udal.IdeEvidUdal")});
    } catch (const CDBException& e) {
        // The combos offer what was read.
        ZyrShowDbFailure(QStringLiteral("Mimořádné události se nepodařilo načíst všechny"), e);
    }
}

// Null if the control is missing or is not a combo. Text allows for that; the other callers use
// the result directly and have to pass an id from kCombos.
QComboBox* CHlasNewPage::Combo(int nCtrlId) const
{
    return qobject_cast<QComboBox*>(ZyrFindControl(this, nCtrlId));
}

QString CHlasNewPage::Text(int nCtrlId) const
{
    const QComboBox* combo = Combo(nCtrlId);
    return combo ? combo->currentText().trimmed() : QString();
}

// Rebuilds one list from m_events under the current texts of the upper combos. Organisations are
// listed for both kinds, solvers by organisation, and the event texts by organisation, solver and
// kind together. The text shown is kept even if the new list lacks it; callers decide whether to
// replace it.
void CHlasNewPage::Refill(int nCtrlId)
{
    QComboBox* combo = Combo(nCtrlId);
    // Saved because clear empties the text and filling an empty combo selects its first entry.
    const QString kept = combo->currentText();
    const int kind = m_pReal->isChecked() ? 1 : 0;
    const QString organisation = Text(kNazOrgRes);
    const QString solver = Text(kNazRes);
    QStringList items;
    for (const SEvent& event : m_events) {
        const QString* shown = nullptr;
        switch (nCtrlId) {
        case kNazOrgRes:
            shown = &event.organisation;
            break;
        case kNazRes:
            shown = event.organisation == organisation ? &event.solver : nullptr;
            break;
        default:
            if (event.organisation != organisation || event.solver != solver || event.kind != kind)
                break;
            shown = nCtrlId == kNazUdalosti   ? &event.measureName
                    : nCtrlId == kIdeUdalosti ? &event.measureId
                                              : &event.number;
        }
        // Events sharing a text give one entry, placed where the first of them was read.
        if (shown && !items.contains(*shown))
            items << *shown;
    }
    combo->clear();
    combo->addItems(items);
    combo->setCurrentText(kept);
}

// Refills the combos after the changed one, from the top down, so that a text taken here already
// narrows the next list. If the chosen organisation has one solver, that solver is set and the
// event lists are built for it; with two solvers the solver is left blank for the user to pick.
void CHlasNewPage::RefillBelow(int nCtrlId)
{
    bool below = false;
    for (const int id : kCombos) {
        if (below) {
            Refill(id);
            // A single choice left is taken.
            Combo(id)->setCurrentText(Combo(id)->count() == 1 ? Combo(id)->itemText(0) : QString());
        }
        // Updated last, so the changed combo itself is not refilled.
        below = below || id == nCtrlId;
    }
    m_pNumber->clear();
}

// Brings the other two event combos in line with the one just used. If several events share the
// chosen text, the first in read order is shown; if none fits, the texts stay as they are.
void CHlasNewPage::ShowEventOf(int nCtrlId)
{
    const QString chosen = Text(nCtrlId);
    const int kind = m_pReal->isChecked() ? 1 : 0;
    for (const SEvent& event : m_events) {
        const QString& text = nCtrlId == kNazUdalosti   ? event.measureName
                              : nCtrlId == kIdeUdalosti ? event.measureId
                                                        : event.number;
        if (event.organisation != Text(kNazOrgRes) || event.solver != Text(kNazRes) || event.kind != kind ||
            text != chosen)
            continue;
        Combo(kNazUdalosti)->setCurrentText(event.measureName);
        Combo(kIdeUdalosti)->setCurrentText(event.measureId);
        Combo(kIdeEvidUdal)->setCurrentText(event.number);
        break;
    }
    // The number was chosen for the previous event. The template identifier does not depend on the
    // event and stays.
    m_pNumber->clear();
}

// Only the event combos depend on the kind, so the organisation and solver are kept. Refill reads
// the radio button, which is already switched when clicked arrives.
void CHlasNewPage::SetKind(int kind)
{
    m_choice.kind = kind;
    for (const int id : {kNazUdalosti, kIdeUdalosti, kIdeEvidUdal}) {
        Refill(id);
        Combo(id)->setCurrentText(Combo(id)->count() == 1 ? Combo(id)->itemText(0) : QString());
    }
    m_pNumber->clear();
}

// A full exchange moves the texts between controls and m_choice and checks them. For a single
// control it only clears the opposite field and leaves m_choice alone.
void CHlasNewPage::DoDataExchange(CDataExchange* pDX)
{
    if (IsSingleControlExchange()) {
        // Committing one alternative empties the other.
        if (GetExchangeCtrlId() == kPorHlas)
            m_pIdentifier->clear();
        else if (GetExchangeCtrlId() == kIdeHlas)
            m_pNumber->clear();
        return;
    }
    // Only the saving direction handles the kind; OnInitDialog has set the radio buttons.
    if (pDX->m_bSaveAndValidate)
        m_choice.kind = m_pReal->isChecked() ? 1 : 0;
    for (const auto& [id, text] :
         {std::pair{kNazOrgRes, &m_choice.organisation}, std::pair{kNazRes, &m_choice.solver},
          std::pair{kNazUdalosti, &m_choice.measureName}, std::pair{kIdeUdalosti, &m_choice.measureId},
          std::pair{kIdeEvidUdal, &m_choice.eventNumber}}) {
        DDX_FieldText(pDX, id, *text, nullptr);
        *text = text->trimmed();
    }
    // Runs after the loop, when the combo texts have been exchanged.
    ValidateDeclaredRequired(pDX, kDeclaration.controls);
    DDX_FieldText(pDX, kPorHlas, m_choice.reportNumber, nullptr);
    DDX_FieldText(pDX, kIdeHlas, m_choice.templateId, nullptr);
    // Trimmed before the test below, so blanks do not pass for an entry.
    m_choice.reportNumber = m_choice.reportNumber.trimmed();
    m_choice.templateId = m_choice.templateId.trimmed();
    // One of the two is enough. With a template identifier the number may be empty; with neither,
    // the refusal is tied to the number field but uses a caption of its own, kCapNumberOrTemplate.
    if (NeedsValidation() && m_choice.templateId.isEmpty()) {
        pDX->PrepareCtrl(kPorHlas);
        DDV_Required(pDX, m_choice.reportNumber, kCapNumberOrTemplate);
    }
}

// Takes over a record picked for the number or the identifier. Saving, other controls and records
// that are not a CRsHlas go to the base class; the cast also gives null for a null set.
bool CHlasNewPage::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    const auto* picked = dynamic_cast<const CRsHlas*>(pSet);
    if ((nCtrlId != kPorHlas && nCtrlId != kIdeHlas) || bSave || !picked)
        return CZyrPropertyPageEx::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
    if (nCtrlId == kPorHlas) {
        m_pNumber->setText(ZyrIsSetKey(picked->m_nPorHlas) ? QString::number(picked->m_nPorHlas) : QString());
        // Cleared by hand, because setText does not emit the textEdited signal that normally does
        // this.
        m_pIdentifier->clear();
    } else {
        m_pIdentifier->setText(picked->m_strIdeHlas);
        m_pNumber->clear();
    }
    return true;
}

// Offers the reports of the own node that match the chosen kind and all five combo texts, highest
// number first.
void CHlasNewPage::PickReport()
{
    QString filter =
        SqlAnd(SqlKeyTerm(QStringLiteral("KodReseni"), QLatin1StringView(" = "), m_pReal->isChecked() ? 1 : 0),
               SqlKeyTerm(QStringLiteral("Hlas.nUzlu"), QLatin1StringView(" = "), OwnNode()));
    for (const auto& [column, id] :
         {std::pair{"OrgRes.NazOrg", kNazOrgRes}, std::pair{"Res.NazRes", kNazRes},
          std::pair{"AnPrj.NazAnPrj", kNazUdalosti}, std::pair{"AnPrj.IdeAnPrj", kIdeUdalosti},
          std::pair{"Udal.IdeEvidUdal", kIdeEvidUdal}})
        filter = SqlAnd(filter, SqlTextTerm(QLatin1String(column), Text(id)));
    // kPorHlas is the control id under which ExchangeSingleControl accepts the picked report.
    OpenTemplate(kTplHlasSitList, kPorHlas, nullptr, filter, QStringLiteral("Hlas.PorHlas DESC, Hlas.NazHlas"),
                 nullptr);
}

bool CHlasNewPage::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kPickPorHlas:
        PickReport();
        return true;
    case kPickIdeHlas:
        // Templates are narrowed by node alone; the event chosen above has no influence on them.
        OpenTemplate(kTplHlasSablList, kIdeHlas, nullptr,
                     SqlKeyTerm(QStringLiteral("Hlas.nUzlu"), QLatin1StringView(" = "), OwnNode()),
                     QStringLiteral("Hlas.NazHlas"), nullptr);
        return true;
    default:
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    }
}

// Both pickers are enabled regardless of what has been entered; returning true marks the command
// as handled.
bool CHlasNewPage::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kPickPorHlas && cmdUI.m_nID != kPickIdeHlas)
        return CZyrPropertyPageEx::OnUpdateCommand(cmdUI);
    cmdUI.Enable(true);
    return true;
}

// Returns true only if the data was loaded, the sheet was confirmed and the copy accepted the
// choice.
bool CHlasNewPage::Run(CTrCopyHlas& copy, const SheetRunner& run)
{
    if (!copy.LoadWizardData()) {
        // The user is sent to make what the new report needs.
        const CTrCopyHlas::EFollowUp followUp = copy.GetFollowUp();
        if (followUp != CTrCopyHlas::EFollowUp::None) {
            // The node is switched before the form opens, so that what the user adds there starts
            // under the copy's own node.
            if (CQelParam* param = QelGetParam())
                param->SetCurNode(copy.GetOwnNode());
            if (CZyrDocManager* manager = ZyrGetDocManager()) {
                CQelParamCreate request;
                manager->OpenTemplate(
                    followUp == CTrCopyHlas::EFollowUp::NewTemplate ? kTplHlasSablFormAdd : kCmdInsertEvent, &request);
            }
        }
        // Also after a form was opened: the wizard does not wait for it and has to be started
        // again.
        return false;
    }
    CHlasNewPage page;
    page.SetRecordsets(copy.GetSolverSet(), copy.GetEventSet(), copy.GetReportSet(), copy.GetTemplateSet());
    // The && keeps ChooseSource from running when the sheet did not succeed.
    return CHlasPage::ShowInSheet(page, kCapSheet, copy, run) && copy.ChooseSource(page.GetChoice());
}
