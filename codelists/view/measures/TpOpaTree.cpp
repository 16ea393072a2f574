/*
 * Builds the catalogue tree: it first finds the root row, then gives each fetched record an icon
 * and a label. The icon is also an input to the label, as the root is labelled differently. Field
 * positions here depend on the column order in GetLabelColumns.
 */
#include "codelists/view/measures/TpOpaTree.h"

#include "codelists/RsTpOpa.h"
#include "codelists/view/measures/TpOpaForm.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"

namespace {

// The label columns follow the key and the parent among the fetched fields.
constexpr int kIdeField = 2;
// Positions 2, 3 and 4 match the order IdeTpOpa, NazTpOpa, Naz2TpOpa; reordering that string means
// changing these too.
constexpr int kNazField = 3;
constexpr int kNaz2Field = 4;

} // namespace

CTpOpaTree::CTpOpaTree()
{
    SetNodeTemplate(kTplTpOpaForm);
    SetExpandDepth(2);
    SetCanAdd(false);
    SetCanDelete(false);
    SetReorderAllowed(false);
}

QString* CTpOpaTree::GetLabelField(CZyrRecordset* pSet)
{
    auto* measures = dynamic_cast<CRsTpOpa*>(pSet);
    // The pointer leads into the recordset itself, so it is valid only as long as that object.
    return measures ? &measures->m_strIdeTpOpa : nullptr;
}

QString CTpOpaTree::GetLabelColumn()
{
    return QStringLiteral("IdeTpOpa");
}

QString CTpOpaTree::GetLabelColumns()
{
    return QStringLiteral("IdeTpOpa, NazTpOpa, Naz2TpOpa");
}

bool CTpOpaTree::PrepareTreeRecordset(CZyrRecordset* pSet)
{
    if (!CBaseTree::PrepareTreeRecordset(pSet) || !dynamic_cast<CRsTpOpa*>(pSet))
        return false;
    // A recordset of its own does the search, which leaves the filter of pSet untouched.
    CRsTpOpa roots(pSet->GetDatabase());
    roots.Initialize();
    roots.SetFilter(QStringLiteral("nTpOpaVys IS NULL"));
    if (!roots.Open())
        return false;
    const bool found = !roots.IsEOF();
    // The first row without a parent becomes the root.
    if (found)
        SetRootKey(roots.m_nTpOpa);
    roots.Close();
    if (!found)
        ZyrWarn(QStringLiteral("Katalog typových opatření je prázdný !\n\n"
                               "Vložení pouze pomocí importu dat, kontaktujte správce programu !"));
    return found;
}

void CTpOpaTree::GetItemLabel(QString& out, int image, CZyrRecordset* pSet)
{
    const QString name = pSet->GetFieldText(kNazField, false, true);
    if (image == kRootImage) {
        out = name;
        return;
    }
    // The two name parts are joined without a space because the import cuts the text at a fixed
    // length, possibly inside a word.
    out = pSet->GetFieldText(kIdeField, false, true) + QStringLiteral(", ") + name +
          pSet->GetFieldText(kNaz2Field, false, true);
}

int CTpOpaTree::GetImageForRecord(CZyrRecordset* pSet)
{
    // The root is tested first, so its number does not matter. Field 0 is the key.
    if (CZyrRecordset::TextToLong(pSet->GetFieldText(0, true)) == GetRootKey())
        return kRootImage;
    // "1.2.3.4." has four dots and gets the operation icon; "1.2." has two and gets the measure
    // icon.
    return CZyrRecordset::CountDots(pSet->GetFieldText(kIdeField, false, true)) == 4 ? kOperationImage : kMeasureImage;
}
