#include "exchange/update/view/WizFtpUpdate.h"

#include "exchange/ftp/view/FtpCaptionIds.h"
#include "exchange/update/TrWizFtpUpdate.h"
#include "exchange/update/view/UpdateCaptionIds.h"
#include "framework/ui/ListViewEx.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrListModel.h"
#include "framework/ui/ZyrListViewCol.h"
#include "framework/util/DateTimeText.h"
#include "product/core/QelShellApp.h"
#include "product/entity/BaseList.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

namespace {

constexpr int kIconSize = 32;
constexpr int kIcon = 8601;

QLineEdit* ServerEdit(int nId)
{
    auto* edit = new QLineEdit;
    ZyrSetControlId(edit, nId);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

CWizFtpUpdateSelFile::CWizFtpUpdateSelFile()
    : CZyrPropertyPageListEx(kTemplate, 0, kStrUpdatePageTitle, kStrUpdatePageSubtitle),
      m_pLabel(ServerEdit(kServerLabel)), m_pAddress(ServerEdit(kServerAddress)),
      m_pRemove(new QPushButton(QStringLiteral("Odstranit vybrané aktualizace")))
{
    setWindowTitle(QStringLiteral("Aktualizace z FTP serveru"));
    SetListCtrlId(kList);
    ZyrSetControlId(m_pRemove, kRemove);
    auto* layout = new QHBoxLayout(this);
    auto* icon = new QLabel;
    ZyrSetControlId(icon, kIcon);
    icon->setPixmap(style()->standardIcon(QStyle::SP_BrowserReload).pixmap(kIconSize, kIconSize));
    icon->setAlignment(Qt::AlignTop);
    layout->addWidget(icon);
    auto* column = new QVBoxLayout;
    layout->addLayout(column, 1);
    auto* server = new QFormLayout;
    server->addRow(QStringLiteral("Označení FTP serveru:"), m_pLabel);
    server->addRow(QStringLiteral("Adresa FTP serveru:"), m_pAddress);
    column->addLayout(server);
    column->addSpacing(8);
    column->addWidget(new QLabel(QStringLiteral("NA FTP serveru je pro aktualizaci připraveno:")));
    auto* place = new QWidget;
    ZyrSetControlId(place, kList);
    column->addWidget(place, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pRemove);
    column->addLayout(buttons);
    QObject::connect(m_pRemove, &QPushButton::clicked, this, [this] { RemoveSelected(); });
}

void CWizFtpUpdateSelFile::SetTexts(const QString& label, const QString& address,
                                    const QList<CZyrUpdateSet>& candidates)
{
    m_pLabel->setText(label);
    m_pAddress->setText(address);
    m_candidates = candidates;
}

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
    for (int row = 1; row <= GetRowCount(); ++row)
        labels << GetCellText(row, 2);
    return labels;
}

void CWizFtpUpdateSelFile::RemoveSelected()
{
    CListViewEx* list = GetList();
    QList<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty()) {
        const QModelIndex focused = list->selectionModel()->currentIndex();
        const int row = focused.isValid() ? focused.row() : GetRowCount() - 1;
        if (row < 0)
            return;
        rows << row;
    }
    std::sort(rows.begin(), rows.end());
    list->clearSelection();
    for (auto it = rows.crbegin(); it != rows.crend(); ++it)
        list->GetListModel()->RemoveRow(*it);
    if (GetRowCount() > 0)
        SelectRow(std::min(rows.first(), GetRowCount() - 1));
}

bool CWizFtpUpdateSelFile::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(
            !m_pLabel->text().isEmpty() && !m_pAddress->text().isEmpty() ? CZyrPropertySheetEx::kWizardFinish : 0);
    return CZyrPropertyPageListEx::OnSetActive();
}

CWizFtpUpdate::CWizFtpUpdate(QWidget* parent) : CZyrPropertySheetEx(kStrFtpWizardCaption, parent) {}

void CWizFtpUpdate::AddPages()
{
    AddPage(&m_pageSelFile);
}

std::optional<QStringList> CWizFtpUpdate::Run(const CTrWizFtpUpdate& command)
{
    const CQelShellApp* app = QelGetShellApp();
    CWizFtpUpdate wizard(app ? app->GetMainWindow() : nullptr);
    wizard.AddPages();
    wizard.m_pageSelFile.SetTexts(command.GetServerLabel(), command.GetServerAddress(), command.GetCandidates());
    if (wizard.DoModal() != kCmdWizFinish)
        return std::nullopt;
    return wizard.m_pageSelFile.GetLabels();
}
