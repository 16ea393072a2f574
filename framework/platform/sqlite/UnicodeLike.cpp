#include "framework/platform/sqlite/UnicodeLike.h"

#include "framework/platform/sqlite/Utf8.h"

#include <QChar>

namespace UnicodeLike {

namespace {

struct Token
{
    enum class Kind
    {
        AnyRun,
        AnyOne,
        Literal,
        Nothing
    };
    Kind kind;
    char32_t folded = 0;
};

char32_t Fold(char32_t c)
{
    return QChar::toCaseFolded(c);
}

Token ReadToken(std::string_view pattern, std::size_t& pos, std::optional<char32_t> escape)
{
    const char32_t c = Utf8::Next(pattern, pos);
    // The escape wins over the wildcards, so that ESCAPE '%' makes "%%" a literal percent sign.
    if (escape && c == *escape) {
        if (pos == pattern.size()) {
            return {Token::Kind::Nothing};
        }
        return {Token::Kind::Literal, Fold(Utf8::Next(pattern, pos))};
    }
    if (c == '%') {
        return {Token::Kind::AnyRun};
    }
    if (c == '_') {
        return {Token::Kind::AnyOne};
    }
    return {Token::Kind::Literal, Fold(c)};
}

} // namespace

bool Matches(std::string_view pattern, std::string_view text, std::optional<char32_t> escape)
{
    // Greedy matching that, on a mismatch, only ever retries from the latest '%' one character
    // further on: any match found from an earlier '%' can also be found from the latest one, so
    // patterns like '%a%a%a%b' stay within the product of the lengths instead of exploding.
    std::size_t p = 0;
    std::size_t t = 0;
    std::optional<std::size_t> runPattern;
    std::size_t runText = 0;
    for (;;) {
        if (p < pattern.size()) {
            std::size_t nextP = p;
            const Token token = ReadToken(pattern, nextP, escape);
            if (token.kind == Token::Kind::AnyRun) {
                if (nextP == pattern.size()) {
                    return true;
                }
                p = nextP;
                runPattern = p;
                runText = t;
                continue;
            }
            if (t < text.size()) {
                std::size_t nextT = t;
                const char32_t c = Utf8::Next(text, nextT);
                if (token.kind == Token::Kind::AnyOne ||
                    (token.kind == Token::Kind::Literal && Fold(c) == token.folded)) {
                    p = nextP;
                    t = nextT;
                    continue;
                }
            }
        } else if (t == text.size()) {
            return true;
        }
        if (!runPattern || runText == text.size()) {
            return false;
        }
        Utf8::Next(text, runText);
        p = *runPattern;
        t = runText;
    }
}

} // namespace UnicodeLike
