/*
 * Runs the registration functions of ten registers one after another, behind a named guard that
 * makes a repeated call return without registering anything.
 */
#include "registers/view/RegistersModule.h"

#include "framework/util/ZyrRegistrant.h"
#include "registers/codes/view/CodeListsRegister.h"
#include "registers/contracts/view/ContractsRegister.h"
#include "registers/organisations/view/OrganisationsRegister.h"
#include "registers/persons/view/PersonsRegister.h"
#include "registers/processors/view/ProcessorsRegister.h"
#include "registers/railway/view/RailwayRegister.h"
#include "registers/resources/view/ResourcesRegister.h"
#include "registers/services/view/ServicesRegister.h"
#include "registers/sites/view/SitesRegister.h"
#include "registers/warehouses/view/WarehousesRegister.h"

void QelRegisterRegistersModule()
{
    // A named local, so the registrant lives until the last register below is done. The repeat
    // check has to come before the first of them, since a second pass would offer the same ids
    // again.
    const CZyrRegistrant registrant(QStringLiteral("registers"));
    if (registrant.IsRepeated())
        return;
    // Each id belongs to one register: an id that two registers register stops the start.
    QelRegisterOrganisationsRegister();
    QelRegisterPersonsRegister();
    QelRegisterProcessorsRegister();
    QelRegisterSitesRegister();
    QelRegisterWarehousesRegister();
    QelRegisterContractsRegister();
    QelRegisterServicesRegister();
    QelRegisterResourcesRegister();
    QelRegisterRailwayRegister();
    QelRegisterCodeListsRegister();
}
