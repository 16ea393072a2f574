/*
 * Confirms the copying of an issue into a receipt, or the reverse, and collects the values of the
 * new document. Both directions share one constructor, which fills the lists from the own node,
 * shows the source and selects the proposed values. The working copy m_new starts as the proposal
 * and is changed only by accept. Ask picks the class for the direction and hands m_new back to the
 * caller only after a positive answer.
 */
#include "stock/operations/view/EvidVydToPriDialog.h"

#include "codelists/RsRezorty.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/KodEnums.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/view/StockControlIds.h"

#include <QComboBox>
#include <memory>

namespace {

using C = CZyrControlDecl;

// The controls of one direction: the source's seven, then the new document's seven.
std::vector<CZyrControlDecl> Controls(const char* sourceIdentifier, const char* newIdentifier, const char* from,
                                      const char* into)
{
    // Both directions use the same control ids and differ only in the four texts passed in, which
    // lets one constructor and one accept serve both.
    return {
        {.id = kZyrStaticText, .field = ZyrTextField, .label = from},
        {.id = kIdeDudList, .field = ZyrReadOnlyField, .label = sourceIdentifier},
        {.id = kIdeEvidSkladu2, .field = ZyrReadOnlyField, .label = "Evidenční sklad:"},
        {.id = kIdeRezortuZdroj, .field = ZyrReadOnlyField},
        {.id = kDatEvidDoklZdroj, .field = ZyrReadOnlyField, .label = "Datum:"},
        {.id = kIdeDudZdroj, .field = ZyrReadOnlyField, .label = "DÚD č.:"},
        {.id = kKodDuvoduZdroj, .field = ZyrReadOnlyField, .label = "Typ důvodu:"},
        {.id = kNazEvidInventSkup2, .field = ZyrReadOnlyField, .label = "Z invent. skup.:"},
        {.id = kZyrStaticText, .field = ZyrTextField, .label = into},
        {.id = kIdeEvidDokl, .field = ZyrEditField, .label = newIdentifier},
        {.id = kEvidSklad, .field = ZyrDropListField, .label = "Evidenční sklad:"},
        {.id = kIdeRezortu, .field = ZyrReadOnlyField},
        {.id = kDatEvidDokl, .field = ZyrDateField, .label = "Datum:"},
        {.id = kIdeDud, .field = ZyrEditField, .label = "DÚD č.:"},
        {.id = kKodDuvodu, .field = ZyrDropListField, .label = "Typ důvodu:"},
        {.id = kInventSkup, .field = ZyrDropListField, .label = "Na invent. skup.:"},
    };
}

// Must stay above the two declarations: objects at namespace scope in one file are initialised in
// the order of their definition, and both declarations copy this list.
const std::vector<CZyrControlDecl> kButtons{
    {.id = kCmdOk, .field = ZyrDefaultButtonField, .label = "Ano"},
    {.id = kCmdCancel, .field = ZyrCommandButtonField, .label = "Ne"},
};

const CZyrFormDecl kVydToPriDeclaration{
    .templateId = CEvidVydToPriDialog::kTemplateId,
    .controls =
        Controls("Ident.výdeje:", "Ident.příjmu:", "Přejete si vytvořit z výdejky:", "následující novou příjemku ?"),
    .buttons = kButtons,
};

const CZyrFormDecl kPriToVydDeclaration{
    .templateId = CEvidPriToVydDialog::kTemplateId,
    .controls =
        Controls("Ident.příjmu:", "Ident.výdeje:", "Přejete si vytvořit z příjemky:", "následující novou výdejku ?"),
    .buttons = kButtons,
};

// The column name carries no table, so a caller that reads joined tables puts the table name in
// front, as the store list does.
QString OwnNodeFilter()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    return SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0);
}

// The cast is unchecked: the id must belong to a drop list of the form.
QComboBox* Combo(CZyrDialog& dialog, int id)
{
    return static_cast<QComboBox*>(dialog.GetControl(id));
}

// The index of the key's entry in the combo, -1 for none.
int IndexOf(const QComboBox& combo, long key)
{
    // Keys are stored in the lists as qlonglong, so the search value is given the same type.
    return combo.findData(qlonglong(key));
}

} // namespace

