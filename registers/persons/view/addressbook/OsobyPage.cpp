#include "registers/persons/view/addressbook/OsobyPage.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsControlIds.h"

#include <QLineEdit>

namespace {

using P = COsobyPage;

const CZyrFormDecl kDeclaration{
    .templateId = P::kDialog,
    .controls =
        {
            {.id = kTitulPred, .field = ZyrReadOnlyField, .label = "Titul před"},
            {.id = kJmeno, .field = ZyrReadOnlyField, .label = "Jméno"},
            {.id = kPrijmeni, .field = ZyrReadOnlyField, .label = "Příjmení"},
            {.id = kTitulZa, .field = ZyrReadOnlyField, .label = "Titul za"},
            {.id = kIdeOsoby, .field = ZyrReadOnlyField, .label = "Ident. osoby"},
            {.id = kNazOrg, .field = ZyrReadOnlyField, .label = "Původní organizace osoby:"},
            {.id = kNazOrgNew, .field = ZyrEditField, .label = "Nová organizace osoby:", .required = P::kCapNazOrgNew},
            {.id = kPickOrg, .field = QelPushButtonField, .label = "..."},
            {.id = kIdeOsobyNew, .field = ZyrEditField, .label = "Nový ident. osoby:", .required = P::kCapIdeOsobyNew},
        },
};

} // namespace

COsobyPage::COsobyPage() : CZyrPropertyPageEx(kDeclaration, 0, kCapSheet, kCapHeader)
{
    setWindowTitle(QStringLiteral("Kopírování osoby"));
}

void COsobyPage::SetSource(const CRsOsoby& person, const QString& organisation)
{
    m_strTitulPred = person.m_strTitulPred;
    m_strJmeno = person.m_strJmeno;
    m_strPrijmeni = person.m_strPrijmeni;
    m_strTitulZa = person.m_strTitulZa;
    m_strIdeOsoby = person.m_strIdeOsoby;
    m_strNazOrg = organisation;
    UpdateData(false);
}

bool COsobyPage::OnInitDialog()
{
    const bool ok = CZyrPropertyPageEx::OnInitDialog();
    // The identifier is no longer than its column.
    CRsOsoby persons;
    for (const CZyrColumn& column : persons.GetColumns()) {
        auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(this, kIdeOsobyNew));
        if (column.name == QLatin1String("IdeOsoby") && column.length > 0 && edit)
            edit->setMaxLength(column.length);
    }
    return ok;
}

bool COsobyPage::OnWizardFinish()
{
    if (!CZyrPropertyPageEx::OnWizardFinish())
        return false;
    long organisation = 0;
    if (!FindNewOrganisation(organisation))
        return false;
    if (organisation != 0)
        return true;
    ZyrWarn(MissingOrganisationText());
    if (QWidget* edit = ZyrFindControl(this, kNazOrgNew))
        edit->setFocus(Qt::OtherFocusReason);
    return false;
}

bool COsobyPage::FindNewOrganisation(long& key) const
{
    CQelParam* param = QelGetParam();
    CRsOrg organisations;
    organisations.InitializeWithoutLookups();
    organisations.SetFilter(
        SqlAnd(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0),
               QStringLiteral("NazOrg = ") + SqlTextLiteral(m_strNewOrganisation)));
    if (!organisations.Open())
        return false;
    key = organisations.IsEOF() ? 0 : organisations.m_nOrg;
    return true;
}

QString COsobyPage::MissingOrganisationText() const
{
    return QStringLiteral("Nepodařilo se nalézt organizaci '") + m_strNewOrganisation + QStringLiteral("'!");
}

void COsobyPage::DoDataExchange(CDataExchange* pDX)
{
    if (IsSingleControlExchange())
        return;
    for (const auto& [id, text] :
         {std::pair{kTitulPred, &m_strTitulPred}, std::pair{kJmeno, &m_strJmeno}, std::pair{kPrijmeni, &m_strPrijmeni},
          std::pair{kTitulZa, &m_strTitulZa}, std::pair{kIdeOsoby, &m_strIdeOsoby}, std::pair{kNazOrg, &m_strNazOrg}}) {
        if (!pDX->m_bSaveAndValidate)
            DDX_FieldText(pDX, id, *text, nullptr);
    }
    DDX_FieldText(pDX, kNazOrgNew, m_strNewOrganisation, nullptr);
    DDX_FieldText(pDX, kIdeOsobyNew, m_strNewIdentifier, nullptr);
    ValidateDeclaredRequired(pDX, kDeclaration.controls);
}

bool COsobyPage::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    const auto* picked = dynamic_cast<const CRsOrg*>(pSet);
    if (nCtrlId != kNazOrgNew || bSave || !picked)
        return CZyrPropertyPageEx::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
    m_strNewOrganisation = picked->m_strNazOrg;
    if (auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(this, kNazOrgNew)))
        edit->setText(m_strNewOrganisation);
    if (picked->m_nOrg > 0)
        ProposeIdentifier(picked->m_nOrg);
    return true;
}

void COsobyPage::ProposeIdentifier(long organisation)
{
    CRsOsoby persons;
    m_strNewIdentifier = persons.NextIdentifier(organisation);
    if (auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(this, kIdeOsobyNew)))
        edit->setText(m_strNewIdentifier);
}

bool COsobyPage::OnCommand(int nId, qintptr argument)
{
    if (nId == kPickOrg) {
        PickOrganisation();
        return true;
    }
    return CZyrPropertyPageEx::OnCommand(nId, argument);
}

bool COsobyPage::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kPickOrg) {
        cmdUI.Enable(true);
        return true;
    }
    return CZyrPropertyPageEx::OnUpdateCommand(cmdUI);
}

void COsobyPage::PickOrganisation()
{
    CQelParam* param = QelGetParam();
    QString condition =
        SqlKeyTerm(QStringLiteral("Org.nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0);
    const auto* edit = qobject_cast<QLineEdit*>(ZyrFindControl(this, kNazOrgNew));
    if (const QString typed = edit ? edit->text().trimmed() : QString(); !typed.isEmpty())
        condition =
            SqlAnd(condition, SqlLike(SqlUpper(QStringLiteral("Org.NazOrg")), typed.toUpper(), EZyrLike::Contains));
    OpenTemplate(kTplOrgExtList, kNazOrgNew, nullptr, condition, QStringLiteral("Org.NazOrg"), nullptr);
}

bool COsobyPage::ShowInWizard(COsobyPage& page)
{
    CZyrPropertySheetEx sheet(kCapSheet);
    sheet.AddPage(&page);
    sheet.SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    const bool finished = sheet.DoModal() == kCmdWizFinish;
    // The page is the command's: the sheet must not delete it with its own widgets.
    page.setParent(nullptr);
    return finished;
}
