#pragma once

#include "framework/ui/dialogs/ZyrPropertyPageEx.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"

#include <QString>

class CWizCreasqlConnection;
struct CZyrFormDecl;

// The dialogs of the structure creation wizard and their controls.
inline constexpr int kDlgWizCreasqlEnd = 8417;
inline constexpr int kDlgWizCreasqlIntro = 8418;
inline constexpr int kDlgWizCreasqlLog = 8419;
inline constexpr int kDlgWizCreasqlOdbc = 8420;
inline constexpr int kIdcWizCreasqlUser = 20439;
inline constexpr int kIdcWizCreasqlPassword = 20440;
inline constexpr int kIdcWizCreasqlDataSource = 6328;
inline constexpr int kIdcWizCreasqlNotRecognised = 7917;
inline constexpr int kIdcWizCreasqlRecognised = 7918;
inline constexpr int kStrWizCreasqlCaption = 3081;

// The caption and the page subtitles of the wizard among the string resources.
void AddWizCreasqlStrings();

// A page of the wizard: its declaration, and the wizard buttons it offers when it becomes active.
class CWizCreasqlPage : public CZyrPropertyPageEx
{
public:
    CWizCreasqlPage(const CZyrFormDecl& decl, int nSubtitleId, int nButtons);
    bool OnSetActive() override;

protected:
    void SetButtons(int nButtons);

private:
    int m_nButtons;
};

class CWizCreasqlIntro : public CWizCreasqlPage
{
public:
    CWizCreasqlIntro();
};

// The login for the server: user name and password. The password is masked and, as every
// password of the wizards, never remembered.
class CWizCreasqlLog : public CWizCreasqlPage
{
public:
    CWizCreasqlLog();
    void DoDataExchange(CDataExchange* pDX) override;

    QString m_strUser;
    QString m_strPassword;
};

// The data source: "Vyhledat..." lists the data sources and connects to the chosen one with the
// login page's user and password; the radio buttons show whether the server was recognised, and
// Next is offered only then. Entering the page closes any connection.
class CWizCreasqlOdbc : public CWizCreasqlPage
{
public:
    explicit CWizCreasqlOdbc(CWizCreasqlConnection& connection);
    bool OnSetActive() override;
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    void OnBrowse();

private:
    void RefreshConnection();
    // The data source the user picks; empty when the choice is cancelled or there is none.
    QString ChooseDataSource();

    CWizCreasqlConnection& m_connection;
    QString m_strDataSourceName;
    int m_nServerIndex = 0;
};

class CWizCreasqlEnd : public CWizCreasqlPage
{
public:
    CWizCreasqlEnd();
};

// The structure creation wizard over the connection that its data-source page opens; the
// connection outlives the wizard, for the command's run.
class CWizCreasql : public CZyrPropertySheetEx
{
public:
    explicit CWizCreasql(CWizCreasqlConnection& connection);
    void AddPages() override;

    // Shows the wizard modally; true when the user finished it.
    static bool Show(CWizCreasqlConnection& connection);

    CWizCreasqlIntro m_pageIntro;
    CWizCreasqlLog m_pageLog;
    CWizCreasqlOdbc m_pageOdbc;
    CWizCreasqlEnd m_pageEnd;
};
