#pragma once

#include "framework/ui/controls/ZyrComboBox.h"

class CZyrBoundEdit;

// An attribute field of the dBase table that belongs to a shapefile, chosen by its name. The
// shapefile is the path in m_pPath when set, else the file of the background-file record that
// m_pFileEdit is bound to.
class CNazDbfPoleCb : public CZyrComboBox
{
public:
    // The column as the form names it, with the prefix of the recordset it belongs to.
    explicit CNazDbfPoleCb(const QString& column = QStringLiteral("NazDbfPole"), QWidget* parent = nullptr)
        : CZyrComboBox(column, false, parent)
    {
    }
    void FillFromRecordset() override;
    // The field names of the shapefile's dBase table, in their order; none for another file.
    static QStringList FieldNames(QString shapefile);

    CZyrBoundEdit* m_pFileEdit = nullptr;
    const QString* m_pPath = nullptr;
};
