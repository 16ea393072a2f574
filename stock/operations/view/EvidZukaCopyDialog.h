#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <QString>

// Asks whether to make the next document of the logistics chain, for its identifier, proposed and at
// most as long as the column takes.
class CEvidZukaCopyDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8686;

    CEvidZukaCopyDialog(const QString& newIdentifier, int maxLength, QWidget* parent = nullptr);

    // "Ano": the typed identifier is taken.
    void accept() override;

    // The dialog over the parent; false unless answered "Ano". newIdentifier comes in proposed and goes
    // back typed.
    static bool Ask(int maxLength, QString& newIdentifier, QWidget* parent);

    QString m_strNewIdentifier;
    // 0: no limit.
    int m_nMaxLength = 0;
};
