#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <functional>
#include <memory>

class CRsEvidInvent;
class CWizInventPar;
class CWizInventSel;
class CZyrMsWord;
class CZyrPropertySheetEx;

// Prints the inventory lists of every inventory of one group and organisation into one document,
// with the reference, annex and copy numbers typed once, and closes it with the recapitulation of
// their stores. It stores nothing: the row the first page fills is never saved.
class CTrWizInvent : public CZyrTransaction
{
public:
    // Runs the sheet of both pages to its end and answers its result; the tests answer it themselves.
    using SheetRunner = std::function<int(CZyrPropertySheetEx& sheet)>;

    explicit CTrWizInvent(QObject* callingWindow = nullptr, SheetRunner run = {});
    ~CTrWizInvent() override;

    // The office object the lists are written to; the program's one by default.
    void SetMsWord(CZyrMsWord* word) { m_pWord = word; }

    // The wizard; true when the user finished it.
    bool DoPrepare() override;
    // One writer for all lists, then the recapitulation; false at the first run that fails.
    bool Exec() override;

    CWizInventPar& GetParPage() const { return *m_pPar; }
    CWizInventSel& GetSelPage() const { return *m_pSel; }

private:
    SheetRunner m_run;
    CZyrMsWord* m_pWord = nullptr;
    std::unique_ptr<CRsEvidInvent> m_pHolder;
    std::unique_ptr<CWizInventPar> m_pPar;
    std::unique_ptr<CWizInventSel> m_pSel;
};
