#include "notify/insert/view/WizInsOrgRow.h"

#include "app/core/QelCaptionIds.h"
#include "app/core/QelParam.h"
#include "app/core/QelShellApp.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrDatabase.h"
#include "framework/platform/DbException.h"
#include "framework/platform/Recordset.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUiStrings.h"
#include "notify/insert/TrWizInsOrgRow.h"
#include "notify/view/NotifyCaptionIds.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

QComboBox* TypedCombo(int id)
{
    auto* combo = new QComboBox;
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setObjectName(QString::number(id));
    combo->setMinimumContentsLength(40);
    combo->lineEdit()->setMaxLength(255);
    return combo;
}

// Refused with the framework's message naming the field; true when the text is there.
bool Required(const QComboBox* field, int caption)
{
    if (!field->currentText().trimmed().isEmpty())
        return true;
    ZyrMessageBox(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(caption)));
    const_cast<QComboBox*>(field)->setFocus(Qt::OtherFocusReason);
    return false;
}

} // namespace

const SWizInsOrgRowDecl CWizInsOrgRow::kProcessor{.dialog = 8428,
                                                  .title = kStrInsertKpTitle,
                                                  .subtitle = kStrInsertProcessorPage,
                                                  .nameControl = 7461,
                                                  .orgLabel = "Název organizace zpracovatele:",
                                                  .nameLabel = "Název zpracovatele:",
                                                  .orgCaption = kCapNazOrgZpr,
                                                  .nameCaption = kCapNazZpr,
                                                  .table = "Zpr",
                                                  .nameColumn = "NazZpr"};
const SWizInsOrgRowDecl CWizInsOrgRow::kSolver{.dialog = 8427,
                                               .title = kStrInsertEventTitle,
                                               .subtitle = kStrInsertSolverPage,
                                               .nameControl = 7365,
                                               .orgLabel = "Název organizace řešitele mimořádné události:",
                                               .nameLabel = "Název řešitele\nodpovědného za řešení mimořádné události:",
                                               .orgCaption = kCapNazOrgRes,
                                               .nameCaption = kCapNazRes,
                                               .table = "Res",
                                               .nameColumn = "NazRes"};

CWizInsOrgRowPage::CWizInsOrgRowPage(const SWizInsOrgRowDecl& decl)
    : CZyrPropertyPageEx(decl.dialog, 0, decl.title, decl.subtitle), m_decl(decl),
      m_pOrganisations(TypedCombo(kNazOrg)), m_pNames(TypedCombo(decl.nameControl))
{
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    layout->addStretch(1);
    form->addRow(QString::fromUtf8(decl.orgLabel), m_pOrganisations);
    form->addRow(QString::fromUtf8(decl.nameLabel), m_pNames);
    QObject::connect(m_pOrganisations, &QComboBox::currentTextChanged, this, [this] { FillNames(); });
    ReadRows();
}

void CWizInsOrgRowPage::ReadRows()
{
    m_rows.clear();
    CQelParam* param = QelGetParam();
    CZyrDatabase* database = ZyrAppDatabase();
    if (!param || !database)
        return;
    // The organisations of the own node, each with the names its rows have (none: an organisation without rows).
    const QString table = QString::fromUtf8(m_decl.table);
    const QString node = QString::number(param->GetOwnNode());
    const QString sql = QStringLiteral("SELECT Org.NazOrg, T.%1 FROM Org LEFT OUTER JOIN %2 T ON T.nOrg = Org.nOrg AND "
                                       "T.nUzlu = %3 WHERE Org.nUzlu = %3 ORDER BY Org.NazOrg, T.%1")
                            .arg(QString::fromUtf8(m_decl.nameColumn), table, node);
    try {
        CRecordset rows(database);
        if (rows.Open(CRecordset::forwardOnly, sql, CRecordset::readOnly)) {
            for (; !rows.IsEOF(); rows.MoveNext()) {
                CDBVariant organisation, name;
                rows.GetFieldValue(short(0), organisation);
                rows.GetFieldValue(short(1), name);
                m_rows.push_back({organisation.m_strVal, name.m_strVal});
            }
        }
    } catch (const CDBException&) {
        // Reported by the database layer; the page offers what was read.
    }
    for (const SRow& row : m_rows) {
        if (m_pOrganisations->findText(row.organisation, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
            m_pOrganisations->addItem(row.organisation);
    }
    m_pOrganisations->setCurrentIndex(-1);
    FillNames();
}

void CWizInsOrgRowPage::FillNames()
{
    const QString typed = m_pNames->currentText();
    m_pNames->clear();
    const QString organisation = m_pOrganisations->currentText();
    for (const SRow& row : m_rows) {
        if (!row.name.isEmpty() && row.organisation == organisation)
            m_pNames->addItem(row.name);
    }
    m_pNames->setCurrentIndex(-1);
    m_pNames->setEditText(typed);
}

bool CWizInsOrgRowPage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizInsOrgRowPage::OnWizardFinish()
{
    return Required(m_pOrganisations, m_decl.orgCaption) && Required(m_pNames, m_decl.nameCaption) &&
           CZyrPropertyPageEx::OnWizardFinish();
}

void CWizInsOrgRowPage::Take(SInsOrgRow& input) const
{
    input.organisation = m_pOrganisations->currentText().trimmed();
    input.name = m_pNames->currentText().trimmed();
}

CWizInsOrgRow::CWizInsOrgRow(const SWizInsOrgRowDecl& decl, QWidget* parent)
    : CZyrPropertySheetEx(decl.title, parent), m_page(decl)
{
}

void CWizInsOrgRow::AddPages()
{
    AddPage(&m_page);
}

bool CWizInsOrgRow::Ask(SInsOrgRow& input)
{
    AddPages();
    if (DoModal() != kCmdWizFinish)
        return false;
    m_page.Take(input);
    return true;
}

bool CWizInsOrgRow::RunCommand(CTrWizInsOrgRow& command, const SWizInsOrgRowDecl& decl)
{
    command.SetWizard([&decl, &command](SInsOrgRow& input) {
        CWizInsOrgRow wizard(decl, qobject_cast<QWidget*>(command.GetCallingWindow()));
        return wizard.Ask(input);
    });
    if (!command.Execute())
        return false;
    if (const CQelShellApp* app = QelGetShellApp(); app && app->GetMainWindow())
        ZyrSendCommand(app->GetMainWindow(), kCmdReload);
    if (QObject* caller = command.GetCallingWindow())
        ZyrSendCommand(caller, kCmdReload);
    return true;
}
