/*
 * Shows the offered update sets in a wizard of one page and returns the labels the user leaves
 * there. Run builds the sheet, adds the page, hands it the command's texts and candidates and
 * shows it modally. SetTexts just stores the candidates, which FillRows turns into rows, so it has
 * to be called before the wizard starts. After that the rows are the state that counts: removing
 * one leaves m_candidates as it was, and GetLabels reads the table.
 */
#include "exchange/update/view/WizFtpUpdate.h"

#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/update/TrWizFtpUpdate.h"
#include "exchange/update/view/UpdateCaptionIds.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/util/DateTimeText.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/bases/BaseList.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <algorithm>

namespace {

using P = CWizFtpUpdateSelFile;

constexpr int kIconSize = 32;
constexpr int kServerChars = 50;

QWidget* UpdateIconField(const CZyrControlDecl& declaration)
{
    // The cast isn't checked at run time: it relies on ZyrTextField building a QLabel.
    auto* icon = static_cast<QLabel*>(ZyrTextField(declaration));
    icon->setPixmap(icon->style()->standardIcon(QStyle::SP_BrowserReload).pixmap(kIconSize, kIconSize));
    return icon;
}

QWidget* ServerField(const CZyrControlDecl& declaration)
{
    auto* edit = static_cast<QLineEdit*>(ZyrReadOnlyField(declaration));
    // Reserves room for 50 characters of average width in the field's own font, so the size
    // follows the font.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * kServerChars);
    return edit;
}

// The list grows with the page.
const CZyrFormDecl kDeclaration{
    .templateId = P::kTemplate,
    .controls =
        {
            {.id = kIcon, .field = UpdateIconField},
            {.id = kServerLabel, .field = ServerField, .label = "Označení FTP serveru:"},
            {.id = kServerAddress, .field = ServerField, .label = "Adresa FTP serveru:"},
            {.id = kZyrStaticText, .field = ZyrTextField, .label = "NA FTP serveru je pro aktualizaci připraveno:"},
            {.id = kListWizFtpUpdateSelFile, .field = ZyrListPlaceField, .resize = EZyrResize::BottomRight},
        },
    .buttons = {{.id = kSmazatAdresata, .field = ZyrCommandButtonField, .label = "Odstranit vybrané aktualizace"}},
};

} // namespace

CWizFtpUpdateSelFile::CWizFtpUpdateSelFile()
    : CZyrPropertyPageListEx(kDeclaration, kListWizFtpUpdateSelFile, 0, kStrUpdatePageTitle, kStrUpdatePageSubtitle)
{
    setWindowTitle(QStringLiteral("Aktualizace z FTP serveru"));
}

QPushButton* CWizFtpUpdateSelFile::RemoveButton() const
{
    return static_cast<QPushButton*>(GetControl(kSmazatAdresata));
}

void CWizFtpUpdateSelFile::SetTexts(const QString& label, const QString& address,
                                    const QList<CZyrUpdateSet>& candidates)
{
    ZyrSetWindowText(GetControl(kServerLabel), label);
    ZyrSetWindowText(GetControl(kServerAddress), address);
    m_candidates = candidates;
}

// The order of these calls fixes the column numbers that FillRows and GetLabels use: type 1, label
// 2, version 3, date 4, note 5.
void CWizFtpUpdateSelFile::DefineColumns()
{
    // Wide enough for the captions, "QELZYR" and a date with its time in the usual fonts.
    InsertColumn(kCapUpdateType, kColumnCentre, 70);
    InsertColumn(kCapUpdateLabel, kColumnLeft, 240);
    InsertColumn(kCapUpdateVersion, kColumnLeft, 125);
    InsertColumn(CBaseList::kCapDatUpd, kColumnCentre, 150);
    InsertColumn(kCapUpdateNote, kColumnLeft, 350);
}

void CWizFtpUpdateSelFile::FillRows()
{
    for (const CZyrUpdateSet& set : m_candidates) {
        std::string date;
        // Writes into a std::string, hence the conversion when the cell is set.
        DateTimeToStringDefault(set.m_tmDate, date);
        SetCellText(1, set.m_strType);
        SetCellText(2, set.m_strLabel);
        SetCellText(3, set.m_strVersion);
        SetCellText(4, QString::fromStdString(date));
        SetCellText(5, set.m_strNote);
    }
}

QStringList CWizFtpUpdateSelFile::GetLabels() const
{
    QStringList labels;
    // Rows count from 1 here, so the last one equals the row count. A label borne by two rows is
    // returned twice, and a table with no rows gives an empty list.
    for (int row = 1; row <= GetRowCount(); ++row)
        labels << GetCellText(row, 2);
    return labels;
}

bool CWizFtpUpdateSelFile::OnSetActive()
{
    // Both texts are needed; with either one empty the wizard gets no Finish button to press and
    // can only be cancelled.
    const bool server = !ZyrGetWindowText(GetControl(kServerLabel)).isEmpty() &&
                        !ZyrGetWindowText(GetControl(kServerAddress)).isEmpty();
    // A page that stands in no sheet has no buttons to set.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(server ? CZyrPropertySheetEx::kWizardFinish : 0);
    return CZyrPropertyPageListEx::OnSetActive();
}

bool CWizFtpUpdateSelFile::OnCommand(int nId, qintptr argument)
{
    if (nId == kSmazatAdresata) {
        // Works on the table alone; returning true ends the handling of this command, while others
        // go on to the base class.
        RemoveSelectedRows();
        return true;
    }
    return CZyrPropertyPageListEx::OnCommand(nId, argument);
}

CWizFtpUpdate::CWizFtpUpdate(QWidget* parent) : CZyrPropertySheetEx(kStrFtpWizardCaption, parent) {}

void CWizFtpUpdate::AddPages()
{
    // The page is a member of the sheet, so it lives as long as the wizard that shows it.
    AddPage(&m_pageSelFile);
}

std::optional<QStringList> CWizFtpUpdate::Run(const CTrWizFtpUpdate& command)
{
    // With no shell application the wizard simply opens without a parent.
    const CQelShellApp* app = QelGetShellApp();
    CWizFtpUpdate wizard(app ? app->GetMainWindow() : nullptr);
    wizard.AddPages();
    wizard.m_pageSelFile.SetTexts(command.GetServerLabel(), command.GetServerAddress(), command.GetCandidates());
    // Any end other than Finish gives no value. That differs from an empty list, which means
    // Finish after all rows were removed.
    if (wizard.DoModal() != kCmdWizFinish)
        return std::nullopt;
    return wizard.m_pageSelFile.GetLabels();
}
