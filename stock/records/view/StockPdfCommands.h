#pragma once

#include <QString>

class CRsSoub;
class CZyrRecordView;

// The insert, show and remove of the pdf a stock form keeps in its stored-file lookup. Each form
// gives its size limit and the start of the temporary file's name that names its document kind,
// and with each command the texts that are its own.
class CStockPdfCommands
{
public:
    // limitKb: the largest file in kilobytes, kQelNoPdfLimit for any size.
    CStockPdfCommands(long long limitKb, QString tempPrefix);

    // Asks for the file (the dialog's default extension is the form's) and stores it.
    void Insert(CZyrRecordView& form, CRsSoub* file, const QString& defaultExtension, const QString& noun) const;
    // Stores the chosen file when its extension and size are accepted, and saves the record.
    void Store(CZyrRecordView& form, CRsSoub* file, const QString& path, const QString& noun) const;
    // Opens the stored pdf from a copy in the private temporary folder; nothing without content.
    void Show(const CRsSoub* file, const QString& identifier) const;
    // Asks the question (its start the form's, the identifier and "' ?" after it) and on Yes
    // drops the pdf and the record's reference to it.
    void Remove(CZyrRecordView& form, CRsSoub* file, long& fileKey, const QString& question,
                const QString& identifier) const;
    // The temporary copy's name: the prefix, the identifier as a file-name stem and the stored
    // extension, which another node may have written: unless it is letters and digits, "pdf".
    QString TempFileName(const CRsSoub& file, const QString& identifier) const;

private:
    long long m_nLimitKb;
    QString m_strTempPrefix;
};
