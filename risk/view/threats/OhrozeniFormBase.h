#pragma once

#include "product/entity/bases/EntityForm.h"
#include "risk/threats/RsOhrozeni.h"

#include <memory>

// What the threat form and the threatened-building form share: the header of the processor the
// form was opened for, a new threat bound to that processor, the context the views opened from it
// get, and the save that comes before a command.
class COhrozeniFormBase : public CEntityForm<CRsOhrozeni>
{
public:
    using CEntityForm::CEntityForm;

    bool PrepareRecord(CRsOhrozeni& threat) override;
    void OnInitialUpdate() override;
    bool ValidateRecord() override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;

protected:
    // The form's own joins, details and embedded lists of the threat, once, before it opens.
    virtual void PrepareThreat(CRsOhrozeni& threat) = 0;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRecordShown() override;
    QString ControlText(int nId) const;
    // The threat's key once it is stored; 0 for a new one.
    long StoredKey() const;
    // A threat is shown and, when edited, saved; false when that did not succeed.
    bool SaveFirst();
    // The threat is stored and saved when edited.
    bool StoredAndSaved();
    // An embedded list takes the width the form gives it: its many columns scroll rather than widen
    // the form past the screen.
    static void FitListToForm(QWidget* pList);
    // Attaches the threat's rows of the relation, the row that the form edits beside them tied to
    // its first control, and the list of them embedded in place of its control.
    template <class Rs, class List>
    Rs* EmbedRows(CRsOhrozeni& threat, const char* relation, std::unique_ptr<Rs> row, int nRowCtrl, int nListCtrl,
                  List*& list)
    {
        auto* rows = threat.AddChild(QStringLiteral("nOhrozeni"), QString::fromLatin1(relation),
                                     std::make_unique<Rs>(threat.GetDatabase()));
        long* owner = &row->m_nOhrozeni;
        Rs* edited = threat.AddSubRecord(rows, std::move(row), owner, nRowCtrl);
        list = new List(rows);
        AddDetailList(list)->EmbedInForm(nListCtrl);
        return edited;
    }
    // Runs the command of the class on the stored threat, saved first when edited; on success shows
    // the message and reloads the records.
    template <class Tr, class... Args> void RunAndReload(const char* done, Args... args)
    {
        if (!StoredAndSaved())
            return;
        Tr command(StoredKey(), this, args...);
        if (command.Execute())
            ReportAndReload(done);
    }

private:
    void ReportAndReload(const char* done);
    // Reads "department, organisation" of the processor; false when the processor cannot be read.
    bool ReadProcessor(CZyrDatabase* pDatabase, long key);
    // Shows the processor of the record shown, of the one the form was opened for while the record names none.
    void ShowProcessor();

    QString m_strProcessor;
    // The processor whose name m_strProcessor holds.
    long m_nProcessor = 0;
};
