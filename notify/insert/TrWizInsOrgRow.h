#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <functional>
#include <memory>

class CZyrRecordset;

// What the processor and solver wizards ask: the organisation and the name of the new row.
struct SInsOrgRow
{
    QString organisation;
    QString name;
};

// Inserts a processor or a solver of the own node under an organisation, found by its name (a solver's made when
// none has it), in the one transaction of the command.
class CTrWizInsOrgRow : public CZyrTransaction
{
public:
    // Asks the user; false cancels the command.
    using Wizard = std::function<bool(SInsOrgRow&)>;

    explicit CTrWizInsOrgRow(QObject* callingWindow);
    // On the database given (the tests' connection).
    explicit CTrWizInsOrgRow(CZyrDatabase* database);

    void SetWizard(Wizard wizard) { m_wizard = std::move(wizard); }
    bool DoPrepare() override;
    bool Exec() override;

    long GetNewKey() const { return m_nNewKey; }
    // A recordset of the table of the rows made, on the application's connection.
    virtual std::unique_ptr<CZyrRecordset> CreateRowSet() const = 0;

protected:
    // Writes the row; its key, or 0 when the save wrote nothing.
    virtual long InsertRow(const SInsOrgRow& input) = 0;

private:
    Wizard m_wizard;
    SInsOrgRow m_input;
    long m_nNewKey = 0;
};

// Command 1412: a new processor.
class CTrWizInsZpr : public CTrWizInsOrgRow
{
public:
    using CTrWizInsOrgRow::CTrWizInsOrgRow;
    long GetNewProcessorKey() const { return GetNewKey(); }
    std::unique_ptr<CZyrRecordset> CreateRowSet() const override;

protected:
    long InsertRow(const SInsOrgRow& input) override;
};

// Command 1411: a new solver.
class CTrWizInsRes : public CTrWizInsOrgRow
{
public:
    using CTrWizInsOrgRow::CTrWizInsOrgRow;
    long GetNewSolverKey() const { return GetNewKey(); }
    std::unique_ptr<CZyrRecordset> CreateRowSet() const override;

protected:
    long InsertRow(const SInsOrgRow& input) override;
};
