#pragma once

#include "exchange/transfer/view/WizPrenPage.h"

class QCheckBox;
class QLineEdit;
class QTreeWidget;

// Whether the exported file is signed and encrypted.
class CWizPrenExpSec : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8448;
    static constexpr int kSign = 7936;
    static constexpr int kEncrypt = 6089;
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

    QCheckBox* m_pSign;
    QCheckBox* m_pEncrypt;
};

// The password of the private key that signs the file.
class CWizPrenExpKey : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8442;
    static constexpr int kPassword = 20440;
    static constexpr int kMinLength = 6;
    static constexpr int kMaxLength = 40;

    explicit CWizPrenExpKey(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;

private:
    QLineEdit* m_pPassword;
};

// The node for which the file is encrypted: only nodes whose public key is known.
class CWizPrenExpNode : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8446;
    static constexpr int kList = 8098;

    explicit CWizPrenExpNode(CWizPren& sheet);
    bool OnSetActive() override;
    int NextTarget() override;
    int BackTarget() override;
    // The GUID of the chosen node; empty without one or when it is not found.
    QString GetTargetNodeGid() const;
    QTreeWidget* GetList() const { return m_pList; }

private:
    void Fill();
    void OnSelectionChanged();

    QTreeWidget* m_pList;
    long m_nNode = 0;
};
