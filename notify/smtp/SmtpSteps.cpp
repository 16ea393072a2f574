/*
 * Supplies the standard waits, expected reply codes and error codes that drive the mail dialogue.
 */
#include "notify/smtp/SmtpSteps.h"

#include "notify/smtp/ECSmtp.h"

using namespace std::chrono_literals;

// Returns a fresh table by value, so a caller can shorten the waits in its own copy without
// affecting others.
SmtpStepTable SmtpStepTable::Default()
{
    using S = SmtpStep;
    using E = ECSmtp;
    // Row() finds a row by the number of its step and does not look at the step field, so the rows
    // must stand in the order of the enumeration; two swapped rows would give both steps the wrong
    // code and error. A row left out at the end would be all zeros, and its expected 0 would mean
    // that no reply is read. The greeting has no send wait because the server speaks first, and a
    // data block has no receive wait because the server answers only after the end of the data.
    // That answer gets the longest wait, 600 s. In the login steps 334 means that the server wants
    // more, and 235 that the login is complete.
    return {
        .rows = {{
            {.step = S::kGreeting, .sendWait = 0s, .receiveWait = 300s, .expected = 220, .error = E::kNotResponding},
            {.step = S::kEhlo, .sendWait = 300s, .receiveWait = 300s, .expected = 250, .error = E::kEhloRefused},
            {.step = S::kAuthPlain,
             .sendWait = 300s,
             .receiveWait = 300s,
             .expected = 235,
             .error = E::kAuthPlainRefused},
            {.step = S::kAuthLogin,
             .sendWait = 300s,
             .receiveWait = 300s,
             .expected = 334,
             .error = E::kAuthLoginRefused},
            {.step = S::kAuthCramMd5,
             .sendWait = 300s,
             .receiveWait = 300s,
             .expected = 334,
             .error = E::kAuthCramMd5Refused},
            {.step = S::kAuthDigestMd5,
             .sendWait = 300s,
             .receiveWait = 300s,
             .expected = 334,
             .error = E::kAuthDigestMd5Refused},
            {.step = S::kDigestMd5Response,
             .sendWait = 300s,
             .receiveWait = 300s,
             .expected = 334,
             .error = E::kDigestResponseRefused},
            {.step = S::kLoginUser,
             .sendWait = 300s,
             .receiveWait = 300s,
             .expected = 334,
             .error = E::kLoginNameRefused},
            {.step = S::kAuthClosing, .sendWait = 300s, .receiveWait = 300s, .expected = 235, .error = E::kBadLogin},
            {.step = S::kMailFrom,
             .sendWait = 300s,
             .receiveWait = 300s,
             .expected = 250,
             .error = E::kMailFromRefused},
            {.step = S::kRcptTo, .sendWait = 300s, .receiveWait = 300s, .expected = 250, .error = E::kRcptToRefused},
            {.step = S::kData, .sendWait = 300s, .receiveWait = 120s, .expected = 354, .error = E::kDataRefused},
            {.step = S::kDataBlock, .sendWait = 180s, .receiveWait = 0s, .expected = 0, .error = E::kNoError},
            {.step = S::kDataEnd, .sendWait = 180s, .receiveWait = 600s, .expected = 250, .error = E::kBodyRefused},
            {.step = S::kQuit, .sendWait = 300s, .receiveWait = 300s, .expected = 221, .error = E::kQuitRefused},
            {.step = S::kStartTls,
             .sendWait = 300s,
             .receiveWait = 300s,
             .expected = 220,
             .error = E::kStartTlsRefused},
        }},
        .connectWait = 180s,
        .handshakeWait = 180s,
    };
}