CEvidVydToPriDialog::CEvidVydToPriDialog(const CRsEvidDokl& source, const CTrEvidVydToPri::SNewDocument& proposed,
                                         QWidget* parent)
    : CEvidVydToPriDialog(kVydToPriDeclaration, QStringLiteral("Kopírování výdejky do příjemky"), source, proposed,
                          parent)
{
}

// The shared constructor. The lists must be filled before the proposed keys are selected, because
// a key can be found only among existing entries.
CEvidVydToPriDialog::CEvidVydToPriDialog(const CZyrFormDecl& declaration, const QString& caption,
                                         const CRsEvidDokl& source, const CTrEvidVydToPri::SNewDocument& proposed,
                                         QWidget* parent)
    : CZyrDialog(declaration, parent), m_new(proposed)
{
    setWindowTitle(caption);
    QComboBox* stores = Combo(*this, kEvidSklad);
    QString sourceStore;
    QString sourceDepartment;
    {
        CRsEvidSklady rows;
        rows.Initialize();
        // Marked as used before the unused lookups are removed, so that the department stays
        // readable in each store's row.
        rows.m_pRezorty->SetUsed();
        rows.RemoveUnusedLookups();
        rows.SetFilter(QStringLiteral("EvidSklady.") + OwnNodeFilter());
        rows.SetSort(QStringLiteral("EvidSklady.NazEvidSkladu"));
        // If the rows cannot be opened, the list stays empty and the dialog still comes up; accept
        // then keeps the proposed store.
        if (rows.Open()) {
            for (; !rows.IsEOF(); rows.MoveNextRow()) {
                stores->addItem(rows.m_strNazEvidSkladu, qlonglong(rows.m_nEvidSkladu));
                // The department travels with its store as the entry's tooltip, which
                // ShowDepartment reads back, so a change of store needs no further query.
                stores->setItemData(stores->count() - 1, rows.m_pRezorty->m_strIdeRezortu, Qt::ToolTipRole);
                // The source's store name is picked up while the list is filled. A source store
                // that the own-node filter leaves out is shown blank.
                if (rows.m_nEvidSkladu == source.m_nEvidSkladu) {
                    sourceStore = rows.m_strNazEvidSkladu;
                    sourceDepartment = rows.m_pRezorty->m_strIdeRezortu;
                }
            }
        }
    }
    QComboBox* groups = Combo(*this, kInventSkup);
    QString sourceGroup;
    {
        CRsEvidInventSkup rows;
        rows.InitializeWithoutLookups();
        rows.SetFilter(OwnNodeFilter());
        rows.SetSort(QStringLiteral("NazEvidInventSkup"));
        if (rows.Open()) {
            for (; !rows.IsEOF(); rows.MoveNextRow()) {
                groups->addItem(rows.m_strNazEvidInventSkup, qlonglong(rows.m_nEvidInventSkup));
                // The same for the group: its name is found only if the group is among the listed
                // rows.
                if (rows.m_nEvidInventSkup == source.m_nEvidInventSkup)
                    sourceGroup = rows.m_strNazEvidInventSkup;
            }
        }
    }
    QComboBox* reasons = Combo(*this, kKodDuvodu);
    const CKodDuvodu reasonCodes;
    // The blank entry stands for no reason and takes index 0, so each code sits one place further:
    // code 0 at index 1, code 4 at index 5. Selection therefore goes by the stored key and not by
    // the index.
    reasons->addItem(QString(), qlonglong(kPseudoNullLong));
    for (long code = 0; code < reasonCodes.GetCount(); ++code)
        reasons->addItem(reasonCodes.CodeListTextAt(code), qlonglong(code));

    ZyrSetWindowText(GetControl(kIdeDudList), source.m_strIdeEvidDokl);
    ZyrSetWindowText(GetControl(kIdeEvidSkladu2), sourceStore);
    ZyrSetWindowText(GetControl(kIdeRezortuZdroj), sourceDepartment);
    ZyrSetWindowText(GetControl(kDatEvidDoklZdroj), source.m_DatEvidDokl.FormatDate());
    ZyrSetWindowText(GetControl(kIdeDudZdroj), source.m_strIdeDud);
    ZyrSetWindowText(GetControl(kKodDuvoduZdroj), reasonCodes.CodeListTextAt(source.m_nKodDuvodu));
    ZyrSetWindowText(GetControl(kNazEvidInventSkup2), sourceGroup);

    ZyrSetWindowText(GetControl(kIdeEvidDokl), m_new.m_strIdeEvidDokl);
    // A proposed store that is not in the list gives index -1, which leaves the list without a
    // selection.
    stores->setCurrentIndex(IndexOf(*stores, m_new.m_nEvidSkladu));
    groups->setCurrentIndex(IndexOf(*groups, m_new.m_nEvidInventSkup));
    // Unlike the store and the group, a reason that is not found falls back to the blank entry:
    // max(0, -1) is 0.
    reasons->setCurrentIndex(std::max(0, IndexOf(*reasons, m_new.m_nKodDuvodu)));
    ZyrSetWindowText(GetControl(kDatEvidDokl), m_new.m_DatEvidDokl.FormatDate());
    ZyrSetWindowText(GetControl(kIdeDud), m_new.m_strIdeDud);
    // Called once by hand, because the signal is connected only after the proposed store was
    // selected.
    ShowDepartment();
    connect(stores, &QComboBox::currentIndexChanged, this, [this] { ShowDepartment(); });
}

