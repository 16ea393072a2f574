#pragma once

#include "plan/forms/view/KpObjDeclForm.h"

// A chapter that is a ready-made Word document stored with it: the document is chosen from a file, opened as a
// read-only copy, or opened as a writable copy that saving the form takes back.
class CKpObjDocForm : public CKpObjDeclForm
{
public:
    static constexpr int kDialog = 8619;
    // Any letter case: the file dialog's name filters tell the cases apart, and it takes a filter's patterns from its
    // description.
    static inline const QString kFilter = QStringLiteral(
        "MS Word soubor (*.[dD][oO][cC])|*.[dD][oO][cC]|MS Word soubor (*.[dD][oO][cC][xX])|*.[dD][oO][cC][xX]||");

    CKpObjDocForm();

    bool PrepareRecord(CRsKpObj& chapter) override;
    bool OnCommand(int nId, qintptr argument) override;
    // A pending edit comes back from its copy first; while the copy cannot be read or is still open in the office
    // program, the save fails and the edit stays pending.
    bool SaveRecord() override;
    bool CancelEdit(bool bNoNotify) override;

    // Stores the file as the chapter's document; false when it is not a Word file or cannot be read.
    bool InsertDocument(const QString& path);
    const QString& GetPendingEdit() const { return m_strPendingEdit; }
    // The copy's name: the chapter's name as a file-name stem, a dot and the stored extension.
    static QString TempFileName(const QString& chapterName, const QString& extension);

protected:
    void UpdateControlStates() override;
    // The chosen file; empty when the dialog is cancelled.
    virtual QString ChooseFile();

private:
    bool HasDocument() const;
    bool MayChange();
    void OpenCopy(bool forEditing);
    void DropPendingEdit();

    QString m_strPendingEdit;
};
