// The sheet's box rules: what typing lets in and what taking a page's values refuses.
#include "props/PageRules.h"
#include "areas/CodePage.h"

#include <gtest/gtest.h>

namespace quarvel::test {
namespace {

// The code pages of the names: the pair without a setting.
const CodePages& pages()
{
    static const CodePages defaults = CodePages::defaults();
    return defaults;
}

TEST(NumberBoxes, takeWholeNumbersInTheirRangeOnly)
{
    struct Case {
        BoxId box;
        const char* text;
        std::optional<long> value; // nothing: refused
    };
    const Case cases[] = {
        {BoxId::MaxFiles, "65535", 65535},
        {BoxId::MaxFiles, "65536", std::nullopt},
        {BoxId::MaxKb, "-1", std::nullopt},
        {BoxId::MaxKb, "0", 0},
        {BoxId::MaxKb, "abc", std::nullopt},
        {BoxId::MaxKb, "12a", std::nullopt},
        {BoxId::MaxKb, " 7 ", 7},
        {BoxId::MaxKb, "+3", 3},
        {BoxId::MaxKb, "99999999999999999999999", std::nullopt},
        {BoxId::AccessLevel, "", std::nullopt},
        {BoxId::AccessLevel, "65535", 65535},
        {BoxId::AccessLevel, "65536", std::nullopt},
        {BoxId::MinAge, "255", 255},
        {BoxId::MinAge, "256", std::nullopt},
    };
    for (const Case& c : cases) {
        SecurityValues security;
        PropertiesValues properties;
        std::optional<BoxRefusal> refused;
        long taken = -1;
        if (c.box == BoxId::AccessLevel || c.box == BoxId::MinAge) {
            const bool level = c.box == BoxId::AccessLevel;
            refused = takeSecurityValues(level ? c.text : "0", level ? "0" : c.text, security);
            taken = level ? security.accessLevel : security.minAge;
        } else {
            const bool files = c.box == BoxId::MaxFiles;
            refused = takePropertiesValues(0, 0, 0, files ? c.text : "0", files ? "0" : c.text, properties);
            taken = files ? properties.maxFiles : properties.maxKb;
        }
        if (c.value) {
            EXPECT_FALSE(refused) << c.text;
            EXPECT_EQ(taken, *c.value) << c.text;
        } else {
            ASSERT_TRUE(refused) << c.text;
            EXPECT_EQ(refused->box, c.box);
            EXPECT_EQ(refused->message, refusalText(boxRule(c.box)));
        }
    }
}

TEST(NumberBoxes, refusalNamesTheBoxAndTheRange)
{
    EXPECT_EQ(refusalText(boxRule(BoxId::MaxFiles)),
              "Please enter a whole number from 0 to 65535 in the box \"Maximum files (user/day)\".");
    EXPECT_EQ(refusalText(boxRule(BoxId::MinAge)),
              "Please enter a whole number from 0 to 255 in the box \"Minimum access age\".");
    EXPECT_EQ(refusalText(boxRule(BoxId::Name)), "Please enter no more than 79 characters in the box \"Name\".");
}

// The first box refused in the page's exchange order is the one named; a
// long text the page was given and the operator left alone is not judged.
TEST(TextBoxes, refuseMoreThan79CharactersTheOperatorPutThere)
{
    const std::string long80(80, 'x');
    const std::string ok79(79, 'y');
    LocationValues given{"Name", "P", "F", 0};
    LocationValues taken;
    auto refused = takeLocationValues(long80, long80, long80, 0, given, taken);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->box, BoxId::ListingPath);
    refused = takeLocationValues(ok79, "F", long80, 0, given, taken);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->box, BoxId::Name);
    EXPECT_FALSE(takeLocationValues(ok79, "F", ok79, 2, given, taken));
    EXPECT_EQ(taken, (LocationValues{ok79, ok79, "F", 2}));
    given.filesPath = long80;
    EXPECT_FALSE(takeLocationValues("P", long80, "Name", 0, given, taken));
}

TEST(Typing, followsEachBoxsRules)
{
    struct Case {
        BoxId box;
        std::string typed; // ANSI
        std::string shown;
        std::optional<TypingLoss> loss = std::nullopt; // what typing leaves out
    };
    const Case cases[] = {
        {BoxId::ListingPath, "c:\\bbs\\files.bbs", "C:\\BBS\\FILES.BBS"},
        {BoxId::FilesPath, "d:\\caf\xE9\\\xFF", "D:\\CAF\xC9\\Y"}, // capital Y diaeresis: not in page 437
        {BoxId::Name, "Caf\xE9 & more", "Caf\xE9 & more"},         // no capitals in the name
        {BoxId::Name, "Euro \x80 sign", "Euro ? sign"},            // not in the OEM page
        {BoxId::AccessLevel, "1a2-3 4", "1234", TypingLoss::NotADigit},
        {BoxId::MinAge, "21", "21"},
        {BoxId::MaxFiles, "1a2-3", "1a2-3"}, // the limits take what is typed
        {BoxId::Name, std::string(79, 'n'), std::string(79, 'n')},
        {BoxId::Name, std::string(100, 'n'), std::string(79, 'n'), TypingLoss::PastTheLimit},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(typeIntoBox(boxRule(c.box), c.typed, pages()), c.shown) << c.typed;
        EXPECT_EQ(typingLoss(boxRule(c.box), c.typed), c.loss) << c.typed;
    }
}

// The window applies the rules to the whole text on every key: applying them
// twice must change nothing, or the text would drift as the operator types.
TEST(Typing, rulesAreSteady)
{
    for (const int ansi : {1252, 1250, 1251}) {
        for (const int oem : {437, 850, 866}) {
            const CodePages pair = CodePages::make(oem, ansi);
            if (!pair.valid())
                continue;
            std::string every;
            for (int b = 1; b < 256; ++b)
                every += static_cast<char>(b);
            for (const BoxRule& rule : kBoxRules) {
                const std::string once = applyTypingRules(rule, every, pair);
                EXPECT_EQ(applyTypingRules(rule, once, pair), once) << oem << "/" << ansi;
            }
        }
    }
}

} // namespace
} // namespace quarvel::test
