/*
 * Searches the contacts in the database and offers the hits to the addressee page. CWizZprSearch
 * holds the common course: it builds the filter from the node, the ticks and the page's own terms,
 * counts the hits, asks the user and adds them. The derived pages supply the joins, conditions,
 * columns, order and the mapping of a row. These belong together, since a condition may name only
 * tables that UseLookups has joined, and MapRow only fields that Columns selects. Picker buttons
 * open list windows, and the chosen row comes back through ExchangeSingleControl. Both Next and
 * Back return to the addressee page.
 */
#include "notify/view/messages/WizZprSearch.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "notify/view/NotifyCaptionIds.h"
#include "notify/view/NotifyControlIds.h"
#include "notify/view/messages/WizZpr.h"
#include "product/core/KodEnums.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/sites/RsPracov.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <utility>

namespace {

// The type boxes in the order of the message types, with the GUIDs of their contact types.
struct SType
{
    int id;
    const char* label;
    // Handed to GetContactTypeGuid to get the contact type to search for, so it must follow the
    // numbering used there.
    long messageType;
};

// One entry gives a page its tick box, its term in the filter and its part in the test that some
// type is ticked. A new type therefore needs its entry here and a control id of its own.
constexpr SType kTypes[] = {
    {kJeEmail, "E-mail adresu ?", 0},
    {kMobil, "Spojení na mobilní telefon ?", 1},
    {kJeZkpn, "Spojení na fax ?", 2},
    {kJeOrgSlSt, "Spojení na telefon ?", 3},
};

QString Checked(const QString& column)
{
    // Flags are stored as text, so a ticked Spoje.JeHlavni becomes the term Spoje.JeHlavni = 'A'.
    return column + QStringLiteral(" = 'A'");
}

// A lookup that the search joins: initialised and marked used.
template <class T> T* Join(T* lookup)
{
    // A null lookup is passed through, so a caller can join and test in one condition.
    if (lookup) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    return lookup;
}

// The resources of forces of an owner as a joined detail under its own name, with its group.
void JoinResources(CZyrRecordset& owner, const QString& column, const QString& relation, const QString& name,
                   const QString& groupName)
{
    // The owner takes over the new recordset, and the pointer kept here only serves to set it up.
    auto* resources = owner.AddDetail(column, relation, std::make_unique<CRsAnZdrojeSily>(owner.GetDatabase()));
    resources->Initialize();
    // The group search joins the same resources for the person, the organisation and the
    // workplace. Without a name of its own for each, their columns could not be told apart in the
    // SQL text.
    resources->SetSourceName(name);
    Join(resources->m_pSkupiny.get())->SetSourceName(groupName);
}

// The addressee of a person's contact: the surname, and the first name after a blank when there is one.
QString PersonName(CZyrRecordset& row)
{
    // The result is empty when both names are, and the group page relies on that to fall back to
    // another addressee.
    QString name = row.GetFieldTextByName(QStringLiteral("Osoby.Prijmeni"));
    if (const QString first = row.GetFieldTextByName(QStringLiteral("Osoby.Jmeno")); !first.isEmpty())
        name += QLatin1Char(' ') + first;
    return name;
}

QWidget* NodeCombo(const CZyrControlDecl&)
{
    // Left empty here, because the constructor of the page fills it from the database.
    return new QComboBox;
}

QWidget* TextEdit(const CZyrControlDecl&)
{
    return new QLineEdit;
}

QWidget* ShownEdit(const CZyrControlDecl&)
{
    auto* edit = new QLineEdit;
    // The unit can be set by its picker only, because its name must go together with the outline
    // number kept beside it.
    edit->setReadOnly(true);
    return edit;
}

QWidget* CheckField(const CZyrControlDecl&)
{
    return new QCheckBox;
}

// No value at the start, which counts as unticked; the first click leaves the third state behind.
QWidget* SubunitsField(const CZyrControlDecl&)
{
    return new QCheckBox;
}

CZyrControlDecl Edit(int id, const char* label)
{
    return {.id = id, .field = TextEdit, .label = QString::fromUtf8(label)};
}

CZyrControlDecl Picker(int id, int edit)
{
    // The row names the edit field the button belongs to, which puts the two side by side.
    return {.id = id, .field = ZyrCommandButtonField, .label = QStringLiteral("..."), .row = edit};
}

// The node above the page's own fields, the contact kinds and types under them.
CZyrFormDecl Declaration(int nTemplateId, const std::vector<CZyrControlDecl>& fields)
{
    CZyrFormDecl decl{.templateId = nTemplateId,
                      .controls = {{.id = kNodeControl, .field = NodeCombo, .label = "Název uzlu:"}}};
    decl.controls.insert(decl.controls.end(), fields.begin(), fields.end());
    for (const auto& [id, label] :
         {std::pair{kJeHlavni, "Pouze hlavní spojení ?"}, std::pair{kJeKrizovy, "Pouze krizové spojení ?"}})
        decl.controls.push_back(
            {.id = id, .field = CheckField, .label = QString::fromUtf8(label), .fill = EZyrFill::Row});
    for (const SType& type : kTypes)
        decl.controls.push_back(
            {.id = type.id, .field = CheckField, .label = QString::fromUtf8(type.label), .fill = EZyrFill::Row});
    return decl;
}

} // namespace

