#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"

#include <QString>

class CZyrPropertySheetEx;
class QLineEdit;

// The folder page of the address register's imports: what the import does, the files it needs,
// and the folder that holds them, typed or chosen.
class CWizRuianInfo : public CZyrPropertyPageEx
{
public:
    static inline const QString kBrowseTitle = QStringLiteral("Vyberte adresář");
    static inline const QString kWebSection = QStringLiteral("RUIAN");
    static inline const QString kWebKey = QStringLiteral("WebAddress");
    static inline const QString kWebDefault = QStringLiteral("https://vdp.cuzk.gov.cz/");

    CWizRuianInfo(const CZyrFormDecl& declaration, int titleId, int subtitleId, const char* webHint);

    // Only Finish: there is no other page.
    bool OnSetActive() override;
    bool OnCommand(int nId, qintptr argument) override;
    // The folder's text normalised, and shown so.
    QString GetFolder();
    // The folder browser's answer: an empty one leaves the text as it was.
    void TakeChosenFolder(const QString& folder);

    QLineEdit* FolderEdit() const;
    // The register's download page of the settings.
    static QString WebAddress();

private:
    void OnBrowse();
};

// Runs the one-page sheet of a folder page; true after Finish or OK, with the page's folder.
bool RuianAskFolder(CZyrPropertySheetEx& sheet, CWizRuianInfo& page, QString& folder);
