/*
 * Runs an export to Word as a transaction: it opens a new document or continues the current one in
 * a new section, sets the view and margins, has the content written and adds a page-number footer.
 * Word's COM errors in the steps handled here are turned into the program's database errors with a
 * message for the user.
 */
#include "framework/office/TrQelWrd.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsWord.h"
#include "framework/ui/docview/ZyrWaitCursor.h"

namespace {

constexpr double kMarginCm = 1.5;
// These three numbers go to Word as they are and must match its own view and seek constants.
constexpr int kPrintLayoutView = 3;
constexpr int kSeekMainDocument = 0;
constexpr int kSeekCurrentPageFooter = 10;

} // namespace

CTrQelWrd::CTrQelWrd(long functionId)
{
    SetRight(functionId, -1);
}

CTrQelWrd::CTrQelWrd(long functionId, CZyrDatabase* database, bool useDatabase) : CZyrTransaction(database, useDatabase)
{
    SetRight(functionId, -1);
}

CZyrMsWord& CTrQelWrd::TargetWord() const
{
    return m_pOwnWord ? *m_pOwnWord : GetWord();
}

bool CTrQelWrd::Exec()
{
    const CZyrWaitCursor wait;
    // Must be set before SetFooter runs, which uses this pointer directly.
    m_pWord = &TargetWord();
    if (m_bContinue) {
        try {
            m_pWord->InsertSectionBreak();
        } catch (const CZyrComError&) {
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor Microsoft Word !"));
        }
    } else if (!m_pWord->NewDocument(QString(), QString(), true, false, false)) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít soubor Microsoft Word !"));
    }
    SetWordPrintLayoutView();
    try {
        m_pWord->SetTopMargin(kMarginCm);
        m_pWord->SetLeftMargin(kMarginCm);
        m_pWord->SetRightMargin(kMarginCm);
        m_pWord->SetBottomMargin(kMarginCm);
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit okraje dokumentu !"));
    }
    try {
        WriteContent();
        SetFooter();
    } catch (...) {
        // A document that failed half-way is not handed to the user as if it were the result.
        if (!m_bContinue)
            m_pWord->CloseDocument();
        throw;
    }
    return true;
}

void CTrQelWrd::SetWordPrintLayoutView()
{
    try {
        TargetWord().SetViewType(kPrintLayoutView);
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit Page View !"));
    }
}

void CTrQelWrd::SetFooter()
{
    try {
        // The seek must come before ClearStory, or the clearing would hit the main text.
        m_pWord->SetSeekView(kSeekCurrentPageFooter);
        // The footer is written whole: a continued document's shared footer does not get the
        // numbers twice.
        m_pWord->ClearStory();
        m_pWord->AlignCenter();
        m_pWord->SetSpaceBefore(3);
        m_pWord->InsertPageNumberField();
        m_pWord->TypeText(QStringLiteral("/"));
        m_pWord->InsertPageCountField();
        // Back to the main text, so that whatever is typed next does not land in the footer.
        m_pWord->SetSeekView(kSeekMainDocument);
    } catch (const CZyrComError&) {
        ZyrThrowDbError(QStringLiteral("Nepodařilo se nastavit zápatí dokumentu !"));
    }
}
