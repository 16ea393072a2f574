#pragma once

#include <QString>

class CRsNst;
class QWidget;
struct CZyrControlDecl;

// What the forms of the transfer-file registers share: their node combo on GidUzlu, the read-only
// times of the stored file and the export of the stored file.

QWidget* NstNodeField(const CZyrControlDecl& declaration);
QWidget* NstReadOnlyTimeField(const CZyrControlDecl& declaration);

// The .nst file the user chooses to import; empty when cancelled.
QString NstChooseFileToImport(QWidget* form);
// Asks for the target of the stored file and writes it there; without stored bytes it warns with
// the form's text instead.
void NstExportWithDialog(QWidget* form, CRsNst* record, const QString& notStoredText);
// Writes the stored bytes into the file, replacing it, and says so; false after a warning.
bool NstExportTo(const CRsNst& record, const QString& path);
