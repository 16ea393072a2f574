/*
 * Builds a wizard page of two linked combos, an organisation and a name, from a declaration, and
 * the one-page sheet that asks for them. The page reads its organisations and names once, when it
 * is constructed, and keeps them in memory; a change of the organisation text then refilters the
 * names without another query. Leaving the page checks the texts, and Take hands them over
 * trimmed. RunCommand gives the command a callback that shows the wizard, so the dialog opens from
 * within Execute, and the windows reload only when Execute succeeds.
 */
#include "notify/insert/view/WizInsOrgRow.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/db/Recordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "notify/insert/TrWizInsOrgRow.h"
#include "notify/view/NotifyCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelNewRowReload.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

QWidget* TypedCombo(const CZyrControlDecl&)
{
    auto* combo = new QComboBox;
    // The combo must be editable before its line edit is used below: lineEdit() is null for a
    // combo that is not.
    combo->setEditable(true);
    // Without NoInsert, Enter would add the typed text to the items, and Offered would then find
    // it there.
    combo->setInsertPolicy(QComboBox::NoInsert);
    combo->setMinimumContentsLength(40);
    combo->lineEdit()->setMaxLength(255);
    return combo;
}

CZyrFormDecl FormOf(const SWizInsOrgRowDecl& decl)
{
    return {.templateId = decl.dialog,
            .controls = {{.id = kNazOrg, .field = TypedCombo, .label = QString::fromUtf8(decl.orgLabel)},
                         {.id = decl.nameControl, .field = TypedCombo, .label = QString::fromUtf8(decl.nameLabel)}}};
}

// Refused with the framework's message naming the field; true when the text is there.
bool Required(const QComboBox* field, int caption)
{
    // Text of blanks alone counts as empty, in line with Take, which trims it away.
    if (!field->currentText().trimmed().isEmpty())
        return true;
    ZyrWarn(ZyrUiFormatString(kStrFieldRequired, ZyrUiString(caption)));
    const_cast<QComboBox*>(field)->setFocus(Qt::OtherFocusReason);
    return false;
}

// Refused with the framework's message when the text is none of the combo's items.
bool Offered(QComboBox* field, int caption)
{
    const QString text = field->currentText().trimmed();
    // MatchFixedString alone ignores case; with MatchCaseSensitive the whole text must agree, so
    // "hasiči" does not pass for "Hasiči".
    if (field->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        return true;
    ZyrWarn(ZyrUiFormatString(kStrNotInCodeList, ZyrUiString(caption), text));
    field->setFocus(Qt::OtherFocusReason);
    return false;
}

// The record the user's right binds the user to; -1 when it binds to none.
long BoundRecord(int rightCode)
{
    // A negative code means that the page asks for no right, so the user is not looked up; no
    // current user gives -1 too.
    const CZyrUser* user = rightCode >= 0 ? ZyrGetUser() : nullptr;
    return user && user->HasRight(rightCode) ? user->GetRightRecord(rightCode) : -1;
}

} // namespace

// The one declaration that sets storedOrganisation: an organisation the combo does not offer is
// refused here, while the two solver declarations let it through.
const SWizInsOrgRowDecl CWizInsOrgRow::kProcessor{.dialog = 8428,
                                                  .title = kStrInsertProcessorTitle,
                                                  .subtitle = kStrInsertProcessorPage,
                                                  .nameControl = 7461,
                                                  .orgLabel = "Název organizace zpracovatele:",
                                                  .nameLabel = "Název zpracovatele:",
                                                  .orgCaption = kCapNazOrgZpr,
                                                  .nameCaption = kCapNazZpr,
                                                  .table = "Zpr",
                                                  .nameColumn = "NazZpr",
                                                  .buttons = CZyrPropertySheetEx::kWizardFinish,
                                                  .rightCode = -1,
                                                  .storedOrganisation = true};
