/*
 * Asks on a one-page wizard for the transfer, the file name, the folder and the start date, then
 * runs the transfer. RunCommand creates the sheet, adds the page, shows it and, after Finish,
 * copies the page's values into the command and executes it. DoDataExchange moves values between
 * controls and members in both directions; page set-up and Browse reach it through UpdateData. The
 * validation flag decides whether empty fields are rejected on the way.
 */
#include "registers/railway/view/WizPrenMelta.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/railway/TrWizPrenMelta.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>

namespace {

// The radio buttons of the three transfers, in the order of their numbers.
constexpr int kTransfers[] = {kExportPozadavku, kImportJizdRadu, kExportObjizdky};

// A plain line edit without a column, since the name and the folder belong to the page and not to
// a record.
QWidget* FileTextField(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    // Room for about 50 average characters in the edit's own font, so the minimum follows the font
    // size.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * 50);
    return edit;
}

// Every caption line shares the id kZyrStaticText, so a single one cannot be found by its id. The
// text is decoded as UTF-8, which the Czech letters need.
CZyrControlDecl Text(const char* text)
{
    return {.id = kZyrStaticText, .field = ZyrTextField, .label = QString::fromUtf8(text)};
}

// The transfers under their question, then the name with its picker, the folder and the date.
const CZyrFormDecl kDeclaration{
    .templateId = CWizPrenMeltaPar::kTemplate,
    .controls =
        {
            Text("Vyberte typ přenosu:"),
            {.id = kExportPozadavku,
             .field = ZyrRadioField,
             .label = "Exportovat požadavky na krizové vlaky do IS MELTA",
             .fill = EZyrFill::Row},
            {.id = kImportJizdRadu,
             .field = ZyrRadioField,
             .label = "Importovat jízdní řády krizových vlaků z IS MELTA",
             .fill = EZyrFill::Row},
            {.id = kExportObjizdky,
             .field = ZyrRadioField,
             .label = "Exportovat požadavky na řešení objížďky",
             .fill = EZyrFill::Row},
            Text("Zadejte název souborů:"),
            {.id = kFileName, .field = FileTextField, .fill = EZyrFill::Row},
            {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .row = kFileName},
            Text("Zadejte cestu souborů:"),
            {.id = kCestaSouboru, .field = FileTextField, .fill = EZyrFill::Row},
            {.id = kDatPocatkuGvd, .field = ZyrDateField, .label = "Datum počátku platnosti GVD:"},
        },
};

} // namespace

CWizPrenMeltaPar::CWizPrenMeltaPar() : CZyrPropertyPageEx(kDeclaration, 0, kCapWizPrenMelta, kCapWizPrenMeltaPar)
{
    setWindowTitle(QStringLiteral("Přenos QEL <-> MELTA"));
    // Set before the page is first shown, so the date field opens with today and not empty.
    m_start.SetToday();
}

bool CWizPrenMeltaPar::OnInitDialog()
{
    // Fills the controls from the members, which puts the first transfer and today's date on the
    // page.
    UpdateData(false);
    return CZyrPropertyPageEx::OnInitDialog();
}

bool CWizPrenMeltaPar::OnSetActive()
{
    // The page can be active without a sheet, hence the test. With a single page there is nothing
    // to go to, so only Finish is offered.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

// Drops the time of day: only year, month and day pass into the QDate.
QDate CWizPrenMeltaPar::GetStart() const
{
    return QDate(m_start.GetYear(), m_start.GetMonth(), m_start.GetDay());
}

void CWizPrenMeltaPar::DoDataExchange(CDataExchange* pDX)
{
    // The position in kTransfers is the transfer number, so the third button stands for 2.
    // Reordering that array would change which transfer the command carries out.
    for (int transfer = 0; transfer < int(std::size(kTransfers)); ++transfer) {
        auto* radio = static_cast<QRadioButton*>(GetControl(kTransfers[transfer]));
        // Filling checks the button whose index equals m_nTransfer and clears the others. Saving
        // takes the index of the checked button; if none is checked, the earlier number stays.
        if (!pDX->m_bSaveAndValidate)
            radio->setChecked(transfer == m_nTransfer);
        else if (radio->isChecked())
            m_nTransfer = transfer;
    }
    DDX_FieldText(pDX, kFileName, m_strFileName, nullptr);
    // The check follows the transfer of the value, so it sees what was just typed. It is skipped
    // while Browse reads the page.
    if (NeedsValidation())
        DDV_Required(pDX, m_strFileName, kCapNazevSouboru, GetControl(kFileName));
    DDX_FieldText(pDX, kCestaSouboru, m_strFolder, nullptr);
    if (NeedsValidation())
        DDV_Required(pDX, m_strFolder, kCapCestaSouboru, GetControl(kCestaSouboru));
    DDX_FieldDateTime(pDX, kDatPocatkuGvd, m_start, nullptr, kCapDatPocatkuGvd, true, false);
    // The required check works on text, so a null date is passed as an empty string and counts as
    // missing.
    if (NeedsValidation())
        DDV_Required(pDX, m_start.IsNullDate() ? QString() : m_start.FormatDate(), kCapDatPocatkuGvd,
                     GetControl(kDatPocatkuGvd));
}

bool CWizPrenMeltaPar::OnCommand(int nId, qintptr argument)
{
    // Only the browse button is handled here; other commands go on to the base class.
    if (nId != kBrowseFile)
        return CZyrPropertyPageEx::OnCommand(nId, argument);
    Browse();
    return true;
}

void CWizPrenMeltaPar::Browse()
{
    // What is typed so far, the empty fields included.
    SetValidate(false);
    // Also stores the chosen transfer, which the dialog below depends on. With validation on, a
    // still empty name would be rejected before the user could pick one.
    UpdateData(true);
    SetValidate(true);
    // The first argument is true only for the timetable import, the one transfer that reads an
    // existing file; the stored name is offered as the start.
    CZyrFileDialog dialog(m_nTransfer == CTrWizPrenMelta::kImportTimetables, QString(), m_strFileName, false, QString(),
                          this);
    // On cancel the members keep what was typed, and the controls are not touched.
    if (dialog.DoModal() != IDOK)
        return;
    const QFileInfo chosen(dialog.GetPathName());
    // Only the last extension is cut: /data/out/plan.v2.xml gives the name plan.v2 and the folder
    // /data/out/.
    m_strFileName = chosen.completeBaseName();
    m_strFolder = chosen.absolutePath() + QLatin1Char('/');
    // Shows the split path in the two fields; without it the next save would read the old texts
    // back over the new members.
    UpdateData(false);
}

CWizPrenMelta::CWizPrenMelta(QWidget* parent) : CZyrPropertySheetEx(kCapWizPrenMelta, parent) {}

void CWizPrenMelta::AddPages()
{
    // The page is a member of the sheet, passed by address, so it is not allocated separately and
    // its values can still be read after the sheet closes.
    AddPage(&m_page);
}

bool CWizPrenMelta::RunCommand(CTrWizPrenMelta& command, const Runner& runner)
{
    CWizPrenMelta sheet;
    sheet.AddPages();
    // An empty runner is the default and means the modal dialog; a given one receives the sheet
    // with its page already added. Any result but Finish returns before the command is touched.
    if ((runner ? runner(sheet) : sheet.DoModal()) != kCmdWizFinish)
        return false;
    // The base name joins folder and name: /data/out/ and plan give /data/out/plan.
    command.SetTransfer(sheet.m_page.GetTransfer(), sheet.m_page.GetBaseName(), sheet.m_page.GetStart());
    return command.Execute();
}