CWizZprSearch::CWizZprSearch(int nTemplateId, int nSubtitleId, CWizZprAdresat& addressees,
                             const std::vector<CZyrControlDecl>& fields, std::vector<int> pickCommands)
    : CZyrPropertyPageEx(Declaration(nTemplateId, fields), 0, kStrCreateNotification, nSubtitleId),
      m_addressees(addressees), m_pNode(static_cast<QComboBox*>(GetControl(kNodeControl))),
      m_pickCommands(std::move(pickCommands))
{
    // The empty item carries 0, which ChosenNode returns and the conditions read as no
    // restriction.
    m_pNode->addItem(QString(), 0);
    try {
        CRsUzle nodes(nullptr);
        nodes.InitializeWithoutLookups();
        nodes.SetOrderBy(QStringLiteral("NazUzlu"));
        // An exception during the loop leaves the nodes read so far in the box, and the page stays
        // usable.
        if (nodes.Open()) {
            for (; !nodes.IsEOF(); nodes.MoveNext())
                m_pNode->addItem(nodes.m_strNazUzlu, qlonglong(nodes.m_nUzlu));
        }
    } catch (const CDBException& e) {
        // The empty item searches every node.
        ZyrShowDbFailure(QStringLiteral("Uzly se nepodařilo načíst všechny"), e);
    }
    // Preselects the installation's own node. If it is not in the list, findData gives -1 and the
    // empty item is taken.
    if (CQelParam* param = QelGetParam())
        m_pNode->setCurrentIndex(std::max(0, m_pNode->findData(qlonglong(param->GetOwnNode()))));
    // At least one type must be ticked for a search, so one is set from the start.
    Check(kMobil)->setChecked(true);
}

QCheckBox* CWizZprSearch::Check(int nId) const
{
    // The boxes carry their ids as object names; an unknown id would give a null pointer.
    return findChild<QCheckBox*>(QString::number(nId));
}

QLineEdit* CWizZprSearch::Field(int nId) const
{
    return findChild<QLineEdit*>(QString::number(nId));
}

bool CWizZprSearch::OnSetActive()
{
    const bool active = CZyrPropertyPageEx::OnSetActive();
    // Next stays enabled whatever is filled in, because OnWizardNext does the checking and tells
    // the user what is missing.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext);
    return active;
}

long CWizZprSearch::ChosenNode() const
{
    // A box without a current item has no data, which converts to 0 and so also means every node.
    return long(m_pNode->currentData().toLongLong());
}

