#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/util/ZyrDateTime.h"

#include <QDate>
#include <QDir>
#include <QString>
#include <functional>

class CTrWizPrenMelta;

// The one page of the timetable exchange: the kind of transfer, the name and folder of its files
// and the start of the timetable period, today at first.
class CWizPrenMeltaPar : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8456;

    CWizPrenMeltaPar();
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int nId, qintptr argument) override;
    void DoDataExchange(CDataExchange* pDX) override;

    int GetTransfer() const { return m_nTransfer; }
    // The folder followed by the file name, to which each file adds its extension.
    // The name in the folder, whether or not the folder ends with a separator.
    QString GetBaseName() const { return QDir(m_strFolder).filePath(m_strFileName); }
    QDate GetStart() const;

private:
    void Browse();

    int m_nTransfer = 0;
    QString m_strFileName;
    QString m_strFolder;
    CZyrDateTime m_start;
};

// The wizard of the timetable exchange: its one page, then Finish.
class CWizPrenMelta : public CZyrPropertySheetEx
{
public:
    // Runs the sheet to its end and answers its result (kCmdWizFinish after Finish).
    using Runner = std::function<int(CWizPrenMelta&)>;

    explicit CWizPrenMelta(QWidget* parent = nullptr);
    void AddPages() override;

    // The wizard, then the chosen transfer in the command's transaction; false when the wizard
    // was cancelled or the transfer failed.
    static bool RunCommand(CTrWizPrenMelta& command, const Runner& runner = {});

    CWizPrenMeltaPar m_page;
};
