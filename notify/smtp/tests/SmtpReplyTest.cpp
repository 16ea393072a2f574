#include "notify/smtp/SmtpReply.h"

#include "notify/smtp/ECSmtp.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

struct KeywordCase
{
    const char* name;
    QByteArray reply;
    const char* keyword;
    bool announced;
};

TEST(SmtpReplyTest, KeywordCountsOnlyAsAWordOfTheReply)
{
    const KeywordCase cases[] = {
        {.name = "continuation line",
         .reply = "250-mail\r\n250-AUTH LOGIN PLAIN\r\n250 OK\r\n",
         .keyword = "AUTH",
         .announced = true},
        {.name = "mechanism after a blank",
         .reply = "250-AUTH LOGIN PLAIN\r\n250 OK\r\n",
         .keyword = "PLAIN",
         .announced = true},
        {.name = "equals sign", .reply = "250-AUTH=LOGIN\r\n250 OK\r\n", .keyword = "LOGIN", .announced = true},
        {.name = "last line ends with it",
         .reply = "250-mail\r\n250 STARTTLS\r\n",
         .keyword = "STARTTLS",
         .announced = true},
        {.name = "without regard to case",
         .reply = "250-mail\r\n250-auth login\r\n250 OK\r\n",
         .keyword = "LOGIN",
         .announced = true},
        {.name = "at the end of the text",
         .reply = "250-mail\r\n250 STARTTLS",
         .keyword = "STARTTLS",
         .announced = false},
        {.name = "part of a longer word",
         .reply = "250-mail\r\n250-XSTARTTLSX\r\n250 OK\r\n",
         .keyword = "STARTTLS",
         .announced = false},
        {.name = "followed by a letter",
         .reply = "250-AUTHX LOGIN\r\n250 OK\r\n",
         .keyword = "AUTH",
         .announced = false},
        {.name = "start of the text", .reply = "AUTH LOGIN\r\n", .keyword = "AUTH", .announced = false},
        {.name = "after a line break only",
         .reply = "250-mail\r\nAUTH LOGIN\r\n",
         .keyword = "AUTH",
         .announced = false},
        {.name = "missing", .reply = "250-mail\r\n250 OK\r\n", .keyword = "AUTH", .announced = false},
        {.name = "second occurrence counts",
         .reply = "250-XAUTH\r\n250 AUTH LOGIN\r\n",
         .keyword = "AUTH",
         .announced = true},
    };
    for (const KeywordCase& c : cases)
        EXPECT_EQ(HasSmtpKeyword(c.reply, c.keyword), c.announced) << c.name;
}

struct FinalLineCase
{
    const char* name;
    QByteArray collected;
    std::optional<int> code;
};

TEST(SmtpReplyTest, FinalLineIsTheFirstCompleteLineWithoutHyphen)
{
    const FinalLineCase cases[] = {
        {.name = "single line", .collected = "220 ready\r\n", .code = 220},
        {.name = "continuation lines first", .collected = "250-mail\r\n250-SIZE 100\r\n250 HELP\r\n", .code = 250},
        {.name = "digits only", .collected = "250\r\n", .code = 250},
        {.name = "continuation then digits only", .collected = "250-mail\r\n251\r\n", .code = 251},
        {.name = "line not complete yet", .collected = "250-mail\r\n250 HE", .code = std::nullopt},
        {.name = "continuation only", .collected = "220-first part\r\n", .code = std::nullopt},
        {.name = "without CR", .collected = "220 ready\n", .code = std::nullopt},
        {.name = "too short", .collected = "22\r\n", .code = std::nullopt},
        {.name = "letters", .collected = "2x0 ready\r\n", .code = std::nullopt},
        {.name = "the first final line counts", .collected = "535 no\r\n250 OK\r\n", .code = 535},
        {.name = "empty", .collected = "", .code = std::nullopt},
    };
    for (const FinalLineCase& c : cases)
        EXPECT_EQ(SmtpFinalReplyCode(c.collected), c.code) << c.name;
}

struct TextCase
{
    int code;
    const char* text;
};

TEST(SmtpReplyTest, ErrorCodesHaveTheirTexts)
{
    const TextCase cases[] = {
        {.code = 0, .text = ""},
        {.code = 105, .text = "Unable to determine remote server"},
        {.code = 109, .text = "Undefined error id"},
        {.code = 203, .text = "Undefined at least one reciepent"},
        {.code = 209, .text = "Undefined recipent mail"},
        {.code = 402, .text = "Server not responding"},
        {.code = 403, .text = "Undefined error id"},
        {.code = 417, .text = "AUTH LOGIN is not supported by the server"},
        {.code = 999, .text = "Undefined error id"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(ECSmtp::GetErrorText(c.code), QString::fromLatin1(c.text)) << c.code;
}

} // namespace ZYR_UNITY_ID
} // namespace
