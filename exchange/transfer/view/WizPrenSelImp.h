#pragma once

#include "exchange/import/ZyrHeaderFile.h"
#include "exchange/transfer/view/WizPrenPage.h"

#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;

// The import page: the transfer file (or workbook) to import, what its header says, and whether
// the whole database is restored from it.
class CWizPrenSelImp : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8454;
    static inline const QString kWorkbookFilter =
        QStringLiteral("Microsoft Excel (*.xls)|*.xls|Microsoft Excel 2007 (*.xlsx)|*.xlsx||");
    static inline const QString kFilter =
        QStringLiteral("Přenosové soubory (*.nst)|*.nst|XML soubory (*.xml)|*.xml|") + kWorkbookFilter;

    // The password of the private key, asked when an encrypted file is named; none after Cancel.
    using PasswordAsker = std::function<std::optional<QString>(QWidget* parent)>;

    explicit CWizPrenSelImp(CWizPren& sheet);

    static bool IsWorkbook(const QString& file);
    // Reads the header of the named file into the page; a failure empties the file name and the
    // passwords and throws a database error with the page's prefix.
    bool CheckNazFile();
    // Takes a file name as the user gives it (the edit left, the file chooser's answer) and checks
    // it, showing a failure.
    void TakeFileName(const QString& path);
    void SetPasswordAsker(PasswordAsker asker) { m_asker = std::move(asker); }

    bool OnSetActive() override;
    bool OnWizardFinish() override;
    int BackTarget() override;

    bool OnCommand(int nId, qintptr argument) override;

    QLineEdit* FileNameEdit() const;

private:
    void Browse();
    void Show();
    void Clear();
    // The options that the file's profile allows.
    void ApplyProfile();
    QCheckBox* Box(int nId) const;

    CZyrHeaderFile m_header;
    PasswordAsker m_asker;
    QString m_strProfileGuid;
    QString m_strBatchDate;
};
