/*
 * Copies the unit of a picked means from the database into the record on screen and its combo, and
 * hands back the period of that means.
 */
#include "registers/resources/view/catalogue/PickedMeansUnit.h"

#include "codelists/RsMJ.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/resources/RsProstr.h"

// The guards come before the first write, so a nullopt result leaves both the shown record and the
// combo as they were.
std::optional<long> TakePickedMeansUnit(CRsProstr& shown, long nProstr, QWidget* unitControl)
{
    if (!ZyrIsSetKey(nProstr) || !shown.m_pMJ)
        return std::nullopt;
    CRsProstr means(shown.GetDatabase());
    means.Initialize();
    means.m_pMJ->SetUsed();
    means.SetKeyFilter(nProstr);
    if (!means.Open() || means.IsEOF())
        return std::nullopt;
    // The record is set first and without regard to the widget: a control that is null or not a
    // CZyrComboBox skips just the selection below.
    QelSetRowText(shown.m_pMJ, QStringLiteral("IdeMJ"), means.m_pMJ->m_strIdeMJ);
    if (auto* combo = dynamic_cast<CZyrComboBox*>(unitControl))
        combo->SelectString(means.m_pMJ->m_strIdeMJ);
    return means.m_nKodObdobi;
}
