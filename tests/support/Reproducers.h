#pragma once
// Reproducers.h: the small files of tests/reproducers/, kept from faults found by fuzzing and
// by hand; the tests run from the checkout's top.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

inline std::string Reproducer(const std::string& name) {
    std::ifstream in("tests/reproducers/" + name, std::ios::binary);
    EXPECT_TRUE(in) << name;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace testsupport
