#pragma once

#include "product/entity/bases/EntityForm.h"
#include "stock/reserves/RsNst.h"

// An archive transfer file: its identifier, direction, name, note and node, the stored file's
// name, size and times; the file is imported into the row and exported from it, and a file for a
// custodian is put on the list for the update and taken off it again.
class CNstForm : public CEntityForm<CRsNstArchiv>
{
public:
    CNstForm();

    bool PrepareRecord(CRsNstArchiv& files) override;
    bool ValidateRecord() override;
    void UpdateControlStates() override;
    bool OnCommand(int nId, qintptr argument) override;

    // The import of the chosen file into the row, saved with it; false after a refusal.
    bool ImportFile(const QString& path);

protected:
    // The direction's text, which no column holds.
    void OnRecordShown() override;

private:
    // The import and the marks change nothing unless the record is edited or may be.
    bool MayChange();
    // Puts the row on the update list ("A") or takes it off (empty), and saves it.
    void MarkForUpdate(bool on);
    bool IsFromCustodian() const;
};

// The archive form opened on a new file.
class CNstFormAdd : public CNstForm
{
public:
    CNstFormAdd() { SetAddForm(true); }
};
