#pragma once

#include "app/entity/EntityForm.h"
#include "framework/ui/ZyrFormBuilder.h"
#include "measures/RsAnPrj.h"

// What the forms of a measure, its procedures and their catalogue sheets share: the solver or
// processor mode that the context fixes for the form's life, and the owner shown in the header.
class CAnPrjOwnerForm : public CEntityForm<CRsAnPrj>
{
public:
    static constexpr int kNazOwner = 7137;

    CAnPrjOwnerForm(int nTemplateId, int nFocusId);
    // A form of the processor's records only: it has no solver mode, whatever the context says.
    struct SProcessorOnly
    {
    };
    CAnPrjOwnerForm(int nTemplateId, int nFocusId, SProcessorOnly);

    // Solver mode: the context named a solver when the form was made.
    bool IsSolverMode() const { return m_bSolverMode; }

    // Initialises the record's lookups and joins the owner of the mode with its organisation; the
    // forms mark the rest.
    bool PrepareRecordset(CZyrRecordset* pSet) override;
    void OnInitialUpdate() override;

protected:
    // The header's owner row, labelled by the mode.
    CZyrControlDecl OwnerRow() const;
    // The label of the measure's name: the event it solves in solver mode.
    QString MeasureLabel() const;
    QString ControlText(int nId) const;
    // Saves a record being edited, hands the form's owner and measure to the context and opens the
    // form of the template on the record.
    void OpenOnRecord(int nTemplateId);

private:
    bool m_bSolverMode = false;
};

// Initialises each lookup and marks it used, in the order given.
void QelUseLookups(std::initializer_list<CZyrRecordset*> lookups);
