#pragma once

#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrDateTime.h"

#include <QString>
#include <functional>

// What the event wizard asks: the solver with its organisation, whether the event is real, the resolution's name
// and start, and the event's record number.
struct SKuInsert
{
    QString organisation;
    QString solver;
    long kind = 0; // 1: a real event, 0: a simulated one
    QString name;
    CZyrDateTime start = CZyrDateTime::NullDate(); // NULL: not chosen yet
    QString evidence;
};

// Command 1410: a new emergency event of the own node, the resolution's measure and its event row in the one
// transaction of the command, so that a failure of either leaves neither behind.
class CTrWizInsKu : public CZyrTransaction
{
public:
    // Asks the user; false cancels the command.
    using Wizard = std::function<bool(SKuInsert&)>;

    explicit CTrWizInsKu(QObject* callingWindow);
    // On the database given (the tests' connection).
    explicit CTrWizInsKu(CZyrDatabase* database);

    void SetWizard(Wizard wizard) { m_wizard = std::move(wizard); }
    // Non-zero starts the wizard on a real event.
    void SetStartValue(long kind) { m_nKind = kind != 0 ? 1 : 0; }
    // The solver the wizard starts on; a user bound to one solver always starts on that one.
    void SetUserDefault(long solver);

    bool DoPrepare() override;
    bool Exec() override;

    long GetNewMeasureKey() const { return m_nNewMeasure; }
    long GetSolverKey() const { return m_nSolver; }
    // The kind of the event made: 1 real, 0 simulated.
    long GetKind() const { return m_nKind; }

private:
    // The preset solver's names; false after refusing a solver of another node.
    bool PresetSolver();
    long SaveMeasure();

    Wizard m_wizard;
    SKuInsert m_insert;
    long m_nKind = 0;
    long m_nPresetSolver = 0;
    long m_nNewMeasure = 0;
    long m_nSolver = 0;
};
