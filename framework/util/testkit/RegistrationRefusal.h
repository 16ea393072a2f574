#pragma once

#include "framework/util/ZyrRegistrant.h"

#include <QString>
#include <functional>
#include <gtest/gtest.h>
#include <span>
#include <stdexcept>

// The text of the refusal of a registration made under the registrant (empty: no registrant); empty when the
// registration was taken.
inline QString RegistrationRefusal(const QString& registrant, const std::function<void()>& registration)
{
    const CZyrRegistrant scope(registrant);
    try {
        registration();
    } catch (const std::runtime_error& error) {
        return QString::fromUtf8(error.what());
    }
    return QString();
}

// An id of one registry that the persons register registers first and the sites register again: the refusal's
// text, and whether the id keeps its first meaning.
struct SRegisteredTwice
{
    const char* registry;
    std::function<void()> first;
    std::function<void()> second;
    QString refusal;
    std::function<bool()> keptFirst;
};

inline void ExpectRefusedTheSecondTime(std::span<const SRegisteredTwice> cases)
{
    for (const SRegisteredTwice& c : cases) {
        EXPECT_EQ(RegistrationRefusal(QStringLiteral("registers/persons"), c.first), QString()) << c.registry;
        EXPECT_EQ(RegistrationRefusal(QStringLiteral("registers/sites"), c.second), c.refusal) << c.registry;
        EXPECT_TRUE(c.keptFirst()) << c.registry;
    }
}
