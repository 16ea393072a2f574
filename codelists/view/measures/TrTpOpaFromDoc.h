#pragma once

#include "framework/data/transaction/ZyrTransaction.h"

#include <QString>
#include <QStringList>
#include <memory>

class CRsTpOpa;
class CZyrDocModel;

// Refreshes the catalogue of typical measures from the ten-column table of "TpOpa.doc" in a
// folder (the program's): each table row finds or creates the measure of its identifier (group
// and number) and overwrites its texts. The whole table is kept or, on any failure, nothing.
class CTrTpOpaFromDoc : public CZyrTransaction
{
public:
    static inline const QString kFileName = QStringLiteral("TpOpa.doc");
    static constexpr int kColumns = 10;

    // The folder ends with a separator; by default the program's.
    explicit CTrTpOpaFromDoc(const QString& folder = QString());
    ~CTrTpOpaFromDoc() override;

    bool OpenRecordsets(CZyrDatabase* database) override;
    void CloseRecordsets() override;
    bool Exec() override;

    // The texts of the cells of the document's first table in reading order, each cell's
    // paragraphs ended by a carriage return but the last; false when the document has no table.
    static bool TableCells(const CZyrDocModel& document, QStringList& cells);

private:
    // False ends the import quietly (a refused length, a recordset that does not open).
    bool HandleCell(int column, const QString& cell);
    bool FindOrCreateRow();
    // The text itself, cut to the maximum after a yes; false after a no.
    bool CheckLength(int column, QString& text, int maximum);
    void SaveRow();

    QString m_strFolder;
    QString m_strIdentifier;
    std::unique_ptr<CRsTpOpa> m_pTpOpa;
};
