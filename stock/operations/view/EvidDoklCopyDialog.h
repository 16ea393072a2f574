#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

#include <QString>

struct CZyrFormDecl;

// Asks whether to copy a stock document into a new one, showing the source's identifier, for the
// new identifier, at most as long as the column takes.
class CEvidDoklCopyDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8659;

    CEvidDoklCopyDialog(const QString& sourceIdentifier, const QString& newIdentifier, int maxLength,
                        QWidget* parent = nullptr);

    // "Ano": the typed identifier is taken.
    void accept() override;

    // The dialog of the mode over the parent; false unless answered "Ano". newIdentifier comes in
    // proposed and goes back typed.
    static bool Ask(bool reverse, const QString& sourceIdentifier, int maxLength, QString& newIdentifier,
                    QWidget* parent);

    QString m_strSourceIdentifier;
    QString m_strNewIdentifier;
    // 0: no limit.
    int m_nMaxLength = 0;

protected:
    CEvidDoklCopyDialog(const CZyrFormDecl& declaration, const QString& caption, const QString& sourceIdentifier,
                        const QString& newIdentifier, int maxLength, QWidget* parent);
};

// The same question for the reverse transfer that takes a transfer's material back.
class CEvidDoklReverseCopyDialog : public CEvidDoklCopyDialog
{
public:
    static constexpr int kTemplateId = 8661;

    CEvidDoklReverseCopyDialog(const QString& sourceIdentifier, const QString& newIdentifier, int maxLength,
                               QWidget* parent = nullptr);
};