const SWizInsOrgRowDecl CWizInsOrgRow::kSolver{.dialog = 8427,
                                               .title = kStrInsertEventTitle,
                                               .subtitle = kStrInsertSolverPage,
                                               .nameControl = 7365,
                                               .orgLabel = "Název organizace řešitele mimořádné události:",
                                               .nameLabel = "Název řešitele\nodpovědného za řešení mimořádné události:",
                                               .orgCaption = kCapNazOrgRes,
                                               .nameCaption = kCapNazRes,
                                               .table = "Res",
                                               .nameColumn = "NazRes",
                                               .buttons = CZyrPropertySheetEx::kWizardFinish,
                                               .rightCode = -1};
// Differs from kSolver in the dialog, in Next instead of Finish, as further pages follow, and in
// the right that can bind the user to one solver.
const SWizInsOrgRowDecl CWizInsOrgRow::kEventSolver{.dialog = 8425,
                                                    .title = kStrInsertEventTitle,
                                                    .subtitle = kStrInsertSolverPage,
                                                    .nameControl = 7365,
                                                    .orgLabel = "Název organizace řešitele mimořádné události:",
                                                    .nameLabel =
                                                        "Název řešitele\nodpovědného za řešení mimořádné události:",
                                                    .orgCaption = kCapNazOrgRes,
                                                    .nameCaption = kCapNazRes,
                                                    .table = "Res",
                                                    .nameColumn = "NazRes",
                                                    .buttons = CZyrPropertySheetEx::kWizardNext,
                                                    .rightCode = CZyrUser::kSolver};

