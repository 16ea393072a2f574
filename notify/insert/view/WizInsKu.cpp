/*
 * Shows the wizard for a new emergency event and runs the insert command with it. RunCommand gives
 * the command a callback that builds the sheet; Ask fills the pages from the command's values,
 * shows them and copies the answers back after Finish. When the command succeeds, the new measure
 * becomes the application's current one and the event form is opened on it.
 */
#include "notify/insert/view/WizInsKu.h"

#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/RsAnPrj.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "notify/insert/TrWizInsKu.h"
#include "notify/insert/TrWizInsOrgRow.h"
#include "notify/view/NotifyCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelNewRowReload.h"

#include <QLineEdit>
#include <QRadioButton>

namespace {

using T = CWizInsKuTyp;
using K = CWizInsKuKu;

// A text of at most 255 characters, as wide as the characters given.
template <int Chars> QWidget* TextField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    edit->setMaxLength(255);
    // This is a lower bound: with an average character width of 7 pixels, TextField<40> asks for
    // at least 280.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * Chars);
    return edit;
}

// The page's constructor finds these controls by id and casts them to QRadioButton without a
// check, so the field types and the casts must change together.
const CZyrFormDecl kKindDeclaration{
    .templateId = T::kTemplate,
    .controls =
        {{.id = kSimulovana, .field = ZyrRadioField, .label = "Simulovaná mimořádná událost", .fill = EZyrFill::Row},
         {.id = kSkutecna, .field = ZyrRadioField, .label = "Skutečná mimořádná událost", .fill = EZyrFill::Row}},
};

// The same holds here for QLineEdit, which TextField creates.
const CZyrFormDecl kEventDeclaration{
    .templateId = K::kTemplate,
    .controls = {{.id = kRezorty, .field = TextField<40>, .label = "Název řešení mimořádné události:"},
                 {.id = kDatZac, .field = TextField<12>, .label = "Datum začátku:"},
                 {.id = kDatZacHod, .field = TextField<8>, .label = "Čas začátku:"},
                 {.id = kIdeEvidUdal, .field = TextField<20>, .label = "Evid.č.kriz.sit.:"}},
};

// Refused with the message naming the field; true when the check holds.
bool Checked(bool holds, int message, int caption, QWidget* field)
{
    if (holds)
        return true;
    ZyrWarn(ZyrUiFormatString(message, ZyrUiString(caption)));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

// The start of the typed date and time; not valid when either cannot be read.
CZyrDateTime StartOf(const QString& date, const QString& time)
{
    // The two parse calls replace the date and the time of this base value in turn, so a typed 15
    // March 2026 and 10:20 end up in one value.
    CZyrDateTime start(1899, 12, 30, 0, 0, 0);
    if (!start.ParseDatePart(date.trimmed()) || !start.ParseTimePart(time.trimmed()))
        start.SetStatus(COleDateTime::invalid);
    return start;
}

} // namespace

CWizInsKuTyp::CWizInsKuTyp()
    : CZyrPropertyPageEx(kKindDeclaration, 0, kStrInsertEventTitle, kStrInsertEventKindPage),
      m_pSimulated(static_cast<QRadioButton*>(GetControl(kSimulovana))),
      m_pReal(static_cast<QRadioButton*>(GetControl(kSkutecna)))
{
    m_pSimulated->setChecked(true);
}

