// The core's texts through a translator, as the desktop editor installs one:
// the templates are translated before their numbers and names are filled in,
// a count picks its plural form, and without a translator (quarvel-cli) the
// English texts are as they always were.
#include "res/StatusTexts.h"
#include "res/Strings.h"
#include "res/Texts.h"
#include "res/Translation.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace quarvel;

namespace {

// A language of its own: the separator ".", word order changed, and the
// plural form named after its count.
std::string testLanguage(const char* context, const char* source, int count)
{
    static const std::map<std::string, std::string> words = {
        {"Numbers|,", "."},
        {"Texts|Index built: %1 in %2", "In %2: %1"},
        {"Texts|%1 files", "%1 Dateien"},
        {"Texts|%1 areas", "%1 Bereichen"},
        {"Texts|Could not find the string '%1'.", "\xE2\x80\x9E%1\xE2\x80\x9C nicht gefunden."},
        {"Strings|%1 is working...", "%1 arbeitet..."},
        {"Texts|No areas were removed from the list.", "Nichts entfernt."},
        {"Texts|%1 folders without %2 left out.", "Ohne %2: %1 Ordner."},
    };
    const auto it = words.find(std::string(context) + "|" + source);
    std::string text = it == words.end() ? source : it->second;
    if (std::string(context) == "Status" && count >= 0)
        text += count == 1 ? " [one]" : " [many]";
    return text;
}

class TranslatedTexts : public ::testing::Test {
protected:
    void SetUp() override { texts::setTranslator(&testLanguage); }
    void TearDown() override { texts::setTranslator(nullptr); }
};

} // namespace

TEST_F(TranslatedTexts, TemplatesAreTranslatedBeforeTheyAreFilled)
{
    // A name that holds a placeholder of its own is shown as it is.
    EXPECT_EQ(texts::stringNotFound("100%1"), "\xE2\x80\x9E"
                                              "100%1\xE2\x80\x9C nicht gefunden.");
    EXPECT_EQ(texts::indexBuilt(4870211, 9874, 0, 0, 0), "In 9.874 Bereichen: 4.870.211 Dateien");
    EXPECT_EQ(loadString(strings::kWorkingCaption), "Quarvel/95 arbeitet...");
    EXPECT_EQ(texts::tr(texts::kNoAreasRemoved), "Nichts entfernt.");
    // Each line of a message is a sentence of its own, its count and name moved about.
    EXPECT_EQ(texts::folderAreasAdded(1, "C:\\CD", 1200, "FILES.BBS", 0, 0),
              "1 area added from C:\\CD.\nOhne FILES.BBS: 1.200 Ordner.");
    // The program's name is no text to translate.
    EXPECT_EQ(loadString(strings::kMessageCaption), "Quarvel/95");
}

TEST_F(TranslatedTexts, ACountPicksThePluralForm)
{
    EXPECT_EQ(texts::selectedCount(1), "1 selected [one]");
    EXPECT_EQ(texts::selectedCount(1200), "1.200 selected [many]");
    // One area has a text of its own, which no count chooses between forms.
    EXPECT_EQ(texts::areaCount(1), "1 area");
    EXPECT_EQ(texts::areaCount(10000), "10.000 areas [many]");
}

TEST(UntranslatedTexts, AreTheEnglishOnes)
{
    texts::setTranslator(nullptr);
    EXPECT_EQ(texts::indexBuilt(4870211, 1, 126, 2, 3),
              "Index built: 4,870,211 files in 1 area; 126 listings not found, 2 not opened (quarvel-cli check lists "
              "them); 3 areas without a listing");
    EXPECT_EQ(texts::importChanges(120, 122, {5, 17, 40}, false, true),
              "QUARVEL.PRO now holds 122 records (120 before): 3 changed (5, 17, 40), 2 added (121-122), none "
              "removed.");
    EXPECT_EQ(texts::areaCount(10000), "10,000 areas");
    EXPECT_EQ(texts::areaEditorTitle(), "Quarvel/95: File Areas");
    EXPECT_EQ(loadString(strings::kWorkingCaption), "Quarvel/95 is working...");
    EXPECT_EQ(texts::numberRefused("Access level", 0, 65535),
              "Please enter a whole number from 0 to 65535 in the box \"Access level\".");
}
