#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <memory>

class CWizMapShp;
class QWidget;

// Asks which map object drawn or imported coordinates go to (a new one or one found by a search),
// checks the answer against the database and hands it to the caller, who stores the coordinates.
// Every user may run it.
class CTrWizMapShp : public CZyrTransaction
{
public:
    // A command of its own, with its own connection.
    explicit CTrWizMapShp(QWidget* pOwnerView);
    // A step of the parent command, on its connection, window and quiet mode.
    explicit CTrWizMapShp(CZyrTransaction* pParent);
    ~CTrWizMapShp() override;

    // The map-object kind (0 point, 1 segment, 2 area), set before Execute.
    void SetObjectKind(long kind) { m_nKind = kind; }
    long GetObjectKind() const { return m_nKind; }

    // Shows the wizard; true when it was finished.
    bool DoPrepare() override;
    // A new name must not exist for the kind in this node; an existing object's name is read.
    bool Exec() override;

    // ---- The answer, after a successful Execute.
    virtual bool IsNewObject() const;
    // The caller deletes the object's coordinates before it stores the new ones.
    virtual bool IsOverwrite() const;
    // The chosen object; the pseudo-null for a new one.
    virtual long GetExistingShp() const;
    // The typed name of a new object, else the name read for the chosen one (empty when none was found).
    virtual QString GetObjectName() const;

    // Null before DoPrepare.
    CWizMapShp* GetWizard() const { return m_pWizard.get(); }

private:
    std::unique_ptr<CWizMapShp> m_pWizard;
    long m_nKind = -1;
    QString m_strExistingName;
};

class CQelMapFigureWizard;

// The map window's figure wizard: this command over the view.
std::unique_ptr<CQelMapFigureWizard> QelMakeMapShpFigureWizard(QWidget* pView);
