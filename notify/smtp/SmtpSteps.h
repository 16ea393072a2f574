#pragma once

#include <array>
#include <chrono>
#include <cstddef>

// One exchange of the mail dialogue; each is driven by one row of the step table.
enum class SmtpStep : std::size_t
{
    kGreeting,
    kEhlo,
    kAuthPlain,
    kAuthLogin,
    kAuthCramMd5,
    kAuthDigestMd5,
    kDigestMd5Response,
    kLoginUser,
    kAuthClosing,
    kMailFrom,
    kRcptTo,
    kData,
    kDataBlock,
    kDataEnd,
    kQuit,
    kStartTls,
    kCount,
};

// The waits of one step and the reply it must get; expected 0 means that no reply is read.
struct SmtpStepRow
{
    SmtpStep step;
    std::chrono::milliseconds sendWait;
    std::chrono::milliseconds receiveWait;
    int expected;
    int error;
};

// The step table with the waits that lie outside the dialogue. The waits are data, so that a caller (or a test)
// can shorten them.
struct SmtpStepTable
{
    std::array<SmtpStepRow, static_cast<std::size_t>(SmtpStep::kCount)> rows;
    std::chrono::milliseconds connectWait;
    std::chrono::milliseconds handshakeWait;

    static SmtpStepTable Default();
    const SmtpStepRow& Row(SmtpStep step) const { return rows[static_cast<std::size_t>(step)]; }
};
