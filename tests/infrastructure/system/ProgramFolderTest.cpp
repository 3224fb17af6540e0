#include <gtest/gtest.h>

#include "infrastructure/system/ProgramFolder.h"

namespace {

// The program folder always ends in exactly one separator, so data paths are a plain concatenation.
TEST(ProgramFolder, endsInExactlyOneSeparator)
{
    EXPECT_EQ(sys::WithTrailingSeparator("/opt/soratopi"), "/opt/soratopi/");
    EXPECT_EQ(sys::WithTrailingSeparator("/opt/soratopi/"), "/opt/soratopi/");
    EXPECT_EQ(sys::WithTrailingSeparator("/"), "/");
}

TEST(ProgramFolder, mapsTheGamesBackslashNamesOntoThisSystem)
{
    EXPECT_EQ(sys::DataPath("/opt/soratopi/", "data\\初級クリア(1).bmp"), "/opt/soratopi/data/初級クリア(1).bmp");
    EXPECT_EQ(sys::DataPath("/opt/soratopi/", "Soratopi.hlp"), "/opt/soratopi/Soratopi.hlp");
}

}  // namespace