bool CWizZprSearch::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    // Only the pickers that a page named in its constructor are enabled here. A new picker button
    // must be added to that list too, otherwise its state is left to the base class.
    if (std::find(m_pickCommands.begin(), m_pickCommands.end(), cmdUI.m_nID) != m_pickCommands.end()) {
        cmdUI.Enable(true);
        return true;
    }
    return CZyrPropertyPageEx::OnUpdateCommand(cmdUI);
}

// Opens a list window for choosing a row. Callers may pass empty terms, which are left out because
// they would leave an AND with nothing beside it.
void CWizZprSearch::OpenPicker(int nCommand, int nTemplateId, const QStringList& terms, const QString& sort)
{
    QStringList filter;
    for (const QString& term : terms) {
        if (!term.isEmpty())
            filter << term;
    }
    CQelParamCreate param;
    param.m_bSearchResult = true;
    // ExchangeSingleControl compares its control id with the same command ids, which is how a page
    // knows which picker has answered.
    param.m_nCallerControlId = nCommand;
    OpenTemplate(nTemplateId, nCommand, nullptr, filter.join(QStringLiteral(" AND ")), sort, &param);
}

// Joins the terms the user has set. With node 5 and one ticked type it gives Spoje.nUzlu = 5 AND
// (Typy.gTypu = ...), with the GUID as a text literal. A field left empty adds no term, so it
// restricts nothing.
QString CWizZprSearch::BuildCondition() const
{
    QStringList terms;
    if (const long node = ChosenNode(); node > 0)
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
    // AND binds tighter than OR in SQL. Without the parentheses the node and the other terms would
    // apply to one of the types only.
    if (!types.isEmpty())
        terms << QLatin1Char('(') + types.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    return terms.join(QStringLiteral(" AND "));
}

// The page stays when the base class refuses or no type is ticked. Otherwise it goes back to the
// addressees, also when nothing was found or the user declined the hits.
int CWizZprSearch::OnWizardNext()
{
    if (CZyrPropertyPageEx::OnWizardNext() == kStay)
        return kStay;
    const bool anyType = std::any_of(std::begin(kTypes), std::end(kTypes),
                                     [this](const SType& type) { return Check(type.id)->isChecked(); });
    // Without this stop the type term would be missing from the filter and contacts of every type
    // would be found.
    if (!anyType) {
        ZyrWarn(QStringLiteral("Je nutné vybrat některý z typu spojení !"));
        return kStay;
    }
    FindContacts();
    return CWizZprAdresat::kTemplate;
}

int CWizZprSearch::OnWizardBack()
{
    CZyrPropertyPageEx::OnWizardBack();
    // The search pages stand behind the confirmation in the sheet, so the target is named and not
    // left to the page order.
    return CWizZprAdresat::kTemplate;
}

void CWizZprSearch::FindContacts()
{
    // Both passes open their recordset through this function, which keeps the counted query and
    // the one that is taken over the same. The joins come after Initialize and before Open.
    const auto open = [this](CRsSpoje& contacts) {
        contacts.Initialize();
        UseLookups(contacts);
        // The joins can repeat a contact, for example for a person with several functions, and
        // DISTINCT folds equal rows. It also means that a column used in Order has to be among
        // Columns, since SQL sorts such a result only by selected columns.
        contacts.SetSelectPrefix(QStringLiteral("DISTINCT"));
        contacts.SetSelectListOnly(true);
        contacts.SetMultiFetch(100, Columns());
        contacts.SetFilter(SqlAnd(BuildCondition(), FixedCondition()));
        contacts.SetOrderBy(Order());
        return contacts.Open();
    };
    long count = 0;
    {
        // The counting set lives in a block of its own, so it is destroyed before the question
        // waits for the user.
        CRsSpoje contacts(nullptr);
        if (!open(contacts))
            return;
        for (; !contacts.IsEOF(); contacts.MoveNextRow())
            ++count;
    }
    if (count == 0) {
        ZyrWarn(QStringLiteral("Pro zadaná kritéria nebylo nalezeno žádné spojení !"));
        return;
    }
    const QString question = QStringLiteral("Počet nalezených spojení: ") + QString::number(count) +
                             QStringLiteral("\n\nPřejete si je vybrat pro vyrozumění ?");
    // The hits are added only after Yes, because a loose condition can bring a very large number.
    if (ZyrAsk(EZyrMessage::Question, question, EZyrButtons::YesNo) != EZyrAnswer::Yes)
        return;
    CRsSpoje contacts(nullptr);
    if (!open(contacts))
        return;
    const CTypZpravy types;
    for (; !contacts.IsEOF(); contacts.MoveNextRow()) {
        QString addressee;
        QString person;
        QString organisation;
        MapRow(contacts, addressee, person, organisation);
        // AddAddressee leaves out a contact whose type and number are in the list already, so
        // fewer rows may be added than the question announced.
        m_addressees.AddAddressee(types.GetTextOfContactType(contacts.GetFieldTextByName(QStringLiteral("Typy.gTypu"))),
                                  contacts.GetFieldTextByName(QStringLiteral("Spoje.KodSpoje")), addressee, person,
                                  organisation);
    }
    // With no row selected, the next typing on the addressee page starts a new addressee instead
    // of changing one of those just added.
    m_addressees.SelectRow(0);
}

