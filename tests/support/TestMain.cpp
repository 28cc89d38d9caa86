// The main of every core test binary: the tests, or the role of another
// process that a test started (see OtherProcess.h).
#include "support/OtherProcess.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (const auto code = quarvel::test::runRoleIfAsked(argc, argv))
        return *code;
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
