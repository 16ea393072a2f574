/*
 * Builds a modal wizard of four pages from static form declarations: introduction, login, data
 * source and a closing summary. The login page only collects texts. The data-source page picks
 * them up from that page through the sheet, passes them to the CWizCreasqlConnection it shares
 * with the caller, and copies the outcome back into its own controls and buttons.
 * CWizCreasql::Show returns only whether the user finished; the connection itself stays in the
 * caller's object. The string resources are added before the sheet's base is constructed, so they
 * exist by the time the page members are built.
 */
#include "app/seed/WizCreasql.h"

#include "app/seed/WizCreasqlConnection.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/platform/db/DbException.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/util/ZyrRegistrant.h"
#include "product/core/ids/QelControlIds.h"

#include <QFontMetrics>
#include <QInputDialog>
#include <QPushButton>
#include <QRadioButton>

void AddWizCreasqlStrings()
{
    const CZyrRegistrant registrant(QStringLiteral("app/seed"));
    // The sheet and each page call this function, so the strings are added on the first call and
    // later calls leave here.
    if (registrant.IsRepeated())
        return;
    ZyrAddStrings({
        {kStrWizCreasqlCaption, QStringLiteral("Vytvoření QELZYR na SQL databázi.")},
        {3082, QStringLiteral("4. Spuštění vytvoření QELZYR na SQL databázi.")},
        {3083, QStringLiteral("1. Úvod do vytvoření QELZYR na SQL databázi.")},
        {3084, QStringLiteral("2. Zadání identifikačních údajů pro přístup k sql databázi.")},
        {3085, QStringLiteral("3. Zadání ODBC zdroje, do kterého se vytvoří QELZYR.")},
    });
}

namespace {

const QString kDialogCaption = QStringLiteral("Vytvoření QELZYR na SQL databázi");

// Enter leaves the browse button alone.
QWidget* BrowseButton(const CZyrControlDecl& declaration)
{
    // The cast is unchecked: it relies on ZyrCommandButtonField creating a QPushButton.
    auto* button = static_cast<QPushButton*>(ZyrCommandButtonField(declaration));
    button->setAutoDefault(false);
    return button;
}

// The radio buttons only show the result of the recognition; the user cannot change them.
QWidget* ResultRadio(const CZyrControlDecl& declaration)
{
    QWidget* radio = ZyrRadioField(declaration);
    // Disabling blocks only the user; setChecked in DoDataExchange still moves the mark.
    radio->setEnabled(false);
    return radio;
}

// nId has to be a radio button declared on this page, because the cast is unchecked and the
// callers dereference the result at once.
QRadioButton* Radio(const QWidget* page, int nId)
{
    return static_cast<QRadioButton*>(ZyrFindControl(page, nId));
}

CZyrControlDecl Text(const char* text)
{
    return {.id = kZyrStaticText, .field = ZyrTextField, .label = text};
}

const CZyrFormDecl kIntro{
    .templateId = kDlgWizCreasqlIntro,
    .controls =
        {
            Text("QELZYR je možné provozovat na sql serveru MS SQL."),
            Text("Průvodce vám umožní vytvořit struktury tabulek QELZYR na vybraném sql serveru."),
            Text("Předpokládá se vytvořená prázdná MS SQL databáze a k ní připojené ODBC pomocí Microsoft SQL "
                 "ovladačů."),
        },
};

// CWizCreasqlOdbc::OnBrowse finds the login page by this templateId and then casts it to
// CWizCreasqlLog, so the id and the class have to stay paired.
const CZyrFormDecl kLog{
    .templateId = kDlgWizCreasqlLog,
    .controls =
        {
            {.id = kIdcWizCreasqlUser, .field = ZyrEditField, .label = "Jméno:"},
            {.id = kIdcWizCreasqlPassword, .field = ZyrPasswordField, .label = "Heslo:"},
        },
};

// DoDataExchange ties the two radio ids to the server index: the "not recognised" one to 0, the
// other to 1.
const CZyrFormDecl kOdbc{
    .templateId = kDlgWizCreasqlOdbc,
    .controls =
        {
            Text("Vyhledejte ODBC DSN, do kterého se má vygenerovat QELZYR databáze:"),
            {.id = kBrowseFile, .field = BrowseButton, .label = "Vyhledat..."},
            {.id = kIdcWizCreasqlDataSource, .field = ZyrReadOnlyField, .label = "DSN:"},
            {.id = kIdcWizCreasqlNotRecognised,
             .field = ResultRadio,
             .label = "SQL server nebyl na vybraném ODBC rozpoznán"},
            {.id = kIdcWizCreasqlRecognised,
             .field = ResultRadio,
             .label = "Generování tabulek QELZYR pro MS SQL Server"},
        },
};

// These texts tell the user that existing tables in the target are deleted and where the scripts
// and the log are found. They are fixed text, so a change to the folder, the log name or the steps
// of the run has to be repeated here.
const CZyrFormDecl kEnd{
    .templateId = kDlgWizCreasqlEnd,
    .controls =
        {
            Text("Budou provedeny následující kroky:"),
            Text("- podle mdb databáze se vytvoří sql skripty pro vybraný sql server"),
            Text("- sql skripty se nemažou a lze je najít v adresáři App_SQLSkripty, kde App   je adresář aplikace "
                 "QELZYR"),
            Text(
                "- na vybraném ODBC připojení se skripty spustí, pozor, již existující tabulky    se vymažou, je proto "
                "nutné, aby cílová databáze byla bez dat a struktur !"),
            Text("- průběh vytváření je v souboru App_SQLSkripty\\Log.txt"),
            Text("Pro připojení aplikace QELZYR na sql server je potřeba změnit DSN v ini souboru aplikace, případně "
                 "doplnit Login= do ini souboru."),
        },
};

} // namespace

