#pragma once
// Whether the tests run under Wine, which differs from Windows on a few
// points the tests prove (each test that depends on one says which).
namespace quarvel::test {

bool runningUnderWine();

} // namespace quarvel::test