CWizZprOrgQ::CWizZprOrgQ(CWizZprAdresat& addressees)
    : CWizZprSearch(
          kTemplate, kStrOrgSearchPage, addressees,
          {Edit(kNazOrg, "Název organizace:"), Edit(kIdeOrg, "Zkratka:"), Edit(kUzivRozlis, "Uživatelské rozlišení:")},
          {}),
      m_pNazOrg(Field(kNazOrg)), m_pIdeOrg(Field(kIdeOrg)), m_pUzivRozlis(Field(kUzivRozlis))
{
}

// The name is matched anywhere in the text, the two short fields from their beginning only. All
// filled fields must match.
QString CWizZprOrgQ::PageCondition() const
{
    QStringList terms;
    if (const QString name = m_pNazOrg->text(); !name.isEmpty())
        terms << SqlLike(QStringLiteral("Org.NazOrg"), name, EZyrLike::Contains);
    if (const QString ident = m_pIdeOrg->text(); !ident.isEmpty())
        terms << SqlLike(QStringLiteral("Org.IdeOrg"), ident, EZyrLike::Prefix);
    if (const QString distinction = m_pUzivRozlis->text(); !distinction.isEmpty())
        terms << SqlLike(QStringLiteral("Org.UzivRozlis"), distinction, EZyrLike::Prefix);
    return terms.join(QStringLiteral(" AND "));
}

QString CWizZprOrgQ::Columns() const
{
    return QStringLiteral("Typy.gTypu, Spoje.KodSpoje, Spoje.PopisSpoje, Spoje.JeMultiSms, Org.NazOrg, "
                          "Spoje.PorCisSpoje");
}

QString CWizZprOrgQ::FixedCondition() const
{
    // Leaves out the contacts of persons and workplaces that are not tied to an organisation.
    return QStringLiteral("Spoje.nOrg IS NOT NULL");
}

QString CWizZprOrgQ::Order() const
{
    return QStringLiteral("Spoje.PorCisSpoje");
}

void CWizZprOrgQ::MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const
{
    addressee = row.GetFieldTextByName(QStringLiteral("Spoje.PopisSpoje"));
    // A contact of an organisation names no person, and its own description serves as the
    // addressee.
    person.clear();
    organisation = row.GetFieldTextByName(QStringLiteral("Org.NazOrg"));
}

void CWizZprOrgQ::UseLookups(CRsSpoje& contacts) const
{
    // Typy and Org appear in the selected columns and in the conditions, so both have to be
    // joined.
    Join(contacts.m_pTypySpoje.get());
    Join(contacts.m_pOrg.get());
}

// ---- Persons.

