#pragma once

#include "framework/office/ZyrMsExcelExchange.h"

#include <memory>

class CExcelTable;
class CZyrTransaction;
struct CTrWizPrenWorkbook;

// The product's workbook exchange: the 71 standardised tables it knows, in the order they are
// processed, and the sheet object of a table number whose sheet the program has.
class CExcelExchange : public CZyrMsExcelExchange
{
public:
    static constexpr int kTableOrganisations = 1;
    static constexpr int kTableOrganisationContacts = 2;
    static constexpr int kTablePersons = 3;
    // The risk analysis's code lists, threats and the node's abbreviations and typical measures.
    static constexpr int kTableAbbreviations = 16;
    static constexpr int kTableTypicalMeasures = 17;
    static constexpr int kTablePlacesOfOrigin = 20;
    static constexpr int kTableCauses = 21;
    static constexpr int kTableConsequenceGroups = 22;
    static constexpr int kTableConsequences = 23;
    static constexpr int kTableImpactCoefficients = 24;
    static constexpr int kTableThreatGroups = 25;
    static constexpr int kTableThreats = 26;
    static constexpr int kTableThreatCauses = 27;
    static constexpr int kTableThreatConsequences = 28;
    static constexpr int kTableRiskBands = 29;
    static constexpr int kTableYearlyFrequencies = 30;
    static constexpr int kTablePersonContacts = 4;
    static constexpr int kTableUnits = 5;
    static constexpr int kTableFunctions = 6;
    static constexpr int kTablePersonFunctions = 7;
    static constexpr int kTableBuildings = 8;
    static constexpr int kTableWorkplaces = 9;
    static constexpr int kTableWorkplaceContacts = 10;
    static constexpr int kTableHazardousSubstances = 15;
    // Table numbers whose captions name an outside supplier.
    static constexpr int kTableIntranetContacts = 1013;
    static constexpr int kTableFloodContacts = 1016;
    static constexpr int kTableStaffContacts = 1017;
    static constexpr int kTableContractReceipts = 1032;
    static constexpr int kTableContractIssues = 1033;
    static constexpr int kTableFireRescueContacts = 1014;
    static constexpr int kTableFireRescueCopy = 1015;
    static constexpr int kTableHygieneContacts = 1018;
    // The authority's code lists.
    static constexpr int kTableTpkvKindsOfStock = 1019;
    static constexpr int kTableTpkvUnits = 1020;
    static constexpr int kTableTpkvSupplies = 1021;
    static constexpr int kTableTpkvDepartments = 1022;
    static constexpr int kTableTpkvPurposes = 1023;
    static constexpr int kTableCzCpa = 1027;
    // The authority's resources of means.
    static constexpr int kTableTpkvResources = 1026;
    static constexpr int kTableTpkvResourcesQmt = 1029;
    static constexpr int kTableTpkvResourcesZuka = 1030;
    static constexpr int kTableTpkvResourcesZukaUstr = 1036;
    // The authority's plan of means for receipt plans.
    static constexpr int kTableTpkvPlanProstr = 1035;
    // The units' requests to the logistics department.
    static constexpr int kTableTpkvPozZuka = 1031;
    // The authority's catalogue and sets of means.
    static constexpr int kTableTpkvCatalogue = 1024;
    static constexpr int kTableTpkvSets = 1025;
    // The register's account states.
    static constexpr int kTableZepoStates = 1028;
    // The decision system's issue decisions.
    static constexpr int kTableTpkvDecisions = 1034;
    // The copies of force groups from other nodes' databases.
    static constexpr int kTableForceGroups = 2000;
    static constexpr int kTableRegionalForceGroups = 2001;
    // The catalogue of means and their parameters.
    static constexpr int kTableMeansCatalogue = 11;
    static constexpr int kTableMeansParameters = 19;
    // The node's warehouses and crisis-management groups.
    static constexpr int kTableWarehouses = 18;
    static constexpr int kTableGroups = 31;
    // The statistical office's territorial lists.
    static constexpr int kTableMunicipalitiesWithExtendedPowers = 1001;
    static constexpr int kTableMunicipalities = 1002;
    // The map objects with their geometry.
    static constexpr int kTableMapObjects = 14;
    // The railway register's lists.
    static constexpr int kTableTrafficPoints = 1004;
    static constexpr int kTableRailwayLines = 1005;
    static constexpr int kTableLineSections = 1006;
    // The railway operator's stores, which clear the own node first.
    static constexpr int kTableQxrStores = 1010;
    // The authority's emergency stocks, replaced or added.
    static constexpr int kTableTpkvEmergencyStocks = 1008;
    static constexpr int kTableTpkvEmergencyStocksAdd = 1009;
    // The railway operator's emergency stocks and property, added after its stores.
    static constexpr int kTableQxrStocks = 1011;
    static constexpr int kTableQxrProperty = 1012;
    // The resources of material means and of forces.
    static constexpr int kTableMeansResources = 12;
    static constexpr int kTableForcesResources = 13;
    // The means the node's contracts cover.
    static constexpr int kTableContractMeans = 40;
    // The register's stock state of the resources of means.
    static constexpr int kTableRegisterStockState = 32;
    // Receipts and issues with their items.
    static constexpr int kTableReceipts = 33;
    static constexpr int kTableIssues = 34;

    using CZyrMsExcelExchange::CZyrMsExcelExchange;

    // Sets the export restrictions to none and lists the tables.
    void ListTables() override;
    // The sheet of the number with this exchange's export restrictions; none for a number without
    // a sheet.
    std::unique_ptr<CZyrMsExcelExchangeTable> CreateTableObject(int tableNumber) final;

    // Configures the exchange for the run, runs it and answers its summary.
    QString RunFor(const CTrWizPrenWorkbook& run);
    // The run of the transfer and update commands on a new exchange of their database.
    static QString RunWorkbook(const CTrWizPrenWorkbook& run);

    // The node (nUzlu) and the processor (nZpr) an export is restricted to; -1: none.
    long m_nExportNode = -1;
    long m_nExportProcessor = -1;
    // The custodian node (its GUID) the pairing rows of an export belong to; empty: none.
    QString m_gExportCustodian;

    // The command the run belongs to; none outside a command.
    CZyrTransaction* GetCommand() const { return m_pCommand; }

protected:
    // The sheet class of the number; none for a number whose sheet the program does not have.
    virtual std::unique_ptr<CExcelTable> CreateSheet(int tableNumber);

private:
    CZyrTransaction* m_pCommand = nullptr;
};
