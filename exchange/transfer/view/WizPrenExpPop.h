#pragma once

#include "exchange/transfer/view/WizPrenPage.h"

struct CTrWizPrenChoice;

// The file page on which every transfer-file export finishes: the file, the batch note, the
// profile's caption and the FTP server options.
class CWizPrenExpPop : public CWizPrenPage
{
public:
    static constexpr int kTemplate = 8447;
    static constexpr int kUpload = 1597;
    static constexpr int kUpdate = 1602;
    static inline const QString kFilter = QStringLiteral("Přenosové soubory (*.nst)|*.nst|XML soubory (*.xml)|*.xml||");

    explicit CWizPrenExpPop(CWizPren& sheet);

    // The caption of the profile that the export of the choice uses; empty for the plain exporter.
    static QString ProfileCaption(const CTrWizPrenChoice& choice);
    // The note that an export without personal data proposes.
    static QString ProposedNote(const CTrWizPrenChoice& choice);

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnWizardFinish() override;
    int BackTarget() override;
    // The file chooser's answer: the chosen path, or nothing after Cancel.
    void TakeChosenFile(const QString& path);
    bool OnCommand(int nId, qintptr argument) override;

private:
    void Browse();
    void Read();
    void Show();
    bool IsChecked(int nId) const;
    void SetChecked(int nId, bool on) const;
};
