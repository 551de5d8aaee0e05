/*
 * Builds the battle's sentences by filling an English and a Turkish template with the same named
 * values and letting the language choose between them. Turkish puts a case ending on the quoted
 * word, so a sentence that needs one works it out first and passes it as a value of its own, which
 * the English template does not use.
 */
#include "games/battle/BattleTexts.h"

#include "localization/ByLanguage.h"
#include "localization/TurkishEndings.h"
#include "platform/content/Template.h"

namespace zuvo::battle {

namespace {

using turkish::Case;

// The Turkish ending of a typed word in a place that text follows.
std::string ending(const std::string& word, Case c) {
    // The ending comes from the fitted form of the word, not from the raw typing.
    return turkish::caseEnding(fittedValue(word, true), c);
}

std::string byLanguage(int language, const char* english, const char* turkish,
                       const TemplateValues& values) {
    // Starts empty and stays so when the language matches neither text; both templates are filled
    // either way.
    std::string text;
    setByLanguage(text, language, fillTemplate(english, values), fillTemplate(turkish, values));
    return text;
}

}  // namespace

std::string picturePrompt(int language, const std::string& what) {
    const std::string of = ending(what, Case::Genitive);
    return byLanguage(language, "Will you choose a picture of \u201C{what}\u201D?",
                      "\u201C{what}\u201D{of} resmini seçer misin?", {{"what", what}, {"of", of}});
}

std::string lostSentence(int language, const std::string& wish, const std::string& obstacle) {
    return byLanguage(language,
                      "\u201C{obstacle}\u201D beat you. You did not reach your dream, "
                      "\u201C{wish}\u201D.",
                      "\u201C{obstacle}\u201D Seni Yendi. \u201C{wish}\u201D Hayaline Ulaşamadın",
                      {{"wish", wish}, {"obstacle", obstacle}});
}

std::string wonSentence(int language, const std::string& wish, const std::string& obstacle) {
    // Here the obstacle is the object of the Turkish verb and takes the accusative. In the lost
    // sentence it is the subject, so that one needs no ending.
    const std::string it = ending(obstacle, Case::Accusative);
    return byLanguage(language,
                      "You beat \u201C{obstacle}\u201D. You reached your dream, \u201C{wish}\u201D. "
                      "CONGRATULATIONS!",
                      "\u201C{obstacle}\u201D{it} Yendin. \u201C{wish}\u201D Hayaline Ulaştın, "
                      "TEBRİKLER",
                      {{"wish", wish}, {"obstacle", obstacle}, {"it", it}});
}

std::string taunt(int language, int choice, const std::string& wish) {
    // Only the third taunt uses this ending, since its Turkish verb for reaching takes the dative.
    const std::string to = ending(wish, Case::Dative);
    const TemplateValues values{{"wish", wish}, {"to", to}};
    switch (choice) {
        case 1:
            return byLanguage(language, " Hey there, buddyyy", " Hayırdır Gaaardaşş", values);
        case 2:
            return byLanguage(language, "\u201C{wish}\u201D is mine. It can never be yours..!",
                              "\u201C{wish}\u201D benim. Senin olamaz..!", values);
        case 3:
            return byLanguage(language, "You will never reach \u201C{wish}\u201D HahHahHa",
                              "\u201C{wish}\u201D{to} asla ulaşamazsın HahHahHa", values);
        default:
            return {};
    }
}

}  // namespace zuvo::battle