// ---- Pages.

CWizCreasqlPage::CWizCreasqlPage(const CZyrFormDecl& decl, int nSubtitleId, int nButtons)
    : CZyrPropertyPageEx(decl, 0, kStrWizCreasqlCaption, nSubtitleId), m_nButtons(nButtons)
{
    AddWizCreasqlStrings();
    setWindowTitle(kDialogCaption);
    // The pages' design size, 323 x 119 dialog units of the page's font.
    const QFontMetrics metrics(font());
    // A horizontal dialog unit is a quarter of the average character width, a vertical one an
    // eighth of the font height. With a width of 6 and a height of 16 the page gets 484.5, rounded
    // to 485, by 238 pixels. The floating-point divisors keep the fraction until qRound.
    setMinimumSize(qRound(323 * metrics.averageCharWidth() / 4.0), qRound(119 * metrics.height() / 8.0));
}

// The flags are stored even while the page has no sheet; OnSetActive then applies them once the
// page is shown.
void CWizCreasqlPage::SetButtons(int nButtons)
{
    m_nButtons = nButtons;
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(nButtons);
}

// The buttons belong to the sheet and are shared by its pages, so a page has to put its own set
// back whenever it becomes active.
bool CWizCreasqlPage::OnSetActive()
{
    SetButtons(m_nButtons);
    return CZyrPropertyPageEx::OnSetActive();
}

CWizCreasqlIntro::CWizCreasqlIntro() : CWizCreasqlPage(kIntro, 3083, CZyrPropertySheetEx::kWizardNext) {}

CWizCreasqlLog::CWizCreasqlLog()
    : CWizCreasqlPage(kLog, 3084, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardNext)
{
}

// Runs in both directions, between the fields and the two members. OnBrowse reads the members and
// not the fields, so it sees what the last saving exchange stored.
void CWizCreasqlLog::DoDataExchange(CDataExchange* pDX)
{
    DDX_FieldText(pDX, kIdcWizCreasqlUser, m_strUser, nullptr);
    DDX_FieldText(pDX, kIdcWizCreasqlPassword, m_strPassword, nullptr);
}

// Only the reference is kept, so the connection has to outlive the page. Next is missing from the
// initial buttons because no server has been recognised yet.
CWizCreasqlOdbc::CWizCreasqlOdbc(CWizCreasqlConnection& connection)
    : CWizCreasqlPage(kOdbc, 3085, CZyrPropertySheetEx::kWizardBack), m_connection(connection)
{
}

bool CWizCreasqlOdbc::OnSetActive()
{
    // Entering the page always starts without a connection, also when coming back from the end.
    SetButtons(CZyrPropertySheetEx::kWizardBack);
    // Enter has to come before the refresh, which copies the connection's cleared state into the
    // controls: index 0, no source name, Back only.
    m_connection.Enter();
    RefreshConnection();
    // Goes past CWizCreasqlPage::OnSetActive, whose only addition is to set the buttons, and that
    // has already happened here.
    return CZyrPropertyPageEx::OnSetActive();
}

