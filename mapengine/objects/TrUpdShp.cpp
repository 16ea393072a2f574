/*
 * Exec can first clear the old geometry through a nested CTrDelShpObj, then sends m_points one by
 * one through a CShpVertexWriter and marks the object as having coordinates. OpenRecordsets makes
 * that writer and must come before Exec, which dereferences it unchecked. The ids are copied back
 * after each vertex, so the public members end at the last row written.
 */
#include "mapengine/objects/TrUpdShp.h"

#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/ShpVertexWriter.h"
#include "mapengine/objects/TrDelShpObj.h"

CTrUpdShp::CTrUpdShp(long nShp, QObject* pOwnerView) : CZyrTransaction(pOwnerView), m_nShp(nShp)
{
    SetQuiet();
}

CTrUpdShp::~CTrUpdShp() = default;

void CTrUpdShp::CloseRecordsets()
{
    if (m_pWriter)
        m_pWriter->Close();
}

bool CTrUpdShp::OpenRecordsets(CZyrDatabase* pDatabase)
{
    if (!m_pWriter)
        m_pWriter = std::make_unique<CShpVertexWriter>(pDatabase);
    return m_pWriter->Open();
}

void CTrUpdShp::TakeStoredObject(CZyrDatabase* pDatabase)
{
    // With both name and kind given there is nothing to look up. Otherwise only the missing one is
    // filled: a name given with kind -1 takes just the kind from the stored row.
    if (m_nShp < 0 || (!m_strNazShp.isEmpty() && m_nKodMapObj >= 0))
        return;
    CRsShp object(pDatabase);
    object.InitializeWithoutLookups();
    object.SetKeyFilter(m_nShp);
    if (!object.Open() || object.IsEOF())
        return;
    if (m_strNazShp.isEmpty())
        m_strNazShp = object.m_strNazShp;
    if (m_nKodMapObj < 0)
        m_nKodMapObj = object.m_nKodMapObj;
}

bool CTrUpdShp::Exec()
{
    CZyrDatabase* database = GetDatabase();
    if (m_nShp >= 0 && m_bReplace) {
        CTrDelShpObj clear(m_nShp, this);
        if (!clear.Execute()) {
            const QString text = QStringLiteral("Souřadnice se nepodařilo odstranit ! ") + clear.GetErrorText();
            SetErrorText(text);
            ShowMessage(text, EZyrMessage::Plain);
            return false;
        }
    }

    CShpVertexWriter& writer = *m_pWriter;
    writer.ContinueObject(m_nShp);
    m_nShpObj = writer.m_nShpObj;
    // ContinueObject must have run before this question is asked.
    if (!writer.HasShapeRow())
        TakeStoredObject(database);
    writer.SetNewObject(m_strNazShp, m_nKodMapObj);
    writer.NextPart();
    long order = 0;
    for (const QPointF& point : m_points) {
        if (!writer.Write(point.x(), point.y(), order++))
            return false;
        m_nShpObjData = writer.m_nShpObjData;
        m_nShpObj = writer.m_nShpObj;
        m_nShp = writer.m_nShp;
    }

    return CRsShp::MarkCoordinates(database, m_nShp, true);
}