CWizZprOsobyQ::CWizZprOsobyQ(CWizZprAdresat& addressees)
    : CWizZprSearch(kTemplate, kStrPersonSearchPage, addressees,
                    {Edit(kNazOrg, "Název organizace: "),
                     Picker(kPickOrg, kNazOrg),
                     {.id = kNazOrgStrukt, .field = ShownEdit, .label = "Název org. jednotky:"},
                     Picker(kPickOrgStrukt, kNazOrgStrukt),
                     Edit(kPrijmeni, "Příjmení:"),
                     {.id = kSubunits, .field = SubunitsField, .label = "I podřízené organizační jednotky ?"}},
                    {kPickOrg, kPickOrgStrukt}),
      m_pNazOrg(Field(kNazOrg)), m_pNazOrgStrukt(Field(kNazOrgStrukt)), m_pPrijmeni(Field(kPrijmeni)),
      m_pPodrizene(Check(kSubunits))
{
    // The unit belongs to the organisation: another organisation name drops it.
    QObject::connect(m_pNazOrg, &QLineEdit::textEdited, this, [this] {
        // Only typing is connected. The setText calls in ExchangeSingleControl do not come here,
        // otherwise picking a unit, which also sets the organisation name, would clear the unit at
        // once.
        m_pNazOrgStrukt->clear();
        m_strWbsOrgStrukt.clear();
    });
}

QString CWizZprOsobyQ::OrganisationNameTerm() const
{
    const QString name = m_pNazOrg->text();
    // An empty name gives an empty term, which OpenPicker skips and FixedCondition tests for.
    return name.isEmpty() ? QString() : SqlLike(QStringLiteral("Org.NazOrg"), name, EZyrLike::Contains);
}

QStringList CWizZprOsobyQ::OrganisationTerms() const
{
    QStringList terms;
    // Here the node restricts the organisations offered by the picker, whereas BuildCondition
    // applies it to the contacts.
    if (const long node = ChosenNode(); node > 0)
        terms << QStringLiteral("Org.nUzlu = ") + QString::number(node);
    terms << OrganisationNameTerm();
    return terms;
}

bool CWizZprOsobyQ::OnCommand(int nId, qintptr argument)
{
    if (nId == kPickOrg) {
        // The list is sorted by name only when a name was typed; otherwise an empty sort is
        // passed.
        OpenPicker(nId, kTplOrgExtList, OrganisationTerms(),
                   m_pNazOrg->text().isEmpty() ? QString() : QStringLiteral("Org.NazOrg"));
        return true;
    }
    if (nId == kPickOrgStrukt) {
        // The terms of the organisation apply here as well, so a typed name narrows the units to
        // those of matching organisations.
        OpenPicker(nId, kTplOrgStruktList, OrganisationTerms() << QStringLiteral("OrgStrukt.nOrgStruktVys IS NOT NULL"),
                   m_pNazOrgStrukt->text().isEmpty() ? QString() : QStringLiteral("OrgStrukt.NazOrgStrukt"));
        return true;
    }
    return CWizZprSearch::OnCommand(nId, argument);
}

bool CWizZprOsobyQ::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    // Only a row coming back from one of the two pickers is handled here. Saving, a missing row
    // and all other controls go to the base class.
    if ((nCtrlId != kPickOrg && nCtrlId != kPickOrgStrukt) || bSave || !pSet)
        return CWizZprSearch::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
    if (nCtrlId == kPickOrg) {
        m_pNazOrg->setText(QelRowText(pSet, QStringLiteral("NazOrg")));
        // The unit shown may belong to another organisation than the one just picked, so it is
        // dropped together with its outline number.
        m_pNazOrgStrukt->clear();
        m_strWbsOrgStrukt.clear();
    } else {
        m_pNazOrgStrukt->setText(QelRowText(pSet, QStringLiteral("NazOrgStrukt")));
        // The unit brings its organisation along, so the name, the unit and the outline number all
        // come from one row.
        m_pNazOrg->setText(QelRowText(pSet, QStringLiteral("Org.NazOrg")));
        m_strWbsOrgStrukt = QelRowText(pSet, QStringLiteral("WbsOrgStrukt"));
    }
    return true;
}