bool CWizInsKuTyp::OnSetActive()
{
    // Finish is not offered on this page, so the user has to go on to the event page with its
    // required fields.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

void CWizInsKuTyp::SetKind(long kind)
{
    (kind == CRsAnPrj::kRealEvent ? m_pReal : m_pSimulated)->setChecked(true);
}

long CWizInsKuTyp::GetKind() const
{
    return m_pReal->isChecked() ? CRsAnPrj::kRealEvent : CRsAnPrj::kSimulatedEvent;
}

CWizInsKuKu::CWizInsKuKu()
    : CZyrPropertyPageEx(kEventDeclaration, 0, kStrInsertEventTitle, kStrInsertEventPage),
      m_pName(static_cast<QLineEdit*>(GetControl(kRezorty))), m_pDate(static_cast<QLineEdit*>(GetControl(kDatZac))),
      m_pTime(static_cast<QLineEdit*>(GetControl(kDatZacHod))),
      m_pEvidence(static_cast<QLineEdit*>(GetControl(kIdeEvidUdal)))
{
}

bool CWizInsKuKu::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext |
                                CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizInsKuKu::OnKillActive()
{
    // The checks are skipped when the page needs no validation or a single control is being
    // exchanged, so the fields may then be incomplete.
    if (NeedsValidation() && !IsSingleControlExchange()) {
        const QString date = m_pDate->text().trimmed();
        const QString time = m_pTime->text().trimmed();
        // The probe only tests whether the texts can be read and is then dropped; Take parses them
        // again.
        CZyrDateTime probe(1899, 12, 30, 0, 0, 0);
        // The first check that fails ends the chain, so the user sees one message and the focus
        // lands on that field. Emptiness is tested before readability, so a blank date is reported
        // as missing and not as malformed. The evidence number is not checked and may stay empty.
        if (!(Checked(!m_pName->text().trimmed().isEmpty(), kStrFieldRequired, kCapNazUdalosti, m_pName) &&
              Checked(!date.isEmpty(), kStrFieldRequired, kCapDatumZacatku, m_pDate) &&
              Checked(probe.ParseDatePart(date), kStrBadDate, kCapDatumZacatku, m_pDate) &&
              Checked(!time.isEmpty(), kStrFieldRequired, kCapCasZacatku, m_pTime) &&
              Checked(probe.ParseTimePart(time), kStrBadTime, kCapCasZacatku, m_pTime)))
            return false;
    }
    return CZyrPropertyPageEx::OnKillActive();
}

void CWizInsKuKu::Show(const SKuInsert& insert)
{
    m_pName->setText(insert.name);
    // A new event starts now unless the command says otherwise.
    CZyrDateTime start = insert.start;
    // Both an invalid and a null start count as not chosen.
    if (start.GetStatus() != COleDateTime::valid || start.IsNullDate())
        start.SetNow();
    m_pDate->setText(start.FormatDate());
    // The minute is padded to two digits and the hour is not, as in 9:05. Seconds are not shown,
    // so a start of 10:20:45 comes back from the field without its 45 seconds.
    m_pTime->setText(QStringLiteral("%1:%2").arg(start.GetHour()).arg(start.GetMinute(), 2, 10, QLatin1Char('0')));
    m_pEvidence->setText(insert.evidence);
}

void CWizInsKuKu::Take(SKuInsert& insert) const
{
    insert.name = m_pName->text().trimmed();
    // The start is valid only if both texts parse, which OnKillActive has made sure of whenever it
    // validated the page.
    insert.start = StartOf(m_pDate->text(), m_pTime->text());
    insert.evidence = m_pEvidence->text().trimmed();
}

CWizInsKu::CWizInsKu(QWidget* parent)
    : CZyrPropertySheetEx(kStrInsertEventTitle, parent), m_pageRes(CWizInsOrgRow::kEventSolver)
{
}

void CWizInsKu::AddPages()
{
    // The order of these calls is the order of the pages; the event page comes last because it
    // offers Finish.
    AddPage(&m_pageRes);
    AddPage(&m_pageTyp);
    AddPage(&m_pageKu);
}

void CWizInsKu::Show(const SKuInsert& insert)
{
    m_pageRes.Preset(insert.organisation, insert.solver);
    m_pageTyp.SetKind(insert.kind);
    m_pageKu.Show(insert);
}

void CWizInsKu::Take(SKuInsert& insert) const
{
    // The solver page answers in the general form of organisation and name; the name is the
    // solver's here.
    SInsOrgRow solver;
    m_pageRes.Take(solver);
    insert.organisation = solver.organisation;
    insert.solver = solver.name;
    insert.kind = m_pageTyp.GetKind();
    m_pageKu.Take(insert);
}

bool CWizInsKu::Ask(SKuInsert& insert)
{
    // Each call adds the pages again, so a sheet object serves one question; RunCommand builds a
    // new one inside the callback.
    AddPages();
    Show(insert);
    // Any other way of closing the sheet leaves the caller's values untouched and cancels the
    // command.
    if (DoModal() != kCmdWizFinish)
        return false;
    Take(insert);
    return true;
}

bool CWizInsKu::RunCommand(CTrWizInsKu& command)
{
    command.SetWizard([&command](SKuInsert& insert) {
        // A calling window that is not a widget gives a null parent, and the sheet then opens
        // without one.
        CWizInsKu wizard(qobject_cast<QWidget*>(command.GetCallingWindow()));
        return wizard.Ask(insert);
    });
    if (!command.Execute())
        return false;
    const long key = command.GetNewMeasureKey();
    CRsAnPrj measure(nullptr, false);
    // The event is already stored at this point, so a row that cannot be reloaded still counts as
    // success; only the switch to it and the form are left out.
    if (key <= 0 || !QelReloadForNewRow(measure, key, command.GetCallingWindow()))
        return true;
    // The current values are set before the form opens. For a new measure 15 of solver 91 they
    // become the own node, measure 15, solver 91 and no processor.
    if (CQelParam* param = QelGetParam()) {
        param->SetCurNode(param->GetOwnNode());
        param->SetCurAnPrj(key);
        param->SetCurRes(command.GetSolverKey());
        param->SetCurZpr(0);
        param->SetEventKind(command.GetKind());
    }
    CZyrDocManager* manager = ZyrGetDocManager();
    // Without a document manager the result is true. Otherwise it tells whether the form opened,
    // so false from here does not mean that the event was not saved.
    return !manager || manager->OpenTemplate(kTplMimUdalForm, nullptr);
}
