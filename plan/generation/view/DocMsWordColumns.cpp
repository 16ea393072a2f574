/*
 * Fills Word table cells from stored rows that the printed recordset refers to by key. Each
 * WriteCell has KeyedRow turn the column's field into a loaded document or picture row, and leaves
 * the cell without inserted content when there is none. Rich text and pictures reach Word through
 * a temporary file that InsertTempFile removes afterwards, while plain text is typed directly. The
 * plain-text column also remembers the last text it wrote, so its output depends on the order of
 * the rows.
 */
#include "plan/generation/view/DocMsWordColumns.h"

#include "codelists/RsObr.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrLongBinaryFile.h"
#include "product/core/RsDoc.h"

#include <QFile>
#include <memory>

namespace {

constexpr int kLeft = 0;

// The stored row whose key the column's field holds in the current record; null for none.
template <class TRecordset>
std::unique_ptr<TRecordset> KeyedRow(const CZyrMsWordColumn& column, CZyrRecordset& recordset)
{
    // Text that is empty or not a number converts to 0, so it takes the same way out as an unset
    // key.
    const long key = column.FieldText(recordset).toLong();
    if (!ZyrIsSetKey(key))
        return nullptr;
    auto row = std::make_unique<TRecordset>(recordset.GetDatabase());
    row->InitializeWithoutLookups();
    row->SetKeyFilter(key);
    row->OpenOrThrow();
    // A key whose row no longer exists gives null as well, so callers need just one test.
    return row->IsEOF() ? nullptr : std::move(row);
}

// Inserts the file that the bytes were written to and deletes it.
template <class TInsert> void InsertTempFile(const QString& path, TInsert&& insert)
{
    // An empty path means there is no file to insert, and the cell stays as it is.
    if (path.isEmpty())
        return;
    // The callback must be finished with the file when it returns, because the next step deletes
    // it.
    insert(path);
    QFile::remove(path);
}

} // namespace

CDocMsWordColumnPop::CDocMsWordColumnPop(const QString& field, const QString& header, int width)
    : CZyrMsWordColumn(field, header, width, kLeft)
{
}

CDocMsWordColumnPop::CDocMsWordColumnPop(const QString& field, int headerId, int width)
    : CZyrMsWordColumn(field, headerId, width, kLeft)
{
}

CDocMsWordColumnPop::CDocMsWordColumnPop(CZyrRecordset* ownRecordset, const QString& field, int headerId, int width)
    : CZyrMsWordColumn(ownRecordset, field, headerId, width, kLeft)
{
}

void CDocMsWordColumnPop::WriteCell(CZyrRecordset& recordset, CZyrMsWord& word)
{
    const std::unique_ptr<CRsDoc> doc = KeyedRow<CRsDoc>(*this, recordset);
    if (doc && doc->m_DataDoc.GetLength() > 0)
        InsertTempFile(SaveLongBinaryToTempRtf(doc->m_DataDoc),
                       [&](const QString& path) { word.InsertRtfFile(path, true); });
}

CDocMsWordColumnPopText::CDocMsWordColumnPopText(const QString& field, int headerId, int width)
    : CZyrMsWordColumn(field, headerId, width, kLeft)
{
}

CDocMsWordColumnPopText::CDocMsWordColumnPopText(const QString& field, const QString& header, int width)
    : CZyrMsWordColumn(field, header, width, kLeft)
{
}

void CDocMsWordColumnPopText::WriteCell(CZyrRecordset& recordset, CZyrMsWord& word)
{
    const std::unique_ptr<CRsDoc> doc = KeyedRow<CRsDoc>(*this, recordset);
    QString text = doc ? doc->GetDataText() : QString();
    if (m_bRepeatMark) {
        // The texts A, A, B come out as A, the mark, B. The remembered text stays A while the mark
        // is shown, so a third A would be marked too. The flag keeps an empty first text from
        // counting as a repeat of the initial empty string.
        if (m_bHasPrevious && text == m_strPreviousText) {
            text = QString::fromLatin1(kRepeatMark);
        } else {
            m_strPreviousText = text;
            m_bHasPrevious = true;
        }
    } else if (!text.isEmpty()) {
        // The suffix is added just to real text, so a missing document does not leave a lone
        // suffix in the cell.
        text += m_strSuffix;
    }
    if (m_bBold)
        word.TypeBoldText(text);
    else
        word.TypeText(text);
}

CDocMsWordColumnObr::CDocMsWordColumnObr(const QString& field, const QString& header, int width, int alignment)
    : CZyrMsWordColumn(field, header, width, alignment)
{
}

void CDocMsWordColumnObr::WriteCell(CZyrRecordset& recordset, CZyrMsWord& word)
{
    const std::unique_ptr<CRsObr> picture = KeyedRow<CRsObr>(*this, recordset);
    if (picture && picture->m_DataObr.GetLength() > 0)
        InsertTempFile(SaveLongBinaryToTempJpg(picture->m_DataObr),
                       [&](const QString& path) { word.InsertPicture(path, 0, false); });
}
