#pragma once

#include "FtpTestServer.h"
#include "exchange/ftp/ZyrFtpErrors.h"
#include "exchange/ftp/ZyrFtpFile.h"
#include "exchange/ftp/ZyrFtpProgressWindow.h"
#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A progress window that keeps what it was told and asks to cancel once the bar has passed a
// position.
class CRecordingWindow : public CZyrFtpProgressWindow
{
public:
    struct SLog
    {
        QString caption;
        QStringList texts;
        QList<int> positions;
        int upper = 0;
        int created = 0;
        std::optional<int> cancelAbove;
    };

    CRecordingWindow(SLog& log, const QString& caption) : m_log(log)
    {
        m_log.caption = caption;
        ++m_log.created;
    }
    void SetRange(int, int upper) override { m_log.upper = upper; }
    void SetStep(int) override {}
    int SetPos(int pos) override
    {
        m_log.positions.append(pos);
        return pos;
    }
    int StepIt() override { return 0; }
    void SetText(const QString& text) override { m_log.texts.append(text); }
    bool TakeCancel() override
    {
        if (!m_log.cancelAbove || m_log.positions.isEmpty() || m_log.positions.back() <= *m_log.cancelAbove)
            return false;
        m_log.cancelAbove.reset();
        return true;
    }
    void SetCancelShown(bool) override {}
    QString GetCaption() const override { return m_log.caption; }
    void SetCaption(const QString& caption) override { m_log.caption = caption; }

private:
    SLog& m_log;
};

// An application whose settings file holds the section "Ftps" that a test writes, with its own
// profile store, log, message recorder and progress windows.
class FtpTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the section "Ftps" of the settings file, and the port numbers into the profile store.
    void Configure(const std::vector<std::pair<QString, QString>>& entries, std::optional<int> port = std::nullopt,
                   std::optional<int> proxyPort = std::nullopt);
    // The settings of a test server: its host and port, and a CA file that vouches for it.
    void ConfigureFor(const CFtpTestServer& server, const QString& tls,
                      std::vector<std::pair<QString, QString>> more = {});
    QString LocalFile(const QString& name, const QByteArray& bytes);
    QString Log() const;

    QTemporaryDir m_folder;
    std::unique_ptr<CTestDataApp> m_pApp;
    CRecordingWindow::SLog m_window;
};

// What an operation raised: a check failure, or a transfer failure with the further messages.
struct SFtpFailure
{
    bool raised = false;
    bool check = false;
    QString text;
    QStringList more;
};

template <class Work> SFtpFailure FailureOf(Work&& work)
{
    try {
        work();
    } catch (const CZyrFtpCheckError& e) {
        return {.raised = true, .check = true, .text = e.Text(), .more = {}};
    } catch (const CZyrFtpError& e) {
        return {.raised = true, .check = false, .text = e.Text(), .more = e.MoreMessages()};
    }
    return {};
}
