#pragma once

#include <functional>

class CRsSoub;
class QString;
class QUrl;

// Writes the stored PDF of the contract with the number into the private temporary folder as
// "Smlouva <number>.pdf" and opens it with the desktop's viewer; nothing when the file holds no
// data, a warning (and nothing written) when its content is no pdf or when it cannot be written.
void QelShowContractPdf(const QString& number, const CRsSoub& file);
// The same for any record's stored PDF under the file name given (it ends in ".pdf"): the caller names the file, so
// that an extension that came with the row never decides which program opens it.
void QelShowStoredPdf(const QString& name, const CRsSoub& file);

// The largest pdf file a record keeps, in kilobytes.
inline constexpr long long kQelMaxPdfKb = 16384;
// Whether the file may be stored as a record's pdf: its extension begins with "pdf" in any case
// and it has at most kQelMaxPdfKb; otherwise the warning that says why is shown.
bool QelAcceptPdfFile(const QString& path);

// Hands a file or a web address to the desktop (QDesktopServices::openUrl) under a wait cursor;
// a test puts its own opener in its place, and an empty one restores the desktop's.
bool QelOpenUrl(const QUrl& url);
void QelSetUrlOpener(std::function<bool(const QUrl&)> opener);
