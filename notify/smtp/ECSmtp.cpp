#include "notify/smtp/ECSmtp.h"

#include <iterator>

namespace {

struct ErrorText
{
    int code;
    const char* text;
};

// The texts are the ones users and their administrators know from earlier versions, misspellings included.
constexpr ErrorText kErrorTexts[] = {
    {.code = 0, .text = ""},
    {.code = 100, .text = "Unable to initialise winsock2"},
    {.code = 101, .text = "Wrong version of the winsock2"},
    {.code = 102, .text = "Function send() failed"},
    {.code = 103, .text = "Function recv() failed"},
    {.code = 104, .text = "Function connect failed"},
    {.code = 105, .text = "Unable to determine remote server"},
    {.code = 106, .text = "Invalid winsock2 socket"},
    {.code = 107, .text = "Function hostname() failed"},
    {.code = 108, .text = "Function ioctlsocket() failed"},
    {.code = 110, .text = "Improper IPv4 address"},
    {.code = 200, .text = "Undefined message header"},
    {.code = 201, .text = "Undefined mail sender"},
    {.code = 202, .text = "Undefined message subject"},
    {.code = 203, .text = "Undefined at least one reciepent"},
    {.code = 204, .text = "Undefined user login"},
    {.code = 205, .text = "Undefined user password"},
    {.code = 206, .text = "Invalid user login or password"},
    {.code = 207, .text = "Server returned a bad digest MD5 response"},
    {.code = 208, .text = "Unable to determine server name for digest MD5 response"},
    {.code = 209, .text = "Undefined recipent mail"},
    {.code = 300, .text = "Server returned error after sending MAIL FROM"},
    {.code = 301, .text = "Server returned error after sending EHLO"},
    {.code = 302, .text = "Server returned error after sending AUTH PLAIN"},
    {.code = 303, .text = "Server returned error after sending AUTH LOGIN"},
    {.code = 304, .text = "Server returned error after sending AUTH CRAM-MD5"},
    {.code = 305, .text = "Server returned error after sending AUTH DIGEST-MD5"},
    {.code = 306, .text = "Server returned error after sending MD5 DIGEST"},
    {.code = 307, .text = "Server returned error after sending DATA"},
    {.code = 308, .text = "Server returned error after sending QUIT"},
    {.code = 309, .text = "Server returned error after sending RCPT TO"},
    {.code = 310, .text = "Error in message body"},
    {.code = 400, .text = "Server has closed the connection"},
    {.code = 401, .text = "Server is not ready"},
    {.code = 402, .text = "Server not responding"},
    {.code = 404, .text = "Attachment file does not exist"},
    {.code = 405, .text = "Message is too big"},
    {.code = 406, .text = "Bad login or password"},
    {.code = 407, .text = "Undefined xyz SMTP response"},
    {.code = 408, .text = "Lack of memory"},
    {.code = 409, .text = "time() error"},
    {.code = 410, .text = "RecvBuf is empty"},
    {.code = 411, .text = "SendBuf is empty"},
    {.code = 412, .text = "Specified line number is out of message size"},
    {.code = 413, .text = "Server returned error after sending STARTTLS"},
    {.code = 414, .text = "SSL problem"},
    {.code = 415, .text = "Failed to send data block"},
    {.code = 416, .text = "The STARTTLS command is not supported by the server"},
    {.code = 417, .text = "AUTH LOGIN is not supported by the server"},
};

} // namespace

ECSmtp::ECSmtp(int code) : m_code(code), m_what(QByteArray::number(code) + ' ' + GetErrorText(code).toUtf8()) {}

QString ECSmtp::GetErrorText(int code)
{
    const auto found = std::find_if(std::begin(kErrorTexts), std::end(kErrorTexts),
                                    [code](const ErrorText& entry) { return entry.code == code; });
    return QString::fromLatin1(found == std::end(kErrorTexts) ? "Undefined error id" : found->text);
}