void CWizCreasqlOdbc::DoDataExchange(CDataExchange* pDX)
{
    DDX_FieldText(pDX, kIdcWizCreasqlDataSource, m_strDataSourceName, nullptr);
    if (pDX->m_bSaveAndValidate) {
        // The user cannot change the radios, so saving reads back the index that was last shown.
        m_nServerIndex = Radio(this, kIdcWizCreasqlRecognised)->isChecked() ? 1 : 0;
        return;
    }
    // Both buttons are set on every load, so the mark moves correctly in either direction: index 0
    // checks the first, index 1 the second.
    Radio(this, kIdcWizCreasqlNotRecognised)->setChecked(m_nServerIndex == 0);
    Radio(this, kIdcWizCreasqlRecognised)->setChecked(m_nServerIndex == 1);
}

bool CWizCreasqlOdbc::OnCommand(int nId, qintptr argument)
{
    if (nId == kBrowseFile) {
        OnBrowse();
        return true;
    }
    return CWizCreasqlPage::OnCommand(nId, argument);
}

bool CWizCreasqlOdbc::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kBrowseFile) {
        // Browsing stays possible while connected; a new choice replaces the connection.
        cmdUI.Enable(true);
        return true;
    }
    return CWizCreasqlPage::OnUpdateCommand(cmdUI);
}

void CWizCreasqlOdbc::OnBrowse()
{
    // The login as the user left its page.
    const auto* login = GetSheet() ? dynamic_cast<CWizCreasqlLog*>(GetSheet()->FindPage(kDlgWizCreasqlLog)) : nullptr;
    // A cancelled choice comes back as an empty name and is still passed to Browse, which closes
    // the previous connection. The refresh afterwards then takes Next away again.
    const QString dataSource = ChooseDataSource();
    // Without a sheet or a login page the connection is tried with an empty user and password.
    m_connection.Browse(dataSource, login ? login->m_strUser : QString(), login ? login->m_strPassword : QString());
    RefreshConnection();
}

QString CWizCreasqlOdbc::ChooseDataSource()
{
    std::vector<COdbcDataSource> sources;
    try {
        // Listing the sources can itself fail in the driver manager; the user then sees the error
        // and the result counts as no choice.
        sources = CWizCreasqlConnection::DataSources();
    } catch (const CDBException& e) {
        ZyrShowMessage(EZyrMessage::Warning, e.m_strError);
        return QString();
    }
    if (sources.empty()) {
        ZyrShowMessage(EZyrMessage::Warning, QStringLiteral("Správce ODBC nezná žádný zdroj dat (DSN)."));
        return QString();
    }
    QStringList items;
    // One row is added per source in the same order, so a row's index is also the index into
    // sources.
    for (const COdbcDataSource& source : sources)
        items << source.name + QStringLiteral(" (") + source.description + QLatin1Char(')');
    bool chosen = false;
    const QString item = QInputDialog::getItem(this, QStringLiteral("Výběr zdroje dat ODBC"),
                                               QStringLiteral("Zdroj dat (DSN):"), items, 0, false, &chosen);
    // getItem returns only the text, so the row is searched for again; of equal rows the first
    // wins. The chosen flag is needed as well, since a text can come back from a cancelled dialog
    // too.
    const qsizetype index = items.indexOf(item);
    return chosen && index >= 0 ? sources[size_t(index)].name : QString();
}

void CWizCreasqlOdbc::RefreshConnection()
{
    m_nServerIndex = m_connection.GetServerIndex();
    m_strDataSourceName = m_connection.GetDataSourceName();
    // The connection's flags go to the sheet unconverted, so kButtonBack and kButtonNext have to
    // keep the values of kWizardBack and kWizardNext.
    SetButtons(m_connection.GetWizardButtons());
    // Has to come last: it writes the members set above into the controls.
    UpdateData(false);
}

// Back leads to the data-source page, which closes the connection on entry, so the user has to
// choose the source again before returning here.
CWizCreasqlEnd::CWizCreasqlEnd()
    : CWizCreasqlPage(kEnd, 3082, CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish)
{
}

// ---- The sheet.

CWizCreasql::CWizCreasql(CWizCreasqlConnection& connection)
    : CZyrPropertySheetEx((AddWizCreasqlStrings(), kStrWizCreasqlCaption)), m_pageOdbc(connection)
{
}

// The order is the order of the steps. The login page has to precede the data-source page, which
// connects with its texts. The pages are members of the sheet, so the pointers stay valid as long
// as it does.
void CWizCreasql::AddPages()
{
    AddPage(&m_pageIntro);
    AddPage(&m_pageLog);
    AddPage(&m_pageOdbc);
    AddPage(&m_pageEnd);
}

bool CWizCreasql::Show(CWizCreasqlConnection& connection)
{
    CWizCreasql sheet(connection);
    sheet.AddPages();
    // Any other way of closing gives false, and a connection opened meanwhile is left as it is in
    // the caller's object.
    return sheet.DoModal() == kCmdWizFinish;
}
