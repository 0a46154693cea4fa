#pragma once

#include <QString>

namespace kyv::test {

// Where the source tree keeps the test data and the shipped sounds. The paths live in one
// generated file, not in every test's compile flags, so a build in another folder compiles the
// same objects as this one and the compiler cache serves them.
QString testData();
QString soundsFolder();

} // namespace kyv::test
