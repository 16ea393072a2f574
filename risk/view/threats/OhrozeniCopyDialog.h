#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <QString>

// "Kopírování ohrožení": asks whether to copy the threat in memory, showing its name, and for the
// name of the new threat, at most as long as the database's column takes.
class COhrozeniCopyDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8610;

    COhrozeniCopyDialog(const QString& sourceName, int maxLength, QWidget* parent = nullptr);

    // "Ano": the typed name is taken.
    void accept() override;

    // The dialog over the active window; false unless answered "Ano". newName comes back typed.
    static bool Ask(const QString& sourceName, int maxLength, QString& newName);

    QString m_strSourceName;
    QString m_strNewName;
    // 0: no limit.
    int m_nMaxLength = 0;
};
