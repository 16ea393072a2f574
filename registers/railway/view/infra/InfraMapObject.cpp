/*
 * Supplies the map object part shared by infrastructure forms: one function declares the controls,
 * the other carries out their commands. A form inserts the declarations in its own list and offers
 * each command here before handling it itself.
 */
#include "registers/railway/view/infra/InfraMapObject.h"

#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelReadOnlyMember.h"

std::vector<CZyrControlDecl> QelInfraMapObjectControls(bool riskPlaces)
{
    std::vector<CZyrControlDecl> controls = {
        {.id = kNazShp,
         .field = QelField<QE::NazShp>,
         .column = "Shp.NazShp",
         .label = "Název map.objektu:",
         .resize = EZyrResize::Right},
        {.id = kPickShp, .field = ZyrCommandButtonField, .label = "...", .row = kNazShp, .picks = kNazShp},
        {.id = kShpVice,
         .field = ZyrCommandButtonField,
         .label = "O map.objektu více",
         .row = kNazShp,
         .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true}},
        {.id = kIdeShp,
         .field = QelReadOnlyMember<QE::IdeShp>,
         .column = "Shp.IdeShp",
         .label = "Ident. map.objektu:",
         .follows = kNazShp,
         .link = EZyrControlLink::Dependent},
        {.id = kCmdShowInMap, .field = ZyrCommandButtonField, .label = "Zobrazit v mapě", .row = kIdeShp},
    };
    // The button is optional, but its command is handled below in either case; a form without the
    // button has no such control to send it.
    if (riskPlaces)
        controls.push_back(
            {.id = kRizikovaMista, .field = ZyrCommandButtonField, .label = "Seznam rizikových míst", .row = kIdeShp});
    return controls;
}

// Returns true when the command was one of its two, and false tells the caller to go on with its
// own handling. The shape and its number are passed on untested.
bool QelInfraMapObjectCommand(CZyrRecordView& form, int nId, const CRsShp* shape, long nShp, long nMapKind,
                              const QString& table)
{
    switch (nId) {
    case kCmdShowInMap:
        QelShowRecordInMap(form, shape, nShp, nMapKind, table);
        return true;
    case kRizikovaMista:
        QelOpenRiskPlaces(form, nShp);
        return true;
    default:
        return false;
    }
}
