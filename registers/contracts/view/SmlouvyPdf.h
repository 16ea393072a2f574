#pragma once

#include <QString>
#include <functional>

class CLongBinary;
class CRsSoub;
class CZyrRecordView;
class QUrl;

// Writes the stored PDF of the contract with the number into the private temporary folder as
// "Smlouva <number>.pdf" and opens it with the desktop's viewer; nothing when the file holds no
// data, a warning (and nothing written) when its content is no pdf or when it cannot be written.
void QelShowContractPdf(const QString& number, const CRsSoub& file);
// The same for any record's stored PDF under the file name given (it ends in ".pdf"): the caller names the file, so
// that an extension that came with the row never decides which program opens it. A file that cannot be written is
// reported by the failure text followed by the name and "' !".
void QelShowStoredPdf(const QString& name, const CRsSoub& file,
                      const QString& failure = QStringLiteral("Nepodařilo se vytvořit dočasný soubor '"));
// The same for the bytes of a stored PDF that another table keeps.
void QelShowStoredPdf(const QString& name, const CLongBinary& data,
                      const QString& failure = QStringLiteral("Nepodařilo se vytvořit dočasný soubor '"));

// The largest pdf file a record keeps, in kilobytes, and the limit of the records that keep any size.
inline constexpr long long kQelMaxPdfKb = 16384;
inline constexpr long long kQelNoPdfLimit = 0;
// Whether the file may be stored as a record's pdf: its extension begins with "pdf" in any case
// and it has at most limitKb kilobytes (any size with kQelNoPdfLimit); otherwise the warning that
// says why is shown, naming the file with the noun given.
bool QelAcceptPdfFile(const QString& path, const QString& noun = QStringLiteral("Soubor"),
                      long long limitKb = kQelMaxPdfKb);

// The form's record takes the accepted file as its stored pdf and is saved; the record goes into editing first when
// it is browsed. Nothing happens without the file's row or when the file is refused or cannot be read.
void QelStoreRecordPdf(CZyrRecordView& form, CRsSoub* file, const QString& path, const QString& noun,
                       long long limitKb = kQelMaxPdfKb);
// The form's record drops its stored pdf and its reference to it, and is saved.
void QelRemoveRecordPdf(CZyrRecordView& form, CRsSoub* file, long& fileKey);

// Hands a file or a web address to the desktop (QDesktopServices::openUrl) under a wait cursor;
// a test puts its own opener in its place, and an empty one restores the desktop's.
bool QelOpenUrl(const QUrl& url);
void QelSetUrlOpener(std::function<bool(const QUrl&)> opener);

// What became of a stored Word file handed to the desktop: the copy's path (empty when it could not be written) and
// whether the desktop took it.
struct SQelWordCopy
{
    QString path;
    bool opened = false;
};
// Writes the stored Word file into the private temporary folder under the name (an older copy replaced), without
// write permission when read only, so that the office program opens it read only, and hands it to the desktop. A step
// that fails shows its warning: the copy not written names the file, the copy not opened its full path.
SQelWordCopy QelOpenWordCopy(const CLongBinary& data, const QString& name, bool readOnly);
