#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

class CZyrMsWord;

// The base of the commands that write one document: the situation report, the resource summaries
// and the catalogue sheets. Its run opens a new document in the program's office object (or goes
// on in the open one after a section break), switches to the print layout, sets margins of
// 1.5 cm, lets the subclass write and puts "page/pages" centred into the footer. The document is
// left open: the shell hands it to the user when the command ends. A run that fails while writing
// closes the document it created.
class CTrQelWrd : public CZyrTransaction
{
public:
    explicit CTrQelWrd(long functionId);

    // Goes on in the open document instead of creating one.
    void SetContinue(bool on) { m_bContinue = on; }
    // The office object written to; the program's one by default.
    void SetMsWord(CZyrMsWord* word) { m_pOwnWord = word; }

    bool Exec() override;
    virtual void WriteContent() {}
    virtual void SetFooter();
    void SetWordPrintLayoutView();

protected:
    // A command that reads nothing, or one that works on the given database.
    CTrQelWrd(long functionId, CZyrDatabase* database, bool useDatabase);

    bool m_bContinue = false;
    // The program's office object while the run lasts; not owned.
    CZyrMsWord* m_pWord = nullptr;

private:
    // The office object set for the command, else the program's one.
    CZyrMsWord& TargetWord() const;

    CZyrMsWord* m_pOwnWord = nullptr;
};
