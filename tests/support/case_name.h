#pragma once
// Names for the cases of parameterised tests, which may hold only letters,
// digits and underscores.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

// The text as a test name: letters and digits kept, the rest underscores.
inline std::string testNameOf(std::string text) {
    for (char& c : text) {
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    }
    return text;
}

// The test name of a case that has a name.
struct CaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return testNameOf(info.param.name);
    }
};