// Only the surname is a term here; the organisation and the unit are handled in FixedCondition.
// Column and typed text are both put in upper case, so the case does not matter.
QString CWizZprOsobyQ::PageCondition() const
{
    const QString surname = m_pPrijmeni->text();
    return surname.isEmpty()
               ? QString()
               : SqlLike(SqlUpper(QStringLiteral("Osoby.Prijmeni")), MakeUpperCopy(surname), EZyrLike::Contains);
}

QString CWizZprOsobyQ::Columns() const
{
    return QStringLiteral("Typy.gTypu, Spoje.KodSpoje, Spoje.PopisSpoje, Spoje.JeMultiSms, Org.NazOrg, Osoby.Jmeno, "
                          "Osoby.Prijmeni, Osoby.IdeOsoby, Spoje.PorCisSpoje");
}

// A chosen unit takes the place of the organisation name, which is used only when there is no
// unit. The last term is always there, so the condition is not empty even with blank fields.
QString CWizZprOsobyQ::FixedCondition() const
{
    QStringList terms;
    if (!m_pNazOrgStrukt->text().isEmpty()) {
        // A unit without outline number still joins the functions but restricts nothing.
        if (!m_strWbsOrgStrukt.isEmpty()) {
            // Say the unit has the outline number 1.2. With the box ticked a unit 1.2.3 matches
            // too, because the number is taken as a prefix; otherwise it must be equal. The third
            // state of the box counts as unticked.
            terms << (m_pPodrizene->checkState() == Qt::Checked
                          ? SqlLike(QStringLiteral("OrgStrukt.WbsOrgStrukt"), m_strWbsOrgStrukt, EZyrLike::Prefix)
                          : SqlTextTerm(QStringLiteral("OrgStrukt.WbsOrgStrukt"), m_strWbsOrgStrukt));
        }
    } else if (const QString name = OrganisationNameTerm(); !name.isEmpty()) {
        terms << name;
    }
    terms << QStringLiteral("Spoje.nOsoby IS NOT NULL");
    return terms.join(QStringLiteral(" AND "));
}

QString CWizZprOsobyQ::Order() const
{
    return QStringLiteral("Spoje.PorCisSpoje");
}

void CWizZprOsobyQ::MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const
{
    addressee = PersonName(row);
    person = row.GetFieldTextByName(QStringLiteral("Osoby.IdeOsoby"));
    // UseLookups joins Org through the person on this page, so this is the person's organisation.
    organisation = row.GetFieldTextByName(QStringLiteral("Org.NazOrg"));
}

void CWizZprOsobyQ::UseLookups(CRsSpoje& contacts) const
{
    Join(contacts.m_pTypySpoje.get());
    // The cast gives access to the person's own organisation and functions, which the joins below
    // need.
    auto* persons = Join(static_cast<CRsOsoby*>(contacts.m_pOsoby.get()));
    if (!persons)
        return;
    Join(persons->m_pOrg.get());
    // The functions are joined under the same test that FixedCondition uses for the unit, because
    // its term names OrgStrukt. The two tests must be kept alike, or the query would name a table
    // it has not joined.
    if (!m_pNazOrgStrukt->text().isEmpty())
        JoinOsobyFunctions(*persons, QStringLiteral("OsobyFunkce_nOsoby_Mf")).RemoveUnusedLookups();
    // Comes last, since it has to know which lookups were marked as used above.
    persons->RemoveUnusedLookups();
}

// ---- Crisis-management groups.

