#pragma once

#include "framework/util/ZyrRegistrant.h"

#include <QString>
#include <cstdlib>
#include <cxxabi.h>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <span>
#include <stdexcept>
#include <typeinfo>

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

// T's name as the table registry names a class: demangled, with the namespaces it stands in (a test's
// probe stands in its source's own namespace, whose name differs from build to build).
template <typename T> QString DemangledClassName()
{
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), &std::free);
    return QString::fromLatin1(status == 0 ? name.get() : typeid(T).name());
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
