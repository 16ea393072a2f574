/*
 * Registers the recordset classes of this module, after those of the map engine and the code lists
 * that they refer to.
 */
#include "registers/organisations/OrganisationsTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "product/core/QelTableRegistry.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgSouc.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"

void QelRegisterOrganisationsTables()
{
    const CZyrRegistrant registrant(QStringLiteral("registers/organisations"));
    // Several modules may ask for these tables; a repeated call returns before registering
    // anything again.
    if (registrant.IsRepeated())
        return;
    // These two come first because the classes below look up into them: CRsOrg refers to CRsShp
    // and CRsAdresy to CRsOrp.
    QelRegisterMapEngineTables();
    QelRegisterCodeListsTables();
    QelRegisterTable(ZyrRecordsetClassOf<CRsCinnosti>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrg>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrgStrukt>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsAdresy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsOrgSouc>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsFunkce>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsSpoje>());
}
