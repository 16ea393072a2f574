#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"
#include "measures/RsAnPrj.h"
#include "product/entity/bases/EntityForm.h"

// What the forms of a measure, its procedures and their catalogue sheets share: the solver or
// processor mode that the context fixes for the form's life, and the owner shown in the header.
class CAnPrjOwnerForm : public CEntityForm<CRsAnPrj>
{
public:
    // The form declares itself in the mode of the context it is made in (SolverModeOfContext).
    explicit CAnPrjOwnerForm(const CZyrFormDecl& decl);
    // A form of the processor's records only: it has no solver mode, whatever the context says.
    struct SProcessorOnly
    {
    };
    CAnPrjOwnerForm(const CZyrFormDecl& decl, SProcessorOnly);

    // Solver mode: the context named a solver when the form was made.
    bool IsSolverMode() const { return m_bSolverMode; }
    // The mode a form made now takes: the context names a solver.
    static bool SolverModeOfContext();
    // The header's owner row, labelled by the mode.
    static CZyrControlDecl OwnerRow(bool bSolverMode);
    // The label of the measure's name: the event it solves in solver mode.
    static QString MeasureLabel(bool bSolverMode);

    // Initialises the record's lookups and joins the owner of the mode with its organisation; the
    // forms mark the rest.
    bool PrepareRecord(CRsAnPrj& project) override;
    void OnInitialUpdate() override;

protected:
    QString ControlText(int nId) const;
    // Saves a record being edited, hands the form's owner and measure to the context and opens the
    // form of the template on the record.
    void OpenOnRecord(int nTemplateId);

private:
    bool m_bSolverMode = false;
};

// Initialises each lookup and marks it used, in the order given.
void QelUseLookups(std::initializer_list<CZyrRecordset*> lookups);
