/*
 * Binds the columns of table Uzle to the record's fields and looks a node up by its GUID, adding
 * the row when the table has none.
 */
#include "framework/data/RsUzle.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"

CRsUzle::CRsUzle(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Uzle"));
    SetGenerateKey();
    AddKeyColumn(QStringLiteral("nUzlu"), &m_nUzlu);
    AddGuidColumn(QStringLiteral("gUzlu"), &m_gUzlu);
    AddColumn(QStringLiteral("NazUzlu"), &m_strNazUzlu, 100);
    AddColumn(QStringLiteral("PorUzlu"), &m_nPorUzlu);
    AddColumn(QStringLiteral("JeSkryt"), &m_strJeSkryt, 1);
    AddColumn(QStringLiteral("KodUrceniTpkv"), &m_nKodUrceniTpkv);
}

long CRsUzle::GetNodeIdByGid(const QString& guid)
{
    if (IsOpen())
        Close();
    m_strFilter = QStringLiteral("gUzlu = ") + SqlTextLiteral(guid);
    long node = 0;
    try {
        if (!Open())
            return 0;
        if (IsEOF()) {
            AddNew();
            m_gUzlu = guid;
            Update();
        }
        // Read last, for a found row and an added one alike, so an exception from Open or Update
        // leaves the result 0.
        node = m_nUzlu;
    } catch (const CDBException& e) {
        ZyrShowMessage(EZyrMessage::Warning, e.m_strError);
    }
    Close();
    return node;
}
