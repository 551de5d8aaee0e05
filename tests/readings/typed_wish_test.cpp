// The lines that code builds around the wish as the user typed it: the menu's question, the luck
// title and the battle's prompt and taunt, over the kinds of wish people type, in both
// languages. The wish is quoted, a typed full stop gives way to the line's own text, a typed
// "?" stands for the line's mark, and a Turkish ending follows the quoted word.
#include <gtest/gtest.h>

#include <string>

#include "games/battle/BattleTexts.h"
#include "localization/ByLanguage.h"
#include "readings/ReadingTable.h"

namespace zuvo::testing {
namespace {

struct Line {
    int language;
    const char* wish;
    const char* menuQuestion;
    const char* luckTitle;  // for the name "Işıl"
    const char* picturePrompt;
    const char* taunt;  // the third
};

const Line kLines[] = {
    // a noun phrase
    {kEnglish, "a new job", "What is required for your wish, “a new job”?",
     "Işıl, you saw your chance for “a new job”", "Will you choose a picture of “a new job”?",
     "You will never reach “a new job” HahHahHa"},
    {kTurkish, "yeni bir iş", "“yeni bir iş” dileğin için ne gerekli?",
     "Işıl, “yeni bir iş” için şansını gördü", "“yeni bir iş”in resmini seçermisin?",
     "“yeni bir iş”e asla ulaşamazsın HahHahHa"},
    // a sentence, with and without its full stop
    {kEnglish, "I want to pass my exam.", "What is required for your wish, “I want to pass my exam”?",
     "Işıl, you saw your chance for “I want to pass my exam”",
     "Will you choose a picture of “I want to pass my exam”?",
     "You will never reach “I want to pass my exam” HahHahHa"},
    {kTurkish, "Sınavımı geçmek istiyorum", "“Sınavımı geçmek istiyorum” dileğin için ne gerekli?",
     "Işıl, “Sınavımı geçmek istiyorum” için şansını gördü",
     "“Sınavımı geçmek istiyorum”un resmini seçermisin?",
     "“Sınavımı geçmek istiyorum”a asla ulaşamazsın HahHahHa"},
    {kTurkish, "Sınavımı geçmek istiyorum.", "“Sınavımı geçmek istiyorum” dileğin için ne gerekli?",
     "Işıl, “Sınavımı geçmek istiyorum” için şansını gördü",
     "“Sınavımı geçmek istiyorum”un resmini seçermisin?",
     "“Sınavımı geçmek istiyorum”a asla ulaşamazsın HahHahHa"},
    // a question keeps its mark, which stands for the line's own
    {kEnglish, "Will I find love?", "What is required for your wish, “Will I find love?”",
     "Işıl, you saw your chance for “Will I find love?”",
     "Will you choose a picture of “Will I find love?”",
     "You will never reach “Will I find love?” HahHahHa"},
    {kTurkish, "Aşkı bulacak mıyım?", "“Aşkı bulacak mıyım?” dileğin için ne gerekli?",
     "Işıl, “Aşkı bulacak mıyım?” için şansını gördü",
     "“Aşkı bulacak mıyım?”ın resmini seçermisin?",
     "“Aşkı bulacak mıyım?”a asla ulaşamazsın HahHahHa"},
    // the longest wish the field takes (32 characters)
    {kEnglish, "a house by the sea with a garden",
     "What is required for your wish, “a house by the sea with a garden”?",
     "Işıl, you saw your chance for “a house by the sea with a garden”",
     "Will you choose a picture of “a house by the sea with a garden”?",
     "You will never reach “a house by the sea with a garden” HahHahHa"},
    {kTurkish, "deniz kenarında bahçeli bir evim",
     "“deniz kenarında bahçeli bir evim” dileğin için ne gerekli?",
     "Işıl, “deniz kenarında bahçeli bir evim” için şansını gördü",
     "“deniz kenarında bahçeli bir evim”in resmini seçermisin?",
     "“deniz kenarında bahçeli bir evim”e asla ulaşamazsın HahHahHa"},
    // Turkish letters, and a word that ends in a rounded front vowel
    {kEnglish, "a trip to İzmir", "What is required for your wish, “a trip to İzmir”?",
     "Işıl, you saw your chance for “a trip to İzmir”",
     "Will you choose a picture of “a trip to İzmir”?",
     "You will never reach “a trip to İzmir” HahHahHa"},
    {kTurkish, "güzel bir düğün", "“güzel bir düğün” dileğin için ne gerekli?",
     "Işıl, “güzel bir düğün” için şansını gördü", "“güzel bir düğün”ün resmini seçermisin?",
     "“güzel bir düğün”e asla ulaşamazsın HahHahHa"},
};

TEST(TypedWish, TheBuiltLinesQuoteAndFitItInBothLanguages) {
    for (const Line& l : kLines) {
        SCOPED_TRACE(std::to_string(l.language) + ": '" + l.wish + "'");
        EXPECT_EQ(battle::picturePrompt(l.language, l.wish), l.picturePrompt);
        EXPECT_EQ(battle::taunt(l.language, 3, l.wish), l.taunt);

        AppRun menu;
        menu.store().set(pref::languageIndex, l.language);
        menu.store().set(pref::language, std::string(l.language == kTurkish ? "tr" : "en"));
        menu.store().set(pref::name, std::string("Işıl"));
        menu.openMenu();
        menu.type("control.mainInputField", l.wish);
        menu.frames(1);
        EXPECT_EQ(menu.text("control.hylblmtext"), l.menuQuestion);

        AppRun luck;
        luck.store().set(pref::languageIndex, l.language);
        openWithWish(luck, screens::kSlots, "Işıl", l.wish);
        luck.frames(1);
        EXPECT_EQ(row("SansText").reading(luck).sostext, l.luckTitle);
    }
}

// The obstacle is a name as often as a thing: the win sentence's ending follows its last vowel
// and whether it ends in one.
TEST(TypedWish, TheTurkishWinSentenceInflectsTheObstacle) {
    const struct {
        const char* obstacle;
        const char* won;
    } cases[] = {
        {"korku", "“korku”yu Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRiKLER"},
        {"Ahmet", "“Ahmet”i Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRiKLER"},
        {"Ayşe", "“Ayşe”yi Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRiKLER"},
        {"tembellik.", "“tembellik”i Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRiKLER"},
        {"sınav", "“sınav”ı Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRiKLER"},
        {"Banu", "“Banu”yu Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRiKLER"},
        {"gürültü", "“gürültü”yü Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRiKLER"},
        {"kötü göz", "“kötü göz”ü Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRiKLER"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(battle::wonSentence(kTurkish, "yeni bir iş", c.obstacle), c.won) << c.obstacle;
    }
}

}  // namespace
}  // namespace zuvo::testing
