/*
 * Searches the contacts for addressees of a notification and adds the hits to the wizard's
 * addressee list. The base page holds the shared criteria, builds the condition and runs the
 * search, while a derived page supplies its own criteria, columns, fixed condition, order, lookups
 * and row mapping through virtual methods. Next checks the input, searches and goes to the
 * addressee page; Back goes there without searching. Both pages find their controls by object
 * name, which is the control id written as text.
 */
#include "notify/view/WizZprSearch.h"

#include "app/core/KodEnums.h"
#include "app/core/QelParam.h"
#include "app/core/RsTypyBranch.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/DbException.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/ZyrMessageBox.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/WizZpr.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The type boxes in the order of the message types, with the GUIDs of their contact types.
struct SType
{
    // Doubles as the object name of the check box, by which Check finds it again.
    int id;
    const char* label;
    // BuildCondition turns this number into the GUID of the contact type, so it must be a value
    // that CTypZpravy knows.
    long messageType;
};

constexpr SType kTypes[] = {
    {CWizZprSearch::kEmail, "E-mail adresu ?", 0},
    {CWizZprSearch::kMobil, "Spojení na mobilní telefon ?", 1},
    {CWizZprSearch::kFax, "Spojení na fax ?", 2},
    {CWizZprSearch::kTelefon, "Spojení na telefon ?", 3},
};

QString Checked(const QString& column)
{
    // The flag columns hold text, and 'A' marks a set flag: "Spoje.JeHlavni" becomes
    // "Spoje.JeHlavni = 'A'".
    return column + QStringLiteral(" = 'A'");
}

} // namespace

// The page keeps only a reference to the addressee list, which must outlive it. The form layout is
// created here so that a derived constructor can add its rows below the node.
CWizZprSearch::CWizZprSearch(int nTemplateId, int nSubtitleId, CWizZprAdresat& addressees)
    : CZyrPropertyPageEx(nTemplateId, 0, kStrCreateNotification, nSubtitleId), m_pForm(new QFormLayout),
      m_addressees(addressees), m_pNode(new QComboBox)
{
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_pForm);
    m_pNode->setObjectName(QString::number(kNazUzlu));
    // The empty item carries 0, which BuildCondition reads as no limit on the node.
    m_pNode->addItem(QString(), 0);
    try {
        CRsUzle nodes(nullptr);
        nodes.InitializeWithoutLookups();
        nodes.SetOrderBy(QStringLiteral("NazUzlu"));
        if (nodes.Open()) {
            for (; !nodes.IsEOF(); nodes.MoveNext())
                m_pNode->addItem(nodes.m_strNazUzlu, qlonglong(nodes.m_nUzlu));
        }
    } catch (const CDBException&) {
        // Only the empty item: every node is searched.
    }
    // findData gives -1 when the own node is not in the list, and the maximum turns that into row
    // 0, the empty item.
    if (CQelParam* param = QelGetParam())
        m_pNode->setCurrentIndex(std::max(0, m_pNode->findData(qlonglong(param->GetOwnNode()))));
    m_pForm->addRow(QStringLiteral("Název uzlu:"), m_pNode);
    for (const auto& [id, label] :
         {std::pair{kJeHlavni, "Pouze hlavní spojení ?"}, std::pair{kJeKrizovy, "Pouze krizové spojení ?"}}) {
        auto* box = new QCheckBox(QString::fromUtf8(label));
        box->setObjectName(QString::number(id));
        layout->addWidget(box);
    }
    for (const SType& type : kTypes) {
        auto* box = new QCheckBox(QString::fromUtf8(type.label));
        box->setObjectName(QString::number(type.id));
        // Only the mobile type starts checked, so Next can pass its type check without further
        // input.
        box->setChecked(type.id == kMobil);
        layout->addWidget(box);
    }
    layout->addStretch(1);
}

