/*
 * Registers the railway tables, their renamed columns and one class looked up by name, all from a
 * single function. A repeated call leaves before it registers anything. Otherwise the code lists,
 * the map engine and the organisations register their tables first, and the railway tables follow
 * with parents ahead of children. The former column names come after the tables, as triples of
 * table, former name and current name.
 */
#include "registers/railway/RailwayTables.h"

#include "codelists/CodeListsTables.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/recordset/ZyrRenamedColumns.h"
#include "framework/util/ZyrRegistrant.h"
#include "mapengine/MapEngineTables.h"
#include "product/core/QelTableRegistry.h"
#include "product/core/ZyrClassRegistry.h"
#include "registers/organisations/OrganisationsTables.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/infra/RsInfraMosty.h"
#include "registers/railway/infra/RsInfraMostyOpery.h"
#include "registers/railway/infra/RsInfraMostyPilire.h"
#include "registers/railway/infra/RsInfraMostyPole.h"
#include "registers/railway/infra/RsInfraRampy.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraTunely.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/infra/RsInfraVleckyObr.h"
#include "registers/railway/infra/RsInfraVleckySoub.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakyBody.h"
#include "registers/railway/vlaky/RsVlakySpec.h"
#include "registers/railway/vlaky/RsVlakySpecVozidla.h"
#include "registers/railway/vlaky/RsVlakySpecVozy.h"
#include "registers/railway/vlaky/RsVlakyUseky.h"
#include "registers/railway/vlaky/RsVlakyVozidla.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

#include <tuple>

void QelRegisterRailwayTables()
{
    // The registrant has to be a named object: a temporary would be gone at the end of its own
    // statement, while this one lives until the function returns. It is asked before the first
    // registration, so that a repeated call adds nothing twice.
    const CZyrRegistrant registrant(QStringLiteral("registers/railway"));
    if (registrant.IsRepeated())
        return;
    QelRegisterCodeListsTables();
    QelRegisterMapEngineTables();
    QelRegisterOrganisationsTables();
    // Parents before their children, so that the exchange meets a row's parent first.
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraTrate>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraVlecky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraVleckyObr>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraVleckySoub>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraDopravny>());
    // A section joins two traffic points, so its table stays below InfraDopravny.
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraUseky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraKoleje>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraRampy>());
    // Bridges and tunnels carry the key of their section, nInfraUseku, so both tables stay below
    // InfraUseky.
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraMosty>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraMostyOpery>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraMostyPilire>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraMostyPole>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsInfraTunely>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlaky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakyVozidla>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakyVozy>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakyVozyTypy>());
    // A row here names a car series and a car type by their keys, so VlakyVozy and VlakyVozyTypy
    // both have to come before it.
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakyVozyOrg>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakyBody>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakyUseky>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakySpec>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakySpecVozidla>());
    QelRegisterTable(ZyrRecordsetClassOf<CRsVlakySpecVozy>());
    // The first tables of sections, bridges, tunnels and trains named their keys after the table.
    for (const auto& [table, former, current] : {
             // A renaming holds for one table only, so a column that several tables share needs an
             // entry for each. For example, nInfraUseky becomes nInfraUseku three times: as the
             // key of InfraUseky and as the reference in InfraMosty and InfraTunely.
             std::tuple{"InfraUseky", "nInfraUseky", "nInfraUseku"},
             std::tuple{"InfraUseky", "gInfraUseky", "gInfraUseku"},
             std::tuple{"InfraMosty", "nInfraMosty", "nInfraMostu"},
             std::tuple{"InfraMosty", "gInfraMosty", "gInfraMostu"},
             std::tuple{"InfraMosty", "nInfraUseky", "nInfraUseku"},
             std::tuple{"InfraTunely", "nInfraTunely", "nInfraTunelu"},
             std::tuple{"InfraTunely", "gInfraTunely", "gInfraTunelu"},
             std::tuple{"InfraTunely", "nInfraUseky", "nInfraUseku"},
             std::tuple{"Vlaky", "nVlaky", "nVlaku"},
             std::tuple{"Vlaky", "gVlaky", "gVlaku"},
         })
        ZyrRegisterRenamedColumn(QLatin1String(table), QLatin1String(former), QLatin1String(current));
    // The contacts of the organisations register below look their stations up by this name.
    ZYR_REGISTER_RECORDSET_CLASS(CRsInfraDopravny);
}
