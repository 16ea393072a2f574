#pragma once

#include "maps/RsMapObr.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/bases/EntityForm.h"

#include <QByteArray>
#include <QStringList>

class CZyrPictureCtrl;

// The form of a map icon: its name, its picture with the hot spot, imported from PNG files (several
// at once add a row each in the record's node) and exported back to a file as stored.
class CMapObrForm : public CEntityForm<CRsMapObr, CCodeListForm>
{
public:
    CMapObrForm();

    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;

    // The first file into the form's record, each further one into a new row of the record's node;
    // stops at a file that is no ".png", cannot be read or whose row cannot be saved when the user
    // says so.
    void ImportFiles(const QStringList& paths);
    // Writes the stored picture bytes to the file unchanged.
    bool ExportTo(const QString& path);
    // Reads the icon file into the row: the picture, an empty name from the file name, and the hot
    // spot in the middle of the bottom row for a picture larger than one pixel in that direction.
    static bool LoadIconFile(CRsMapObr& row, const QString& path);
    // The file name the export offers: the icon's name without ":", "\" and "/", so that it cannot
    // reach another folder, with ".png".
    static QString ExportFileName(const QString& name);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void Import();
    void Export();
    bool HasPicture();

    CZyrPictureCtrl* m_pPicture = nullptr;
    // The bytes the picture control shows, taken from the record on every exchange.
    QByteArray m_picture;
};