// The page keeps a reference to the declaration, so the declaration must outlive it; the static
// ones above do.
CWizInsOrgRowPage::CWizInsOrgRowPage(const SWizInsOrgRowDecl& decl)
    : CZyrPropertyPageEx(FormOf(decl), 0, decl.title, decl.subtitle), m_decl(decl),
      m_pOrganisations(static_cast<QComboBox*>(GetControl(kNazOrg))),
      m_pNames(static_cast<QComboBox*>(GetControl(decl.nameControl)))
{
    // Connected before the rows are read, so FillNames can also run while ReadRows is still
    // filling the organisations.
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
    const QString column = QString::fromUtf8(m_decl.nameColumn);
    // In the unbound query the node test on T belongs to the ON clause: in WHERE it would drop the
    // organisations without rows, whose T columns are null. In the bound query the key column is
    // built from the table name: "Res" and 93 give T.nRes = 93.
    const long bound = BoundRecord(m_decl.rightCode);
    // A bound user is offered the bound row alone.
    const QString sql =
        bound == -1 ? QStringLiteral("SELECT Org.NazOrg, T.%1 FROM Org LEFT OUTER JOIN %2 T ON T.nOrg = Org.nOrg AND "
                                     "T.nUzlu = %3 WHERE Org.nUzlu = %3 ORDER BY Org.NazOrg, T.%1")
                          .arg(column, table, node)
                    : QStringLiteral("SELECT Org.NazOrg, T.%1 FROM Org INNER JOIN %2 T ON T.nOrg = Org.nOrg WHERE "
                                     "T.nUzlu = %3 AND T.n%2 = %4")
                          .arg(column, table, node, QString::number(bound));
    // Set before the combos are filled, because the selection below, FillNames and Preset each
    // choose their way by isEditable().
    m_pOrganisations->setEditable(bound == -1);
    m_pNames->setEditable(bound == -1);
    try {
        CRecordset rows(database);
        if (rows.Open(CRecordset::forwardOnly, sql, CRecordset::readOnly)) {
            for (; !rows.IsEOF(); rows.MoveNext()) {
                // Declared inside the loop, so that no value of the previous row can carry over
                // into the next one.
                CDBVariant organisation, name;
                rows.GetFieldValue(short(0), organisation);
                rows.GetFieldValue(short(1), name);
                m_rows.push_back({organisation.m_strVal, name.m_strVal});
            }
        }
    } catch (const CDBException& e) {
        // The page offers what was read.
        ZyrShowDbFailure(QStringLiteral("Organizace se nepodařilo načíst všechny"), e);
    }
    // The join gives one row per name, so an organisation with three names comes three times and
    // is added once. The first occurrence counts, which keeps the order of the query.
    for (const SRow& row : m_rows) {
        if (m_pOrganisations->findText(row.organisation, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0)
            m_pOrganisations->addItem(row.organisation);
    }
    // Qt selects the first item added to an empty combo, so the selection is set explicitly: a
    // bound user's single organisation stays chosen, otherwise the field starts blank.
    m_pOrganisations->setCurrentIndex(!m_pOrganisations->isEditable() && m_pOrganisations->count() == 1 ? 0 : -1);
    // Called directly because the signal does not fire when the organisation's text stays the
    // same.
    FillNames();
}

void CWizInsOrgRowPage::FillNames()
{
    // Saved first, since clear() also empties the edit text. With "Krizový štáb" typed and the
    // organisation changed to "Hasiči", the list is replaced and the typed name stays.
    const QString typed = m_pNames->currentText();
    m_pNames->clear();
    const QString organisation = m_pOrganisations->currentText();
    // An organisation that no row has, such as a newly typed one, leaves the list empty. Empty
    // names are skipped, so an organisation without rows offers none.
    for (const SRow& row : m_rows) {
        if (!row.name.isEmpty() && row.organisation == organisation)
            m_pNames->addItem(row.name);
    }
    if (m_pNames->isEditable()) {
        // Undoes Qt's selection of the first name; it also blanks the edit text, so the typed name
        // is put back after it.
        m_pNames->setCurrentIndex(-1);
        m_pNames->setEditText(typed);
    } else {
        // A name that cannot be typed is selected at once when it is the only one; with none or
        // several nothing is chosen.
        m_pNames->setCurrentIndex(m_pNames->count() == 1 ? 0 : -1);
    }
}

void CWizInsOrgRowPage::Preset(const QString& organisation, const QString& name)
{
    // A bound user keeps the selection made by ReadRows, whatever the caller presets. A name
    // without an organisation is not shown either.
    if (organisation.isEmpty() || !m_pOrganisations->isEditable())
        return;
    // The change of text runs FillNames, so the list already holds this organisation's names when
    // the name is set.
    m_pOrganisations->setCurrentText(organisation);
    m_pNames->setEditText(name);
}

bool CWizInsOrgRowPage::OnSetActive()
{
    // The buttons belong to the sheet, so the page sets its own each time it becomes active, also
    // when the user comes back to it.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(m_decl.buttons);
    return CZyrPropertyPageEx::OnSetActive();
}

bool CWizInsOrgRowPage::OnKillActive()
{
    // The checks stop at the first refusal, so one attempt shows one message. For a processor with
    // the unknown organisation "Obecní úřad", Required passes, Offered refuses and the name is not
    // looked at.
    if (NeedsValidation() && !IsSingleControlExchange() &&
        !(Required(m_pOrganisations, m_decl.orgCaption) &&
          (!m_decl.storedOrganisation || Offered(m_pOrganisations, m_decl.orgCaption)) &&
          Required(m_pNames, m_decl.nameCaption)))
        return false;
    return CZyrPropertyPageEx::OnKillActive();
}

void CWizInsOrgRowPage::Take(SInsOrgRow& input) const
{
    // Trimmed like the texts the checks compare: "  Oddělení plánování " is handed over as
    // "Oddělení plánování".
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

// Adds the page itself before the modal run, so a sheet is meant for one Ask; RunCommand makes a
// new sheet for each call. Unless the wizard ends with Finish, the input stays untouched.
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
    // The callback holds the declaration and the command by reference, so both must be alive
    // whenever Execute calls it. A calling window that is no widget gives a null parent.
    command.SetWizard([&decl, &command](SInsOrgRow& input) {
        CWizInsOrgRow wizard(decl, qobject_cast<QWidget*>(command.GetCallingWindow()));
        return wizard.Ask(input);
    });
    // A cancelled wizard ends here as well, so nothing reloads when no row was made.
    if (!command.Execute())
        return false;
    QelReloadForNewRow(*command.CreateRowSet(), command.GetNewKey(), command.GetCallingWindow());
    return true;
}
