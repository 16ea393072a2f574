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
    // The numbers of the sheets that other code names; every sheet's number stands in the registry.
    // Persons and organisations, their structure and contacts.
    static constexpr int kTableOrganisations = 1;
    static constexpr int kTableOrganisationContacts = 2;
    static constexpr int kTablePersons = 3;
    static constexpr int kTablePersonContacts = 4;
    static constexpr int kTableUnits = 5;
    static constexpr int kTableFunctions = 6;
    static constexpr int kTablePersonFunctions = 7;
    // Sites, hazardous substances and map objects.
    static constexpr int kTableBuildings = 8;
    static constexpr int kTableWorkplaces = 9;
    static constexpr int kTableWorkplaceContacts = 10;
    static constexpr int kTableMapObjects = 14;
    static constexpr int kTableHazardousSubstances = 15;
    // The means catalogue and the resources of means and forces.
    static constexpr int kTableMeansCatalogue = 11;
    static constexpr int kTableMeansResources = 12;
    static constexpr int kTableForcesResources = 13;
    static constexpr int kTableMeansParameters = 19;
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
    // The stock: warehouses, groups, the register's stock state, receipts and issues, contract means.
    static constexpr int kTableWarehouses = 18;
    static constexpr int kTableGroups = 31;
    static constexpr int kTableRegisterStockState = 32;
    static constexpr int kTableReceipts = 33;
    static constexpr int kTableIssues = 34;
    static constexpr int kTableContractMeans = 40;
    // The statistical office's territorial lists.
    static constexpr int kTableMunicipalitiesWithExtendedPowers = 1001;
    static constexpr int kTableMunicipalities = 1002;
    // The authority's catalogue, units' requests and plan of means.
    static constexpr int kTableTpkvCatalogue = 1024;
    static constexpr int kTableTpkvPozZuka = 1031;
    static constexpr int kTableTpkvPlanProstr = 1035;
    // The contracted storage's receipts and issues, whose captions name the storage firm.
    static constexpr int kTableContractReceipts = 1032;
    static constexpr int kTableContractIssues = 1033;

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