CWizZprSkrQ::CWizZprSkrQ(CWizZprAdresat& addressees)
    : CWizZprSearch(kTemplate, kStrGroupSearchPage, addressees,
                    {Edit(kIdeSkupiny, "Ident. skupiny:"), Picker(kPickSkupiny, kIdeSkupiny),
                     Edit(kNazSkupiny, "Název skupiny:"), Picker(kPickByName, kNazSkupiny)},
                    {kPickSkupiny, kPickByName}),
      m_pIdeSkupiny(Field(kIdeSkupiny)), m_pNazSkupiny(Field(kNazSkupiny))
{
    // Identifier and name name one group: typing either drops the other.
    QObject::connect(m_pIdeSkupiny, &QLineEdit::textEdited, m_pNazSkupiny, &QLineEdit::clear);
    // Clearing by code does not raise textEdited, so the two connections do not set each other
    // off.
    QObject::connect(m_pNazSkupiny, &QLineEdit::textEdited, m_pIdeSkupiny, &QLineEdit::clear);
}

bool CWizZprSkrQ::OnCommand(int nId, qintptr argument)
{
    if (nId != kPickSkupiny && nId != kPickByName)
        return CWizZprSearch::OnCommand(nId, argument);
    QStringList terms;
    if (const long node = ChosenNode(); node > 0)
        terms << QStringLiteral("Skupiny.nUzlu = ") + QString::number(node);
    // Both buttons open the same list and differ only in the field they start from. The identifier
    // is matched from its beginning, the name anywhere.
    const bool byIdent = nId == kPickSkupiny;
    const QString typed = (byIdent ? m_pIdeSkupiny : m_pNazSkupiny)->text();
    const QString column = byIdent ? QStringLiteral("Skupiny.IdeSkupiny") : QStringLiteral("Skupiny.NazSkupiny");
    if (!typed.isEmpty())
        terms << SqlLike(column, typed, byIdent ? EZyrLike::Prefix : EZyrLike::Contains);
    OpenPicker(nId, kTplSkupinyList, terms, typed.isEmpty() ? QString() : column);
    return true;
}

bool CWizZprSkrQ::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    if ((nCtrlId != kPickSkupiny && nCtrlId != kPickByName) || bSave || !pSet)
        return CWizZprSearch::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
    // One group fills both fields. Setting the text by code does not raise textEdited, so neither
    // field clears the other.
    m_pIdeSkupiny->setText(QelRowText(pSet, QStringLiteral("IdeSkupiny")));
    m_pNazSkupiny->setText(QelRowText(pSet, QStringLiteral("NazSkupiny")));
    return true;
}

QString CWizZprSkrQ::PageCondition() const
{
    // Exact comparisons against the groups of the person, the organisation and the workplace.
    const auto anyGroup = [](const QString& column, const QString& value) {
        QStringList terms;
        // The prefixes are the names UseLookups gives to the three joined groups. An identifier X1
        // is compared with Skupiny.IdeSkupiny, SkupinyOrg.IdeSkupiny and SkupinyPracov.IdeSkupiny,
        // and one match is enough.
        for (const char* group : {"Skupiny.", "SkupinyOrg.", "SkupinyPracov."})
            terms << SqlTextTerm(QString::fromLatin1(group) + column, value);
        return QLatin1Char('(') + terms.join(QStringLiteral(" OR ")) + QLatin1Char(')');
    };
    QStringList terms;
    if (const QString ident = m_pIdeSkupiny->text(); !ident.isEmpty())
        terms << anyGroup(QStringLiteral("IdeSkupiny"), ident);
    // After a pick both fields are filled, and the contact must then fit the identifier and the
    // name.
    if (const QString name = m_pNazSkupiny->text(); !name.isEmpty())
        terms << anyGroup(QStringLiteral("NazSkupiny"), name);
    return terms.join(QStringLiteral(" AND "));
}

QString CWizZprSkrQ::Columns() const
{
    // MapRow does not read the PorSkupiny columns; they are selected because Order sorts by them.
    // A contact with different positions in two groups can thus come back as two rows, of which
    // AddAddressee keeps one.
    return QStringLiteral(
        "Typy.gTypu, Spoje.KodSpoje, Spoje.PopisSpoje, Spoje.JeMultiSms, Org.NazOrg, OsobyOrg.NazOrg, "
        "Osoby.Jmeno, Osoby.Prijmeni, Osoby.IdeOsoby, Pracov.NazPracov, AnZdroje.PorSkupiny, "
        "AnZdrojeOrg.PorSkupiny, AnZdrojePracov.PorSkupiny, Spoje.PorCisSpoje");
}