QCheckBox* CWizZprSearch::Check(int nId) const
{
    // Gives null for an id without a box. The callers here use the result unchecked, so they may
    // pass only ids created in the constructor.
    return findChild<QCheckBox*>(QString::number(nId));
}

bool CWizZprSearch::OnSetActive()
{
    const bool active = CZyrPropertyPageEx::OnSetActive();
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return active;
}

QString CWizZprSearch::BuildCondition() const
{
    // Each criterion in use adds one term. Node 5 with main contacts and two types gives
    // "Spoje.nUzlu = 5 AND Spoje.JeHlavni = 'A' AND (type OR type)".
    QStringList terms;
    if (const long node = long(m_pNode->currentData().toLongLong()); node > 0)
        terms << QStringLiteral("Spoje.nUzlu = ") + QString::number(node);
    if (const QString page = PageCondition(); !page.isEmpty())
        terms << page;
    if (Check(kJeHlavni)->isChecked())
        terms << Checked(QStringLiteral("Spoje.JeHlavni"));
    if (Check(kJeKrizovy)->isChecked())
        terms << Checked(QStringLiteral("Spoje.JeKrizovy"));
    QStringList types;
    for (const SType& type : kTypes) {
        if (Check(type.id)->isChecked())
            types << QStringLiteral("Typy.gTypu = ") + SqlTextLiteral(CTypZpravy::GetContactTypeGuid(type.messageType));
    }
    // The brackets are needed because AND binds tighter than OR; without them the node and the
    // flags would limit only the first type.
    if (!types.isEmpty())
        terms << QLatin1Char('(') + types.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return terms.join(QStringLiteral(" AND "));
}

int CWizZprSearch::OnWizardNext()
{
    if (CZyrPropertyPageEx::OnWizardNext() == kStay)
        return kStay;
    // With no type checked the condition would lose its type term and match contacts of every
    // type, so the page stays.
    const bool anyType = std::any_of(std::begin(kTypes), std::end(kTypes),
                                     [this](const SType& type) { return Check(type.id)->isChecked(); });
    if (!anyType) {
        ZyrMessageBox(QStringLiteral("Je nutné vybrat některý z typu spojení !"), MB_OK | MB_ICONWARNING);
        return kStay;
    }
    FindContacts();
    // The addressee page follows even when nothing was found or the user declined; the list is
    // then simply unchanged.
    return CWizZprAdresat::kTemplate;
}

int CWizZprSearch::OnWizardBack()
{
    CZyrPropertyPageEx::OnWizardBack();
    return CWizZprAdresat::kTemplate;
}

