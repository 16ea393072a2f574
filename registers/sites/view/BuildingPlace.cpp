/*
 * Copies the place of a picked building into a form. The building is read afresh by its key, its
 * processor and address texts go into the form's lookup and edits, and its map object is then
 * offered as the record's own. If the building cannot be read, nothing changes.
 */
#include "registers/sites/view/BuildingPlace.h"

#include "codelists/RsOrp.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "mapengine/objects/RsShp.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/sites/RsBudovy.h"

void QelTakeBuildingPlace(CZyrRecordView& form, CRsBudovy& shown, CRsShp& shape, long nBudovy,
                          const SQelBuildingPlaceIds& ids)
{
    // The building as the form shows it, whichever columns the picker's list joined.
    CRsBudovy building(shown.GetDatabase());
    building.Initialize();
    building.m_pOrg->SetUsed();
    building.m_pAdresy->SetUsed();
    building.m_pAdresy->Initialize();
    building.m_pAdresy->m_pOrp->SetUsed();
    building.SetKeyFilter(nBudovy);
    if (!building.Open() || building.IsEOF())
        return;
    // Each row pairs a control with the recordset its text comes from and the one it is kept in.
    const struct
    {
        int id;
        CZyrRecordset* target;
        CZyrRecordset* source;
        const char* column;
    } fields[] = {
        {ids.nOrg, shown.m_pOrg, building.m_pOrg, "NazOrg"},
        {ids.nUlice, shown.m_pAdresy, building.m_pAdresy, "Ulice"},
        {ids.nPSC, shown.m_pAdresy, building.m_pAdresy, "PSC"},
        {ids.nMisto, shown.m_pAdresy, building.m_pAdresy, "Misto"},
        {ids.nOrp, shown.m_pAdresy ? shown.m_pAdresy->m_pOrp.get() : nullptr, building.m_pAdresy->m_pOrp, "NazOrp"},
    };
    for (const auto& field : fields) {
        // A form that did not join a lookup has a null target here, and that field is skipped.
        if (!field.target)
            continue;
        const QString column = QString::fromLatin1(field.column);
        const QString text = QelRowText(field.source, column);
        QelSetRowText(field.target, column, text);
        // The text goes to the recordset and to the control, so both hold the same value.
        if (auto* edit = dynamic_cast<CZyrEdit*>(form.GetControl(field.id)))
            edit->setText(text);
    }
    const long nShp = building.m_nShp;
    building.Close();
    // A building without a map object, with key 0 or the pseudo-null, leaves the record's present
    // object untouched.
    if (nShp <= 0 || nShp == kPseudoNullLong)
        return;
    CRsShp buildingShape(shown.GetDatabase());
    buildingShape.InitializeWithoutLookups();
    buildingShape.SetKeyFilter(nShp);
    if (!buildingShape.Open() || buildingShape.IsEOF())
        return;
    // The identifier follows the name, which clears it while the picked object is taken.
    const QString ident = buildingShape.m_strIdeShp;
    form.ExchangeSingleControl(ids.nPickShp, &buildingShape, false, &shape);
    shape.m_strIdeShp = ident;
    if (auto* edit = dynamic_cast<CZyrEdit*>(form.GetControl(ids.nIdeShp)))
        edit->setText(ident);
}
