#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "framework/util/ZyrDateTime.h"

class CRsMapPodkl;
class CRsShpZdroje;
class QLineEdit;

// The page of the default map profile: its name, typed or picked among the own node's profiles. Its
// record is started and never saved.
class CWizMapParamNazMapPodkl : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8604;

    CWizMapParamNazMapPodkl();
    ~CWizMapParamNazMapPodkl() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnCommand(int nId, qintptr argument) override;
    void DoDataExchange(CDataExchange* pDX) override;

    // The profile list as a picker of the name: the own node's profiles whose name holds the typed
    // text in any case.
    void OnPickProfile();

    CRsMapPodkl* GetRecord() const;
    QLineEdit* NameEdit() const;

    // The name shown when the page starts.
    QString m_strNazMapPodkl;
};

// The page of the date of the last GPS reading. Its record is started and never saved.
class CWizMapParamGpsLastRead : public CZyrPropertyPageEx
{
public:
    static constexpr int kTemplate = 8605;

    CWizMapParamGpsLastRead();
    ~CWizMapParamGpsLastRead() override;

    bool OnInitDialog() override;
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;

    CRsShpZdroje* GetRecord() const;
    QLineEdit* DateEdit() const;

    // The date shown when the page starts; the null date shows nothing.
    CZyrDateTime m_datGps = CZyrDateTime::NullDate();
};

// "Nastavení mapových parametrů": the page of one of the two values.
class CWizMapParam : public CZyrPropertySheetEx
{
public:
    explicit CWizMapParam(QWidget* parent = nullptr);

    // 100005 the profile page, 100004 the date page.
    void AddPageForMode(long mode);

    CWizMapParamNazMapPodkl m_pageNazMapPodkl;
    CWizMapParamGpsLastRead m_pageGpsLastRead;
};
