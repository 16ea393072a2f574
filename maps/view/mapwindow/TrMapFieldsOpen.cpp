/*
 * Copies one table row into the dialog's parallel name and value lists on construction, so Exec
 * only shows what is already gathered.
 */
#include "maps/view/mapwindow/TrMapFieldsOpen.h"

#include "framework/platform/values/Cp1250.h"
#include "mapengine/shapefiles/Dbf.h"
#include "maps/view/mapwindow/MapFieldsOpenDialog.h"

CTrMapFieldsOpen::CTrMapFieldsOpen(QWidget* pOwnerView, CDbf& table, int record)
    : CZyrTransaction(nullptr, false), m_pDialog(std::make_unique<CMapFieldsOpenDialog>(pOwnerView))
{
    // Leaving here keeps both lists empty, yet the dialog exists, so Exec and GetDialog still
    // work.
    if (record < 0 || record >= table.GetRecordCount())
        return;
    for (int field = 0; field < table.GetFieldCount(); ++field) {
        QByteArray name;
        table.GetFieldInfo(field, &name);
        m_pDialog->m_arrNames << QString::fromLatin1(name).trimmed();
        // The map files hold their texts in Windows-1250.
        m_pDialog->m_arrValues << Cp1250::Decode(table.GetFieldText(record, field));
    }
}

CTrMapFieldsOpen::~CTrMapFieldsOpen() = default;

bool CTrMapFieldsOpen::Exec()
{
    // The dialog's result is not used: closing it in any way counts as success.
    m_pDialog->exec();
    return true;
}
