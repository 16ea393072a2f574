/*
 * Asks the user to confirm, on a single wizard page, that a threat's list of buildings will be
 * rebuilt from its map area. Ask creates the sheet, has ShowThreat load the texts from the
 * database into read-only fields, and then runs the sheet modally. Nothing is written to the
 * database here: the caller acts on the true result and on the area name, which is read back from
 * the field on the page.
 */
#include "risk/view/threats/WizMapBudovy.h"

#include "framework/platform/MessageBoxIds.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "mapengine/objects/RsShp.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "risk/threats/RsOhrozeni.h"
#include "risk/view/RiskCaptionIds.h"

#include <QStringList>

namespace {

const CZyrFormDecl kDeclaration{
    .templateId = CWizMapBudovyInfo::kTemplate,
    .controls =
        {
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Bude vytvořen seznam budov či areálů umístěných ve vybrané mapové ploše:"},
            {.id = kNazShp, .field = ZyrReadOnlyField, .label = "Název mapové plochy:"},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Vytvořený seznam budov či areálů bude uložen do ohrožení:"},
            {.id = kNazZpr, .field = ZyrReadOnlyField, .label = "Název zpracovatele:"},
            {.id = kNazOhrozeni, .field = ZyrReadOnlyField, .label = "Název ohrožení:"},
            {.id = kZyrStaticText,
             .field = ZyrTextField,
             .label = "Původní seznam budov či areálů v ohrožení bude odstraněn !"},
        },
};

} // namespace

CWizMapBudovyInfo::CWizMapBudovyInfo() : CZyrPropertyPageEx(kDeclaration, 0, kStrMapBudovyTitle, kStrMapBudovySubtitle)
{
    setWindowTitle(QStringLiteral("Vytvoření seznamu ohrožených budov podle mapové plochy"));
}

void CWizMapBudovyInfo::ShowThreat(long nOhrozeni)
{
    // Only the area, the processor and the processor's organisation are marked as used, and this
    // has to happen before RemoveUnusedLookups, which drops the lookups left unmarked. A further
    // field on the page that comes from another lookup needs its own SetUsed here.
    CRsOhrozeni threat;
    threat.Initialize();
    threat.m_pShp->SetUsed();
    threat.m_pZpr->SetUsed();
    threat.m_pZpr->Initialize();
    threat.m_pZpr->m_pOrg->SetUsed();
    threat.RemoveUnusedLookups();
    threat.SetKeyFilter(nOhrozeni);
    if (!threat.Open() || threat.IsEOF())
        return;
    // The processor as the threat's form shows it: its own name, then its organisation's.
    QStringList processor;
    // Empty parts are left out so that no stray comma shows: "Novák" and "Obec" give "Novák,
    // Obec", while "Novák" with an empty organisation gives just "Novák".
    for (const QString& name : {threat.m_pZpr->m_strNazZpr, threat.m_pZpr->m_pOrg->m_strNazOrg}) {
        if (!name.isEmpty())
            processor << name;
    }
    ZyrSetWindowText(GetControl(kNazShp), threat.m_pShp->m_strNazShp);
    ZyrSetWindowText(GetControl(kNazZpr), processor.join(QStringLiteral(", ")));
    ZyrSetWindowText(GetControl(kNazOhrozeni), threat.m_strNazOhrozeni);
    threat.Close();
}

bool CWizMapBudovyInfo::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

QString CWizMapBudovyInfo::GetAreaName() const
{
    return ZyrGetWindowText(GetControl(kNazShp));
}

CWizMapBudovy::CWizMapBudovy(QWidget* parent) : CZyrPropertySheetEx(kStrMapBudovyTitle, parent) {}

void CWizMapBudovy::AddPages()
{
    AddPage(&m_pageInfo);
}

bool CWizMapBudovy::Ask(long nOhrozeni, QWidget* parent, QString& areaName)
{
    CWizMapBudovy wizard(parent);
    wizard.AddPages();
    wizard.m_pageInfo.ShowThreat(nOhrozeni);
    const int result = wizard.DoModal();
    // Finish may come back as either of two codes. With any other result areaName stays as the
    // caller passed it.
    if (result != kCmdWizFinish && result != IDOK)
        return false;
    // The name is read while the local wizard, and with it the page's field, still exists.
    areaName = wizard.m_pageInfo.GetAreaName();
    return true;
}