QString CWizZprSkrQ::FixedCondition() const
{
    // Resource rows of the organisation that name a person or a workplace, and those of the workplace that name a
    // person, belong to those members, not to the contact's owner.
    return QStringLiteral("(Spoje.nOsoby IS NOT NULL OR Spoje.nOrg IS NOT NULL OR Spoje.nPracov IS NOT NULL) AND "
                          "AnZdrojePracov.nOsoby IS NULL AND AnZdrojeOrg.nOsoby IS NULL AND "
                          "AnZdrojeOrg.nPracov IS NULL");
}

QString CWizZprSkrQ::Order() const
{
    // The position within the group counts first, by organisation, workplace and person in turn,
    // and the contact's own order decides among equals.
    return QStringLiteral("AnZdrojeOrg.PorSkupiny,  AnZdrojePracov.PorSkupiny, AnZdroje.PorSkupiny, Spoje.PorCisSpoje");
}

void CWizZprSkrQ::MapRow(CZyrRecordset& row, QString& addressee, QString& person, QString& organisation) const
{
    addressee = PersonName(row);
    // The contact belongs to a person, a workplace or an organisation. Without a person's name the
    // workplace stands in, and without that the description of the contact.
    if (addressee.isEmpty())
        addressee = row.GetFieldTextByName(QStringLiteral("Pracov.NazPracov"));
    if (addressee.isEmpty())
        addressee = row.GetFieldTextByName(QStringLiteral("Spoje.PopisSpoje"));
    person = row.GetFieldTextByName(QStringLiteral("Osoby.IdeOsoby"));
    // The person's organisation has priority over the one the contact itself is tied to, which
    // covers contacts without a person.
    organisation = row.GetFieldTextByName(QStringLiteral("OsobyOrg.NazOrg"));
    if (organisation.isEmpty())
        organisation = row.GetFieldTextByName(QStringLiteral("Org.NazOrg"));
}

void CWizZprSkrQ::UseLookups(CRsSpoje& contacts) const
{
    Join(contacts.m_pTypySpoje.get());
    if (auto* persons = Join(static_cast<CRsOsoby*>(contacts.m_pOsoby.get()))) {
        // Org is joined twice, once through the person and once directly. The name OsobyOrg keeps
        // the person's apart, and Columns and MapRow use it.
        Join(persons->m_pOrg.get())->SetSourceName(QStringLiteral("OsobyOrg"));
        JoinResources(*persons, QStringLiteral("nOsoby"), QStringLiteral("OsobyAnZdroje_nOsoby_Mf"),
                      QStringLiteral("AnZdroje"), QStringLiteral("Skupiny"));
        // The resources must be joined before this point, and each owner removes only its own
        // unused lookups.
        persons->RemoveUnusedLookups();
    }
    if (auto* organisation = Join(contacts.m_pOrg.get())) {
        // AnZdrojeOrg and SkupinyOrg are spelled out again in the conditions, the columns and the
        // order. A name changed here has to be changed there too.
        JoinResources(*organisation, QStringLiteral("nOrg"), QStringLiteral("OrgAnZdroje_nOrg_Mf"),
                      QStringLiteral("AnZdrojeOrg"), QStringLiteral("SkupinyOrg"));
        organisation->RemoveUnusedLookups();
    }
    // A contact may lead to its group through the workplace alone, so this branch stands beside
    // the other two and does not depend on them.
    if (auto* workplace = Join(static_cast<CRsPracov*>(contacts.m_pPracov.get()))) {
        JoinResources(*workplace, QStringLiteral("nPracov"), QStringLiteral("PracovAnZdroje_nPracov_Mf"),
                      QStringLiteral("AnZdrojePracov"), QStringLiteral("SkupinyPracov"));
        workplace->RemoveUnusedLookups();
    }
}