void CWizZprSearch::FindContacts()
{
    // Shared by the counting and the adding pass so that both run the same query. The lookups are
    // set up before Open because the columns and conditions refer to their tables.
    const auto open = [this](CRsSpoje& contacts) {
        contacts.Initialize();
        UseLookups(contacts);
        contacts.SetSelectPrefix(QStringLiteral("DISTINCT"));
        contacts.SetSelectListOnly(true);
        contacts.SetMultiFetch(100, Columns());
        contacts.SetFilter(SqlAnd(BuildCondition(), FixedCondition()));
        contacts.SetOrderBy(Order());
        return contacts.Open();
    };
    long count = 0;
    {
        // The block closes this recordset before a message box waits for the user.
        CRsSpoje contacts(nullptr);
        if (!open(contacts))
            return;
        for (; !contacts.IsEOF(); contacts.MoveNextRow())
            ++count;
    }
    if (count == 0) {
        ZyrMessageBox(QStringLiteral("Pro zadaná kritéria nebylo nalezeno žádné spojení !"), MB_OK | MB_ICONWARNING);
        return;
    }
    const QString question = QStringLiteral("Počet nalezených spojení: ") + QString::number(count) +
                             QStringLiteral("\n\nPřejete si je vybrat pro vyrozumění ?");
    if (ZyrMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The query runs again after the answer, so the rows added can differ from the count shown if
    // the data changed meanwhile.
    CRsSpoje contacts(nullptr);
    if (!open(contacts))
        return;
    const CTypZpravy types;
    for (; !contacts.IsEOF(); contacts.MoveNextRow()) {
        QString addressee;
        QString person;
        QString organisation;
        MapRow(contacts, addressee, person, organisation);
        // Fields are read by their qualified names, so a derived page must list these two in
        // Columns, along with those its MapRow reads.
        m_addressees.AddAddressee(types.GetTextOfContactType(contacts.GetFieldTextByName(QStringLiteral("Typy.gTypu"))),
                                  contacts.GetFieldTextByName(QStringLiteral("Spoje.KodSpoje")), addressee, person,
                                  organisation);
    }
    m_addressees.SelectRow(0);
}

CWizZprOrgQ::CWizZprOrgQ(CWizZprAdresat& addressees)
    : CWizZprSearch(kTemplate, kStrOrgSearchPage, addressees), m_pNazOrg(new QLineEdit), m_pIdeOrg(new QLineEdit),
      m_pUzivRozlis(new QLineEdit)
{
    for (const auto& [id, label, edit] :
         {std::tuple{kNazOrg, "Název organizace:", m_pNazOrg}, std::tuple{kIdeOrg, "Zkratka:", m_pIdeOrg},
          std::tuple{kUzivRozlis, "Uživatelské rozlišení:", m_pUzivRozlis}}) {
        edit->setObjectName(QString::number(id));
        m_pForm->addRow(QString::fromUtf8(label), edit);
    }
}

QLineEdit* CWizZprOrgQ::Field(int nId) const
{
    return findChild<QLineEdit*>(QString::number(nId));
}

QString CWizZprOrgQ::PageCondition() const
{
    // Blank fields add no term. If all three are blank the result is empty and BuildCondition
    // leaves it out.
    QStringList terms;
    if (const QString name = m_pNazOrg->text(); !name.isEmpty())
        terms << SqlLikeCondition(QStringLiteral("Org.NazOrg"), name, true, true);
    if (const QString ident = m_pIdeOrg->text(); !ident.isEmpty())
        terms << SqlLikeCondition(QStringLiteral("Org.IdeOrg"), ident, false, true);
    if (const QString distinction = m_pUzivRozlis->text(); !distinction.isEmpty())
        terms << SqlLikeCondition(QStringLiteral("Org.UzivRozlis"), distinction, false, true);
    return terms.join(QStringLiteral(" AND "));
}

QString CWizZprOrgQ::Columns() const
{
    // MapRow does not read the last column, but the query is DISTINCT and sorts by it, and SQL
    // expects such a sort column in the select list.
    return QStringLiteral("Typy.gTypu, Spoje.KodSpoje, Spoje.PopisSpoje, Spoje.JeMultiSms, Org.NazOrg, "
                          "Spoje.PorCisSpoje");
}

QString CWizZprOrgQ::FixedCondition() const
{
    // Keeps the search to contacts of organisations even when no criterion is typed.
    return QStringLiteral("Spoje.nOrg IS NOT NULL");
}

QString CWizZprOrgQ::Order() const
{
    return QStringLiteral("Spoje.PorCisSpoje");
}

void CWizZprOrgQ::MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const
{
    addressee = row.GetFieldTextByName(QStringLiteral("Spoje.PopisSpoje"));
    // These contacts belong to an organisation, so the person stays empty and the contact's
    // description serves as addressee.
    person.clear();
    organisation = row.GetFieldTextByName(QStringLiteral("Org.NazOrg"));
}

void CWizZprOrgQ::UseLookups(CZyrRecordset& contacts) const
{
    // The cast is unchecked and holds because FindContacts passes a CRsSpoje.
    auto& spoje = static_cast<CRsSpoje&>(contacts);
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{spoje.m_pTypySpoje.get(), spoje.m_pOrg.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
}
