// The lines that code builds around the wish as the user typed it: the menu's question, the luck
// title and the battle's prompt and taunt, over the kinds of wish people type, in both
// languages. The wish is quoted, a typed full stop gives way to the line's own text, a typed
// "?" stands for the line's mark, and a Turkish ending follows the quoted word.
#include <gtest/gtest.h>

#include <string>

#include "games/battle/BattleTexts.h"
#include "localization/ByLanguage.h"
#include "names/SlotKeys.h"
#include "readings/ReadingTable.h"

namespace zuvo::testing {
namespace {

struct Line {
    int language;
    const char* wish;
    const char* menuQuestion;
    const char* fullListNote;  // the game list's note with the wish in the oldest of six slots
    const char* luckTitle;     // for the name "Işıl"
    const char* picturePrompt;
    const char* taunt;  // the third
};

const Line kLines[] = {
    // a noun phrase
    {kEnglish,
     "a new job",
     "What is required for your wish, “a new job”?",
     "All six places are full: this reading will take the place of the oldest one, “a new job”.",
     "Işıl, you saw your chance for “a new job”",
     "Will you choose a picture of “a new job”?",
     "You will never reach “a new job” HahHahHa"},
    {kTurkish,
     "yeni bir iş",
     "“yeni bir iş” dileğin için ne gerekli?",
     "Altı yerin hepsi dolu: bu yorum en eskisinin, “yeni bir iş” dileğinin yerini alacak.",
     "Işıl, “yeni bir iş” için şansını gördü",
     "“yeni bir iş”in resmini seçer misin?",
     "“yeni bir iş”e asla ulaşamazsın HahHahHa"},
    // a sentence, with and without its full stop
    {kEnglish,
     "I want to pass my exam.",
     "What is required for your wish, “I want to pass my exam”?",
     "All six places are full: this reading will take the place of the oldest one, “I want to pass my exam”.",
     "Işıl, you saw your chance for “I want to pass my exam”",
     "Will you choose a picture of “I want to pass my exam”?",
     "You will never reach “I want to pass my exam” HahHahHa"},
    {kTurkish,
     "Sınavımı geçmek istiyorum",
     "“Sınavımı geçmek istiyorum” dileğin için ne gerekli?",
     "Altı yerin hepsi dolu: bu yorum en eskisinin, “Sınavımı geçmek istiyorum” dileğinin yerini alacak.",
     "Işıl, “Sınavımı geçmek istiyorum” için şansını gördü",
     "“Sınavımı geçmek istiyorum”un resmini seçer misin?",
     "“Sınavımı geçmek istiyorum”a asla ulaşamazsın HahHahHa"},
    {kTurkish,
     "Sınavımı geçmek istiyorum.",
     "“Sınavımı geçmek istiyorum” dileğin için ne gerekli?",
     "Altı yerin hepsi dolu: bu yorum en eskisinin, “Sınavımı geçmek istiyorum” dileğinin yerini alacak.",
     "Işıl, “Sınavımı geçmek istiyorum” için şansını gördü",
     "“Sınavımı geçmek istiyorum”un resmini seçer misin?",
     "“Sınavımı geçmek istiyorum”a asla ulaşamazsın HahHahHa"},
    // a question keeps its mark, which stands for the line's own
    {kEnglish,
     "Will I find love?",
     "What is required for your wish, “Will I find love?”",
     "All six places are full: this reading will take the place of the oldest one, “Will I find love?”",
     "Işıl, you saw your chance for “Will I find love?”",
     "Will you choose a picture of “Will I find love?”",
     "You will never reach “Will I find love?” HahHahHa"},
    {kTurkish,
     "Aşkı bulacak mıyım?",
     "“Aşkı bulacak mıyım?” dileğin için ne gerekli?",
     "Altı yerin hepsi dolu: bu yorum en eskisinin, “Aşkı bulacak mıyım?” dileğinin yerini alacak.",
     "Işıl, “Aşkı bulacak mıyım?” için şansını gördü",
     "“Aşkı bulacak mıyım?”ın resmini seçer misin?",
     "“Aşkı bulacak mıyım?”a asla ulaşamazsın HahHahHa"},
    // the longest wish the field takes (32 characters)
    {kEnglish,
     "a house by the sea with a garden",
     "What is required for your wish, “a house by the sea with a garden”?",
     "All six places are full: this reading will take the place of the oldest one, “a house by the sea with a garden”.",
     "Işıl, you saw your chance for “a house by the sea with a garden”",
     "Will you choose a picture of “a house by the sea with a garden”?",
     "You will never reach “a house by the sea with a garden” HahHahHa"},
    {kTurkish,
     "deniz kenarında bahçeli bir evim",
     "“deniz kenarında bahçeli bir evim” dileğin için ne gerekli?",
     "Altı yerin hepsi dolu: bu yorum en eskisinin, “deniz kenarında bahçeli bir evim” dileğinin yerini alacak.",
     "Işıl, “deniz kenarında bahçeli bir evim” için şansını gördü",
     "“deniz kenarında bahçeli bir evim”in resmini seçer misin?",
     "“deniz kenarında bahçeli bir evim”e asla ulaşamazsın HahHahHa"},
    // Turkish letters, and a word that ends in a rounded front vowel
    {kEnglish,
     "a trip to İzmir",
     "What is required for your wish, “a trip to İzmir”?",
     "All six places are full: this reading will take the place of the oldest one, “a trip to İzmir”.",
     "Işıl, you saw your chance for “a trip to İzmir”",
     "Will you choose a picture of “a trip to İzmir”?",
     "You will never reach “a trip to İzmir” HahHahHa"},
    {kTurkish,
     "güzel bir düğün",
     "“güzel bir düğün” dileğin için ne gerekli?",
     "Altı yerin hepsi dolu: bu yorum en eskisinin, “güzel bir düğün” dileğinin yerini alacak.",
     "Işıl, “güzel bir düğün” için şansını gördü",
     "“güzel bir düğün”ün resmini seçer misin?",
     "“güzel bir düğün”e asla ulaşamazsın HahHahHa"},
    // a number at the end takes the ending of the word it is read as ("on beş")
    {kEnglish,
     "an iPhone 15",
     "What is required for your wish, “an iPhone 15”?",
     "All six places are full: this reading will take the place of the oldest one, “an iPhone 15”.",
     "Işıl, you saw your chance for “an iPhone 15”",
     "Will you choose a picture of “an iPhone 15”?",
     "You will never reach “an iPhone 15” HahHahHa"},
    {kTurkish,
     "iPhone 15",
     "“iPhone 15” dileğin için ne gerekli?",
     "Altı yerin hepsi dolu: bu yorum en eskisinin, “iPhone 15” dileğinin yerini alacak.",
     "Işıl, “iPhone 15” için şansını gördü",
     "“iPhone 15”in resmini seçer misin?",
     "“iPhone 15”e asla ulaşamazsın HahHahHa"},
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

        AppRun full;
        full.store().set(pref::languageIndex, l.language);
        full.store().set(pref::language, std::string(l.language == kTurkish ? "tr" : "en"));
        for (int n = 1; n <= 6; ++n) full.store().setText(wishslots::kWish.key(n), l.wish);
        full.store().set(pref::tmm, 6);  // the next reading goes into slot 1
        full.openMenu();
        EXPECT_EQ(full.text("control.oldestNote"), l.fullListNote);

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
        // a number is inflected as it is read: "yüz", "otuz", "iki bin", "beş", "altı"
        {"100", "“100”ü Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"30 kilo", "“30 kilo”yu Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"kilo 30", "“kilo 30”u Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"2.000 TL borç", "“2.000 TL borç”u Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"borç 2.000", "“borç 2.000”i Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"5", "“5”i Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"6", "“6”yı Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"korku", "“korku”yu Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"Ahmet", "“Ahmet”i Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"Ayşe", "“Ayşe”yi Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"tembellik.", "“tembellik”i Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"sınav", "“sınav”ı Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"Banu", "“Banu”yu Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"gürültü", "“gürültü”yü Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
        {"kötü göz", "“kötü göz”ü Yendin. “yeni bir iş” Hayaline Ulaştın, TEBRİKLER"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(battle::wonSentence(kTurkish, "yeni bir iş", c.obstacle), c.won) << c.obstacle;
    }
}

}  // namespace
}  // namespace zuvo::testing
