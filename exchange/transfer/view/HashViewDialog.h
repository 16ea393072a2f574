#pragma once

#include "framework/ui/dialogs/ZyrDialog.h"

// "Kontrolní otisk veřejného klíče": the MD5 fingerprint of a node's public key, which two
// administrators compare to know that a node holds the key the other one generated. Without a
// node set it shows the own node's.
class CHashViewDialog : public CZyrDialog
{
public:
    static constexpr int kTemplateId = 8192;
    static inline const QString kNoPublicKey = QStringLiteral("Uzel nemá veřejný klíč !");

    explicit CHashViewDialog(QWidget* parent = nullptr);

    void SetNode(long node) { m_nUzlu = node; }
    QString GetText() const { return m_strText; }

    // Computes the text before the dialog first shows.
    void OnInitDialog();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_strText;
    long m_nUzlu = 0;
    bool m_bInitialised = false;
};
