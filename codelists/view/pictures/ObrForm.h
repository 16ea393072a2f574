#pragma once

#include "codelists/RsObr.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

#include <QByteArray>
#include <QStringList>

class CRsObr;
class CZyrPictureView;

// The form of a stored picture: name, identifier, group and the picture itself, which is
// imported from files (several at once add a row each) and exported back to a file.
class CObrForm : public CEntityForm<CRsObr, CCodeListForm>
{
public:
    CObrForm();

    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;

    // Reads the files into the current record and, from the second on, into new rows of the
    // record's node; stops at the first file that cannot be read or is no picture.
    void ImportFiles(const QStringList& paths);
    // Writes the current record's picture bytes to the file.
    bool ExportTo(const QString& path);
    // Reads a picture file into the row's DataObr and ExtObr, and names an unnamed row after the
    // file (with its folder unless bKeepPlainName); a file that is no picture is refused.
    static bool ReadImageFile(CRsObr& row, const QString& path, bool bKeepPlainName);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Import();
    void Export();

    CZyrPictureView* m_pPicture = nullptr;
    // The bytes the picture view shows, taken from the record on every exchange.
    QByteArray m_picture;
};

// The same form opened on a new record.
class CObrFormAdd : public CObrForm
{
public:
    CObrFormAdd();
};