void CEvidVydToPriDialog::ShowDepartment()
{
    const QComboBox* stores = Combo(*this, kEvidSklad);
    // Without a selected store the data is invalid and turns into an empty string, which clears
    // the department.
    ZyrSetWindowText(GetControl(kIdeRezortu), stores->currentData(Qt::ToolTipRole).toString());
}

void CEvidVydToPriDialog::accept()
{
    // The date is read first, into a local value, so that a failed parse leaves m_new wholly
    // unchanged.
    CZyrDateTime date;
    if (!date.ParseText(ZyrGetWindowText(GetControl(kDatEvidDokl)), true)) {
        GetControl(kDatEvidDokl)->setFocus();
        return;
    }
    m_new.m_DatEvidDokl = date;
    m_new.m_strIdeEvidDokl = ZyrGetWindowText(GetControl(kIdeEvidDokl)).trimmed();
    m_new.m_strIdeDud = ZyrGetWindowText(GetControl(kIdeDud)).trimmed();
    // A list without a selection gives invalid data and so the fallback. With proposed store 12
    // missing from the list and nothing picked, 12 is kept and not replaced by 0.
    const auto key = [this](int id, long missing) {
        const QVariant data = Combo(*this, id)->currentData();
        return data.isValid() ? long(data.toLongLong()) : missing;
    };
    m_new.m_nEvidSkladu = key(kEvidSklad, m_new.m_nEvidSkladu);
    m_new.m_nEvidInventSkup = key(kInventSkup, m_new.m_nEvidInventSkup);
    // The fallback here is null and not the proposed reason; the blank entry carries the same null
    // value.
    m_new.m_nKodDuvodu = key(kKodDuvodu, kPseudoNullLong);
    CZyrDialog::accept();
}

bool CEvidVydToPriDialog::Ask(bool fromReceipt, const CRsEvidDokl& source, CTrEvidVydToPri::SNewDocument& chosen,
                              QWidget* parent)
{
    // chosen goes in as the proposal and is overwritten only after acceptance, so a refusal leaves
    // the caller's values as they were.
    std::unique_ptr<CEvidVydToPriDialog> dialog = fromReceipt
                                                      ? std::make_unique<CEvidPriToVydDialog>(source, chosen, parent)
                                                      : std::make_unique<CEvidVydToPriDialog>(source, chosen, parent);
    if (dialog->exec() != QDialog::Accepted)
        return false;
    chosen = dialog->m_new;
    return true;
}

CEvidPriToVydDialog::CEvidPriToVydDialog(const CRsEvidDokl& source, const CTrEvidVydToPri::SNewDocument& proposed,
                                         QWidget* parent)
    : CEvidVydToPriDialog(kPriToVydDeclaration, QStringLiteral("Kopírování příjemky do výdejky"), source, proposed,
                          parent)
{
    // The lists exist once the base constructor has run. Disabling them stops only the user:
    // accept still reads their selection, so the proposed store and group come back unchanged.
    GetControl(kEvidSklad)->setEnabled(false);
    GetControl(kInventSkup)->setEnabled(false);
}
