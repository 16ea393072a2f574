#pragma once

#include "exchange/crypto/view/KeyLoginDialog.h"
#include "exchange/transfer/view/WizPrenPage.h"

class QCheckBox;
class QLineEdit;
class QTreeWidget;

// Whether the exported file is signed and encrypted.
class CWizPrenExpSec : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8448;
    static inline const QString kNoKeyText = QStringLiteral("Soukromý klíč nebyl nalezen !\n"
                                                            "Exportovaný soubor nelze podepsat.\n\n"
                                                            "Vygenerujte soukromý a veřejný klíč.\n"
                                                            "Tuto funkci najdete v menu 'Nástroje'.\n");

    explicit CWizPrenExpSec(CWizPren& sheet);
    bool OnInitDialog() override;
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;

private:
    void EnableEncrypt();
    QCheckBox* Box(int nId) const;
};

// The password of the private key that signs the file.
class CWizPrenExpKey : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8442;
    static constexpr int kPassword = CKeyLoginDialog::kPasswordEdit;

    explicit CWizPrenExpKey(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;

private:
    QLineEdit* Password() const;
};

// The node for which the file is encrypted: only nodes whose public key is known.
class CWizPrenExpNode : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8446;

    explicit CWizPrenExpNode(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;
    // The GUID of the chosen node; empty without one or when it is not found.
    QString GetTargetNodeGid() const;
    QTreeWidget* GetList() const;

private:
    void Fill();
    void OnSelectionChanged();

    long m_nNode = 0;
};
